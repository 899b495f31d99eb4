/*
 * Builds each named officer template once in the given world, looks at what came out and destroys
 * it again, gathering one line per problem. The templates must already be registered in that
 * world; an unknown name is reported and skipped before anything is built.
 */
#include "content/checks/TemplateCheck.h"

#include "engine/core/World.h"
#include "game/opponents/Police.h"

namespace content {

std::vector<std::string> TemplateCheck::CheckOfficers(engine::World& world,
                                                      std::span<const char* const> names) {
    std::vector<std::string> problems;
    for (const char* name : names) {
        const std::string label = std::string("template '") + name + "'";
        if (!world.HasTemplate(name)) {
            problems.push_back(label + ": is not registered");
            continue;
        }
        engine::GameObject* built = world.Instantiate(name, engine::Vec3(0.0f));
        // A template that builds nothing and one that builds no officer both end as null here and
        // share one message.
        const game::Police* officer =
            built ? built->GetComponentInChildren<game::Police>(true) : nullptr;
        if (!officer) {
            problems.push_back(label + ": builds no officer");
        } else if (officer->death_audio.empty()) {
            problems.push_back(label + ": field 'death_audio' is empty, so the officer "
                                       "would cry nothing when knocked down");
        }
        world.Destroy(built);
    }
    return problems;
}

} // namespace content
