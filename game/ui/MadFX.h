#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/MathUtil.h"

#include <string>

namespace engine {
class Canvas;
}

namespace game {

class WorldTextFX;

// The scene's maker of floating world texts, and the screen overlay they are
// shown on. One per scene.
class MadFX : public engine::Behaviour, public engine::SceneSingleton<MadFX> {
public:
    std::string world_text_prefab; // template carrying a WorldTextFX
    // Drawn over the 3D picture; the one on this object, or one made for it.
    engine::Canvas* overlay = nullptr;

    // A text that stays where it is put, turned as the template is; null when
    // the scene has no MadFX or its template makes no world text.
    static WorldTextFX* ShowWorldText(const std::string& msg, const engine::Vec3& pos);

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
