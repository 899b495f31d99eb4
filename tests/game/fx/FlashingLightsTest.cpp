#include "game/fx/FlashingLights.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"

#include <gtest/gtest.h>

namespace {

using engine::ShapeRenderer;
using engine::Vec4;

// The two halves of the bar take turns, each between its own colour and a
// dim one; the rest of the car keeps its paint; a stopped clock stops them.
TEST(FlashingLights, TheHalvesTakeTurnsAndStopWithTheClock) {
    engine::World world;
    auto* car = world.CreateObject("Car");
    const Vec4 red(1.0f, 0.1f, 0.1f, 1.0f);
    const Vec4 blue(0.1f, 0.2f, 1.0f, 1.0f);
    auto* r = world.CreateObject("FlashRed", car)
                  ->AddComponent<ShapeRenderer>(ShapeRenderer::Shape::Box, red);
    auto* b = world.CreateObject("FlashBlue", car)
                  ->AddComponent<ShapeRenderer>(ShapeRenderer::Shape::Box, blue);
    auto* paint = world.CreateObject("Chassis", car)
                      ->AddComponent<ShapeRenderer>(ShapeRenderer::Shape::Box, Vec4(1.0f));
    auto* lights = car->AddComponent<game::FlashingLights>();
    lights->flashes_per_second = 2.0f; // a half every quarter second

    world.Step(0.1f);
    EXPECT_EQ(r->colour, red);
    EXPECT_LT(b->colour.b, blue.b * 0.5f);
    world.Step(0.1f);
    world.Step(0.1f); // 0.3 s: the blue half's turn
    EXPECT_LT(r->colour.r, red.r * 0.5f);
    EXPECT_EQ(b->colour, blue);
    EXPECT_EQ(paint->colour, Vec4(1.0f));

    world.time().SetTimeScale(0.0f);
    const Vec4 held = r->colour;
    for (int i = 0; i < 10; ++i) {
        world.Step(0.1f);
    }
    EXPECT_EQ(r->colour, held);
}

} // namespace
