#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

#include <string>
#include <vector>

namespace engine::test {

// A small world for tests to drive: a solid ground tagged "Floor" whose top is
// the plane y = 0 (it spans x in [-20, 20] and the course's z in [-50, 350]),
// objects placed on demand, and frames run at a fixed step. No camera: tests
// that need one add their own.
class TestScene {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr float kFloorTop = 0.0f;

    explicit TestScene(bool with_floor = true);

    World& world() { return world_; }
    PhysicsWorld& physics() { return world_.physics(); }
    GameObject* floor() const { return floor_; }

    GameObject* Add(const std::string& name, const Vec3& position,
                    const std::string& tag = "Untagged");
    // `count` objects from `start` along +z, `spacing` apart, named prefix0, prefix1...
    std::vector<GameObject*> Line(int count, float spacing, const Vec3& start = Vec3(0.0f),
                                  const std::string& prefix = "Item");

    void Frames(int n, float dt = kFrame);
    void Seconds(float seconds, float dt = kFrame);

private:
    World world_;
    GameObject* floor_ = nullptr;
};

} // namespace engine::test
