#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/MathUtil.h"

namespace engine {
class GameObject;
}

namespace game {

// Holds an interface element (a place's title, bar or lock badge) over a point
// of the 3D map, where the camera sees it. The renderer draws no text among
// the 3D objects, so labels of places live on the interface and follow them
// here. The element sits directly on a root canvas, anchored at its middle.
class MapPin : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> target; // the place followed
    engine::Vec3 world_offset{0.0f};         // from the place, in world units
    engine::Vec2 screen_offset{0.0f};        // then on the canvas, in canvas units

    void LateUpdate() override;
};

} // namespace game
