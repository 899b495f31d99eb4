#include "game/puzzles/LaserMove.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

// A beam sent 4 units at 2 units a second takes 2 s each way and shuttles for
// ever, however short the frames: a fast display's steps are far below the
// arrival distance, and must not read as arriving.
TEST(LaserMove, ShuttlesTwoSecondsEachWayAtAnyFrameRate) {
    struct Sample {
        float at_seconds;
        float x;
    };
    const Sample samples[] = {{1.0f, 2.0f}, {2.0f, 4.0f}, {3.0f, 2.0f}, {4.0f, 0.0f}, {5.0f, 2.0f}};
    for (const float dt : {1.0f / 60.0f, 1.0f / 250.0f}) {
        engine::World world;
        engine::GameObject* beam = world.CreateObject("Laser");
        beam->transform().SetPosition({0.0f, 1.0f, 0.0f});
        auto* laser = beam->AddComponent<game::LaserMove>();
        laser->move_direction = {4.0f, 0.0f, 0.0f};
        laser->move_speed = 2.0f;
        int frames = 0;
        for (const Sample& s : samples) {
            while (static_cast<float>(frames) * dt < s.at_seconds - dt / 2.0f) {
                world.Step(dt);
                ++frames;
            }
            // Each turn may come up to the arrival distance early.
            EXPECT_NEAR(beam->transform().position().x, s.x, 0.05f)
                << "dt " << dt << " at " << s.at_seconds << " s";
        }
        EXPECT_EQ(beam->transform().position().y, 1.0f);
    }
}

} // namespace
