/*
 * Sets up the optional floor, places objects in the world and advances it in equal steps, with
 * Seconds going through Frames.
 */
#include "tests/support/TestScene.h"

#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine::test {

TestScene::TestScene(bool with_floor) {
    if (with_floor) {
        floor_ = world_.CreateObject("Floor");
        floor_->SetTag("Floor");
        // The position is the box's centre, so it sits half the box's height of 1 below the
        // intended top: -0.5 + 0.5 = 0.
        floor_->transform().SetPosition(Vec3(0.0f, kFloorTop - 0.5f, 150.0f));
        floor_->AddComponent<BoxCollider>(Vec3(40.0f, 1.0f, 400.0f));
    }
}

GameObject* TestScene::Add(const std::string& name, const Vec3& position, const std::string& tag) {
    GameObject* o = world_.CreateObject(name);
    o->transform().SetPosition(position);
    o->SetTag(tag);
    return o;
}

std::vector<GameObject*> TestScene::Line(int count, float spacing, const Vec3& start,
                                         const std::string& prefix) {
    std::vector<GameObject*> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(Add(prefix + std::to_string(i),
                          start + Vec3(0.0f, 0.0f, spacing * static_cast<float>(i))));
    }
    return out;
}

void TestScene::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        world_.Step(dt);
    }
}

void TestScene::Seconds(float seconds, float dt) {
    // Rounding keeps a quotient just under a whole number, such as 5.9999, from losing a frame;
    // less than half a step runs none.
    Frames(static_cast<int>(std::lround(seconds / dt)), dt);
}

} // namespace engine::test
