#pragma once

#include "engine/core/WorldSystem.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/RaycastHit.h"

#include <optional>

namespace engine {

class Camera;
class World;

// Turns a press on the screen into a tap on the world: a ray from the current
// camera through the press point, and the tap hook of the nearest volume it hits
// (triggers included: bubbles are triggers). A press that begins over the
// interface never reaches the world. Runs at the start of the frame, after the
// interface has taken the pointer, so tap hooks see this frame's press before
// any per-frame hook.
class TapSystem : public WorldSystem {
public:
    // How far off a generous target a press may land and still take it, as a
    // share of the screen's shorter side: about a fingertip's radius on a phone.
    static constexpr float kFingertip = 0.06f;

    explicit TapSystem(World& world) : world_(world) {}
    void BeginFrame(const Time& time) override;

private:
    std::optional<RaycastHit> NearMiss(const Camera& camera, const Vec2& press,
                                       const Vec2& screen) const;

    World& world_;
};

} // namespace engine
