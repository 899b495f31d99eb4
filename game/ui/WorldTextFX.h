#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace game {

// A floating text in the 3D world (a cash bonus over a robber, a shout over a
// car) that hovers over its target, keeps turned away from the run camera so it
// reads the right way round, and goes after its lifetime.
//
// The renderer draws no text among the 3D objects, so the words themselves sit
// on the scene's overlay canvas (see MadFX) and are moved each frame to where
// the camera sees this object. The object keeps the true world placement.
class WorldTextFX : public engine::Behaviour {
public:
    float lifetime = 5.0f;                   // seconds before the text destroys itself
    engine::Weak<engine::Text> text;         // authored; the words shown
    engine::Weak<engine::GameObject> target; // hovered over; may be none or go away
    float timer = 0.0f;                      // seconds alive

    // Spawned texts start this far above the target and drop to hover at once.
    static constexpr engine::Vec3 kSpawnHeight{0.0f, 5.0f, 0.0f};
    static constexpr engine::Vec3 kHoverHeight{0.0f, 2.0f, 0.0f};

    void SetText(const std::string& words);
    void SetColor(const engine::Vec4& colour);

    // A text over `targ` from the scene's template; null when the scene has no
    // MadFX or its template makes no world text.
    static WorldTextFX* SpawnText(engine::GameObject& targ, const std::string& words,
                                  const engine::Vec4& colour);

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Set when the words were moved onto the overlay, which then holds them
    // apart from this object, so they have to be taken down with it.
    bool on_overlay_ = false;
};

} // namespace game
