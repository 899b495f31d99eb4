#pragma once

#include "engine/camera/PostProcessProfile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/MathUtil.h"

#include <memory>

namespace engine {
class Camera;
}

namespace game {

// The camera of a heist scene, with a short shake for the puzzles' knocks and
// losses. The shake wobbles about wherever the camera stands and hands it back
// there when it ends, whatever moved it meanwhile and at whatever frame rate.
class ThePuzzleCamera : public engine::Behaviour, public engine::SceneSingleton<ThePuzzleCamera> {
public:
    engine::Camera* cam = nullptr;                           // on this object
    std::shared_ptr<engine::PostProcessProfile> postprocess; // the camera's look
    engine::Vec3 shake_vector{0.0f};                         // this frame's wobble before scaling
    float shake_timer = 0.0f;                                // seconds of shake left
    float shake_intensity = 1.0f;
    engine::Vec3 shake_offset{0.0f}; // what the wobble has added to the position
    static engine::Camera* GetCamera();

    // A weaker or equal shake while one runs is ignored; a stronger one
    // replaces it, timer and all.
    void Shake(float intensity, float duration);
    void Enable();
    void Disable();
    std::shared_ptr<engine::PostProcessProfile> GetPostProcess() const { return postprocess; }

    void OnCreate() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

} // namespace game
