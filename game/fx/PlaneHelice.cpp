/*
 * Adds a small turn to the local rotation each frame, scaled by frame time so that the rate does
 * not depend on the frame rate.
 */
#include "game/fx/PlaneHelice.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void PlaneHelice::Start() {
    t = &transform();
}

void PlaneHelice::Update() {
    if (!t) {
        return;
    }
    // A speed of 360 over a 0.02 s frame gives -7.2 degrees.
    const float degrees = -helice_speed * world().time().deltaTime();
    t->SetLocalRotation(t->localRotation() *
                        engine::math::AngleAxis(degrees, engine::math::kForward));
}

} // namespace game
