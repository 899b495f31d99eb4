#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

#include <string>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

// The jet of jet mode, released by a bubble well behind the hero. While it
// exists the run looks through its camera and the player's shots are its
// bombs; the hero runs on below, out of harm's way. It overtakes him, and once
// it has come within reach behind him it drops a last bomb near him and hands
// the view back.
class Jet : public engine::Behaviour, public engine::SceneSingleton<Jet> {
public:
    float move_speed = 15.0f; // raised to the hero's speed + 2 on the first frame
    // When above 0: how long the flight lasts, whatever the hero's speed; the
    // jet then closes in on him just fast enough on its first frame.
    float flight_seconds = 0.0f;
    float throw_dir_mult = 5.0f;
    float throw_dir_offset = 2.0f;
    engine::Camera* cam = nullptr;         // the view in jet mode
    engine::Weak<engine::Transform> gun;   // optional: turned toward the aim
    engine::Weak<engine::Transform> shoot; // where the bombs leave
    std::string missile;                   // the bomb's template
    std::string fly_audio;                 // optional: heard as it comes in
    std::string shoot_audio;               // optional: each bomb away
    float shoot_timer = 0.0f;

    static constexpr float kEndBehind = 15.0f; // this near behind the hero it is done
    static constexpr float kShotGap = 0.5f;    // at most two bombs a second
    static constexpr float kGunTurnRate = 25.0f;
    static constexpr float kMinExtraSpeed = 2.0f;
    // The closing bomb falls from above the hero, a little behind him.
    static constexpr engine::Vec3 kEndBombOffset{0.0f, 10.0f, 2.0f};
    engine::Camera* GetCamera() const { return cam; }

    void ShootToward(const engine::math::Ray& ray);
    void Shoot();
    void ShootEnd();
    void EndJet();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A bomb from `at`, along `dir` (none: the bomb's own direction).
    void Drop(const engine::Vec3& at, const engine::Vec3* dir);
    void PlayClip(const std::string& clip, float volume) const;
};

} // namespace game
