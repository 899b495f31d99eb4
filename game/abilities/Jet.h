#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
}

namespace game {

// The jet of jet mode, released by a bubble: while one exists the player fires
// from it through its own camera. Here it registers itself and offers its
// camera to the markers; its flight, its guns and the hand-over of the view are
// its own work, added with jet mode.
class Jet : public engine::Behaviour {
public:
    engine::Camera* cam = nullptr; // the view in jet mode

    static Jet* _instance;
    static Jet* Get() { return _instance; }
    engine::Camera* GetCamera() const { return cam; }

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
