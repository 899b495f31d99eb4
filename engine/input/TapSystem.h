#pragma once

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// Turns a press on the screen into a tap on the world: a ray from the current
// camera through the press point, and the tap hook of the nearest volume it hits
// (triggers included: bubbles are triggers). A press that begins over the
// interface never reaches the world. Runs at the start of the frame, after the
// interface has taken the pointer, so tap hooks see this frame's press before
// any per-frame hook.
class TapSystem : public WorldSystem {
public:
    explicit TapSystem(World& world) : world_(world) {}
    void BeginFrame(const Time& time) override;

private:
    World& world_;
};

} // namespace engine
