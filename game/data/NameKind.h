#pragma once

#include <string_view>

namespace game {

// What a name in an authored field refers to. Templates and scenes are built
// by code and registered by name, sounds and sprites are made by the content
// and looked up by name, and assets are other design assets by file name.
enum class NameKind {
    None,
    Template,
    Scene,
    Sound,
    Sprite,
    Asset,
};

constexpr std::string_view NameKindText(NameKind kind) {
    switch (kind) {
    case NameKind::Template:
        return "template";
    case NameKind::Scene:
        return "scene";
    case NameKind::Sound:
        return "sound";
    case NameKind::Sprite:
        return "sprite";
    case NameKind::Asset:
        return "asset";
    case NameKind::None:
        break;
    }
    return "";
}

} // namespace game
