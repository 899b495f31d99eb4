#include "content/scenes/CourseBuilder.h"

#include "content/templates/FigureParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cstdint>

namespace content {

using engine::Vec3;
using engine::Vec4;
using Shape = FigureParts::Shape;

namespace {

// The same street every time: building sizes come from the block's index, not
// from the game's random numbers, so runs stay reproducible.
uint32_t Mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

} // namespace

void CourseBuilder::Build(engine::World& world) {
    const float length = kBehind + kAhead;
    const float centre_z = (kBehind - kAhead) / 2.0f;

    engine::GameObject* course = world.CreateObject("Course");
    engine::GameObject* ground = FigureParts::Add(
        world, course, "Ground", Shape::Box, FigureParts::Colour(120, 120, 115),
        {2.0f * kPavementHalfWidth + 40.0f, 0.2f, length}, {0.0f, -0.1f, centre_z});
    ground->SetTag("Floor");

    FigureParts::Add(world, course, "Road", Shape::Box, FigureParts::Colour(55, 55, 60),
                     {2.0f * kRoadHalfWidth, 0.02f, length}, {0.0f, 0.01f, centre_z});
    const Vec4 white = FigureParts::Colour(235, 235, 235);
    for (int side = -1; side <= 1; side += 2) {
        FigureParts::Add(world, course, "Kerb", Shape::Box, FigureParts::Colour(200, 200, 190),
                         {0.3f, 0.15f, length},
                         {side * (kRoadHalfWidth + 0.15f), 0.075f, centre_z});
        FigureParts::Add(world, course, "EdgeLine", Shape::Box, white, {0.15f, 0.01f, length},
                         {side * (kRoadHalfWidth - 0.3f), 0.025f, centre_z});
    }
    // The dashed centre line between the two car lanes.
    const Vec4 yellow = FigureParts::Colour(245, 200, 40);
    for (float z = kBehind; z > -kAhead; z -= kDashSpacing) {
        FigureParts::Add(world, course, "Dash", Shape::Box, yellow, {0.15f, 0.01f, 2.5f},
                         {0.0f, 0.025f, z});
    }

    const Vec4 facades[] = {
        FigureParts::Colour(170, 90, 70),   FigureParts::Colour(200, 180, 140),
        FigureParts::Colour(110, 130, 150), FigureParts::Colour(150, 150, 150),
        FigureParts::Colour(190, 120, 80),
    };
    uint32_t block = 0;
    for (float z = kBehind; z > -kAhead; z -= kBlockLength) {
        for (int side = -1; side <= 1; side += 2) {
            const uint32_t h = Mix(block++);
            const float height = 6.0f + static_cast<float>(h % 14);
            const float depth = 8.0f + static_cast<float>((h >> 8) % 6);
            const Vec4& colour = facades[(h >> 16) % std::size(facades)];
            FigureParts::Add(world, course, "Building", Shape::Box, colour,
                             {depth, height, kBlockLength - 1.0f},
                             {side * (kPavementHalfWidth + 1.0f + depth / 2.0f), height / 2.0f,
                              z - kBlockLength / 2.0f});
        }
    }
}

} // namespace content
