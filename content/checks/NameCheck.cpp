#include "content/checks/NameCheck.h"

#include "content/checks/RegisteredNames.h"
#include "content/scenes/RunEnvironment.h"
#include "content/tuning/TemplateTuning.h"
#include "game/data/ContentCheck.h"

namespace content {

std::vector<game::AssetProblem> NameCheck::Unknown(const engine::World& world) {
    const RegisteredNames registered(world);
    const game::NameLookup known = [&](game::NameKind kind, const std::string& name) {
        // What the files being loaded make counts too: the new street's
        // scene and the new variant's template are registered once they are in.
        return registered.Has(kind, name) ||
               (kind == game::NameKind::Template && TemplateTuning::MakesTemplate(name)) ||
               (kind == game::NameKind::Scene && RunEnvironment::Find(name));
    };
    auto out = game::CheckNames(game::AssetStore::Root(), known);
    for (auto& p : TemplateTuning::CheckNames(known)) {
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace content
