#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

#include <memory>

namespace engine {
class Animator;
class Camera;
class GameObject;
class PostProcessProfile;
} // namespace engine

namespace game {

// The run's camera rig. Its authored place beside the hero's authored start is
// the base framing; the level's camera angle shifts and turns it from there.
// It may open on an authored intro shot, then follows the hero with smoothing
// (ignoring his height, so jumps do not lift the view), shakes on impacts,
// glides in for the victory, and can be frozen while the hero runs on.
class TheCamera : public engine::Behaviour, public engine::SceneSingleton<TheCamera> {
public:
    engine::Weak<engine::Camera> camera_intro; // optional authored intro shot
    engine::Weak<engine::GameObject> run_fx;   // shown while the gameplay camera is on
    engine::Camera* cam = nullptr;             // the rig's own gameplay camera
    std::shared_ptr<engine::PostProcessProfile> postprocess; // lent to the jet camera
    engine::Animator* intro_animator = nullptr;

    engine::Vec3 start_offset{0.0f};   // authored rig - hero, before the angle
    engine::Vec3 target_offset{0.0f};  // where the rig should sit relative to the hero
    engine::Vec3 current_offset{0.0f}; // moving toward the target
    engine::Vec3 current_velo{0.0f};   // position smoothing state
    engine::Quat target_angle{1.0f, 0.0f, 0.0f, 0.0f};
    float shake_timer = 0.0f;
    float shake_intensity = 1.0f; // keeps its last value after a shake ends
    engine::Vec3 shake_vector{0.0f};
    bool stopped = false;
    float timer = 0.0f; // since the intro started
    bool intro_started = false;
    bool gameplay_started = false;

    // The intro shot hands over to the gameplay camera after this long.
    static constexpr float kIntroSeconds = 3.0f;
    static engine::Camera* GetCamera() { return _instance ? _instance->cam : nullptr; }
    // The camera that turns screen points into rays in the current scene.
    static engine::Camera* GetCurrentCamera();

    void StartIntroCamera();
    void StartGameCamera();
    void Enable();
    void Disable();
    // The vertical field of view for a window of `aspect` (width over height),
    // from the one the rig was framed with for the phone's portrait screen.
    static float FitFieldOfView(float portrait_fov, float aspect);
    static constexpr float kPortraitAspect = 9.0f / 16.0f;
    static constexpr float kNarrowestFit = 0.7f; // of the portrait view's half-height

    void Shake(float intensity, float duration);
    // A big moment: the shake, and the world held still for an instant first
    // so the hit lands before everything flies.
    void Impact(float intensity, float duration, float hit_stop);
    void ZoomIn();
    void Stop() { stopped = true; }
    bool IsCameraIntro() const { return !gameplay_started; }
    std::shared_ptr<engine::PostProcessProfile> GetPostProcess() const { return postprocess; }

    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ApplyCameraAngle();

    float portrait_fov_ = 0.0f; // as framed, before fitting to the window
};

} // namespace game
