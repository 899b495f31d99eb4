#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The mansion's camera, framed for a phone's portrait screen: in a window
// narrower than that (a tall phone) the same upright view would lose the
// room's sides and the furnishings standing there, so the view widens to keep
// the room's width; a wider window already shows it all and is left alone.
class RoomView : public engine::Behaviour {
public:
    static constexpr float kPortraitAspect = 9.0f / 16.0f;

    // The vertical field of view that shows at `aspect` (width over height)
    // what `portrait_fov` shows across a portrait phone.
    static float FieldOfViewFor(float portrait_fov, float aspect);

    void Start() override;
    void LateUpdate() override;

private:
    float portrait_fov_ = 0.0f; // as framed, before fitting to the window
};

} // namespace game
