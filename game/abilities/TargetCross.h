#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

#include <vector>

namespace engine {
class GameObject;
class ShapeRenderer;
} // namespace engine

namespace game {

// The marker over the enemy a throw would go for: while a thrown ability is
// ready it hangs just over the nearest officer or police car still coming, as
// the camera sees him, smaller the farther he is. It points at him from above
// rather than covering him, so the player sees whom he aims at, and the robber
// running in front of him stays in view. Like the aim cross it only shows.
class TargetCross : public engine::Behaviour, public engine::SceneSingleton<TargetCross> {
public:
    float move_speed = 4.0f;
    engine::ShapeRenderer* render = nullptr;   // found among the children; alpha is the fade
    std::vector<engine::ShapeRenderer*> parts; // every shape of the marker, faded as one

    bool visible = false;
    engine::Vec3 start_pos{0.0f};
    engine::Vec3 start_scale{1.0f};
    engine::Weak<engine::GameObject> target; // this frame's enemy, or none
    bool is_active = false;                  // a thrown ability is ready

    static constexpr float kFadePerSecond = 2.0f;
    static constexpr float kScalePerSecond = 0.2f;
    static constexpr float kRange = 20.0f;
    static constexpr float kJetRange = 30.0f;
    // How far in front of the point over the marked enemy, toward the camera,
    // the marker hangs. Hung half-way to the camera, it sat right over a robber
    // running between the camera and the officer behind him; by the enemy, the
    // robber stands in front of it.
    static constexpr float kStandOff = 1.0f;
    // The gap, on the screen's upward, between the top of the enemy and the
    // marker's tip, which is its origin.
    static constexpr float kClearance = 0.3f;

    bool IsActive() const { return is_active; }
    engine::GameObject* GetTarget() const { return target.get(); }

    // The officer nearest to `pos` within `range` and the band |x| < `radius`,
    // unless a police car still behind the hero is strictly nearer.
    static engine::GameObject* GetNearestVisibleEnemy(const engine::Vec3& pos, float radius,
                                                      float range);
    // The point just over `enemy` as seen along a view whose screen points up
    // along `up`: clear of his volume (or of a figure's height when he has
    // none) by `kClearance`.
    static engine::Vec3 PointOver(const engine::GameObject& enemy, const engine::Vec3& up);

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
