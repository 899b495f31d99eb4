#include "content/checks/RegisteredNames.h"

#include "content/sprites/SpriteFactory.h"
#include "engine/core/World.h"
#include "game/services/ClipLibrary.h"

#include <algorithm>

namespace content {

bool RegisteredNames::Has(game::NameKind kind, const std::string& name) const {
    switch (kind) {
    case game::NameKind::Template:
        return world_.HasTemplate(name);
    case game::NameKind::Scene:
        return world_.HasScene(name);
    case game::NameKind::Sound:
        return game::ClipLibrary::Has(name);
    case game::NameKind::Sprite: {
        // The factory may make a sprite only when it is first drawn, so its
        // catalogue, not the library, says what exists.
        const auto names = SpriteFactory::Names();
        const auto pictures = SpriteFactory::PictureNames();
        return std::find(names.begin(), names.end(), name) != names.end() ||
               std::find(pictures.begin(), pictures.end(), name) != pictures.end();
    }
    case game::NameKind::Asset:
    case game::NameKind::None:
        break;
    }
    return true;
}

} // namespace content
