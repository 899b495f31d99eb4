/*
 * Checks the exact shape tests on hand-placed spheres, capsules and boxes. Narrowphase::Test
 * yields a depth, positive for overlap and negative for a gap, and a normal from the first shape
 * toward the second; both are compared with values worked out by hand, then used to push shapes
 * apart until they just touch. Rays are checked for distance, normal and reach. Last, the
 * yes-or-no answer of Touches is held against the full test over seeded random pairs.
 */
#include "engine/physics/Narrowphase.h"

#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using engine::Narrowphase;
using engine::Vec3;
using engine::WorldShape;

WorldShape Sphere(Vec3 c, float r) {
    WorldShape s;
    s.type = WorldShape::Type::Sphere;
    s.center = c;
    s.radius = r;
    return s;
}

// The ends are stored as a middle and an offset, center - half and center + half, and the round
// caps reach r beyond them. Ends at y = -1 and y = 1 give center 0 and half (0, 1, 0); with r = 1
// the capsule spans -2 to 2.
WorldShape Capsule(Vec3 a, Vec3 b, float r) {
    WorldShape s;
    s.type = WorldShape::Type::Capsule;
    s.center = (a + b) * 0.5f;
    s.half = (b - a) * 0.5f;
    s.radius = r;
    return s;
}

// The half extents lie along the box's own axes, which the yaw then turns about y.
WorldShape Box(Vec3 c, Vec3 half, float yaw_degrees = 0.0f) {
    WorldShape s;
    s.type = WorldShape::Type::Box;
    s.center = c;
    s.half = half;
    s.rotation = engine::math::Euler(0.0f, yaw_degrees, 0.0f);
    return s;
}

TEST(Narrowphase, DepthAndNormalOfEachKindOfPair) {
    const float diag = std::sqrt(2.0f);
    struct Case {
        const char* name;
        WorldShape a, b;
        // Overlap measured along the normal; a negative value is the size of the gap.
        float depth;
        Vec3 normal; // from a toward b
    };
    // A few worked out. Off the corner: the nearest box point to (2, 2, 0) is (1, 1, 0), sqrt(2)
    // away, less the radius 0.5. Centre inside: 0.2 to the face at x = 1 plus the radius 0.1 makes
    // 0.3. Thin wall: the capsule's lower end at z = -0.05 needs 0.15 to reach the face at 0.1,
    // plus 0.2 of radius, so 0.35. Turned box: its edge reaches sqrt(2) along x, so 1 + 1.414 -
    // 2.2 is about 0.214.
    const Case cases[] = {
        {"spheres apart", Sphere({0, 0, 0}, 1), Sphere({3, 0, 0}, 1), -1.0f, {1, 0, 0}},
        {"spheres overlapping", Sphere({0, 0, 0}, 1), Sphere({0, 1.5f, 0}, 1), 0.5f, {0, 1, 0}},
        {"sphere beside capsule",
         Sphere({2, 0.5f, 0}, 0.5f),
         Capsule({0, -1, 0}, {0, 1, 0}, 1),
         -0.5f,
         {-1, 0, 0}},
        {"capsules crossing",
         Capsule({-2, 0, 0}, {2, 0, 0}, 0.5f),
         Capsule({0, 0.8f, -2}, {0, 0.8f, 2}, 0.5f),
         0.2f,
         {0, 1, 0}},
        {"parallel capsules",
         Capsule({0, 0, 0}, {0, 0, 4}, 0.5f),
         Capsule({0.9f, 0, 1}, {0.9f, 0, 3}, 0.5f),
         0.1f,
         {1, 0, 0}},
        {"sphere on box face",
         Box({0, -0.5f, 0}, {5, 0.5f, 5}),
         Sphere({1, 0.45f, 2}, 0.5f),
         0.05f,
         {0, 1, 0}},
        {"sphere off box corner",
         Box({0, 0, 0}, {1, 1, 1}),
         Sphere({2, 2, 0}, 0.5f),
         0.5f - diag,
         {1 / diag, 1 / diag, 0}},
        {"sphere centre inside box",
         Box({0, 0, 0}, {1, 2, 3}),
         Sphere({0.8f, 0, 0}, 0.1f),
         0.3f,
         {1, 0, 0}},
        {"capsule standing on box",
         Box({0, -0.5f, 0}, {5, 0.5f, 5}),
         Capsule({0, 0.39f, 0}, {0, 1.4f, 0}, 0.4f),
         0.01f,
         {0, 1, 0}},
        {"capsule lying in box",
         Box({0, 0, 0}, {2, 1, 2}),
         Capsule({-3, 0.9f, 0}, {3, 0.9f, 0}, 0.2f),
         0.3f,
         {0, 1, 0}},
        {"capsule through thin wall",
         Box({0, 0, 0}, {2, 2, 0.1f}),
         Capsule({0, 0, -0.05f}, {0, 0, 3}, 0.2f),
         0.35f,
         {0, 0, 1}},
        {"boxes stacked",
         Box({0, 0, 0}, {1, 1, 1}),
         Box({0.3f, 1.9f, 0}, {1, 1, 1}),
         0.1f,
         {0, 1, 0}},
        {"boxes apart",
         Box({0, 0, 0}, {1, 1, 1}),
         Box({0, 0, -3.5f}, {1, 1, 1}),
         -1.5f,
         {0, 0, -1}},
        {"box turned 45 degrees",
         Box({0, 0, 0}, {1, 1, 1}),
         Box({2.2f, 0, 0}, {1, 1, 1}, 45.0f),
         1.0f + diag - 2.2f,
         {1, 0, 0}},
    };
    // Coincident centres have no direction of their own: straight up.
    const engine::ShapeContact same = Narrowphase::Test(Sphere({1, 1, 1}, 1), Sphere({1, 1, 1}, 1));
    // The whole of both radii, 1 + 1.
    EXPECT_FLOAT_EQ(same.depth, 2.0f);
    EXPECT_EQ(same.normal, Vec3(0, 1, 0));
    for (const Case& c : cases) {
        const engine::ShapeContact hit = Narrowphase::Test(c.a, c.b);
        EXPECT_NEAR(hit.depth, c.depth, 1e-4f) << c.name;
        // The length of the difference bounds the error in all three components at once.
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-4f) << c.name;
        // The same pair the other way round mirrors the normal.
        const engine::ShapeContact back = Narrowphase::Test(c.b, c.a);
        EXPECT_NEAR(back.depth, c.depth, 1e-4f) << c.name;
        // Opposite normals cancel, so the sum should have no length.
        EXPECT_NEAR(glm::length(back.normal + c.normal), 0.0f, 1e-4f) << c.name;
    }
}

TEST(Narrowphase, SeparatingAlongTheNormalByTheDepthLeavesShapesJustTouching) {
    const WorldShape shapes[] = {
        Sphere({0.2f, 0.1f, 0}, 0.6f),
        Capsule({0, -0.5f, 0.3f}, {0.4f, 0.9f, 0}, 0.3f),
        Box({0.1f, 0.2f, -0.1f}, {0.5f, 0.3f, 0.7f}, 30.0f),
    };
    for (const WorldShape& a : shapes) {
        // All nine ordered pairings run, including each shape with its own copy.
        for (const WorldShape& b : shapes) {
            WorldShape freed = b;
            // The small shift keeps a shape and its copy from sharing a centre, where the
            // direction would be a fixed fallback rather than something measured.
            freed.Translate(Vec3(0.05f, 0.02f, 0.03f));
            const engine::ShapeContact c = Narrowphase::Test(a, freed);
            // The shapes must start out overlapping, or the move below would pull them together
            // instead of apart.
            ASSERT_GT(c.depth, 0.0f);
            // The normal points from a to b, so moving b along it leads away from a.
            freed.Translate(c.normal * c.depth);
            EXPECT_NEAR(Narrowphase::Test(a, freed).depth, 0.0f, 2e-3f)
                << static_cast<int>(a.type) << " vs " << static_cast<int>(b.type);
        }
    }
}

TEST(Narrowphase, RaysEnterEachShapeAtItsSurface) {
    struct Case {
        const char* name;
        WorldShape shape;
        engine::math::Ray ray;
        bool hits;
        float distance;
        Vec3 normal;
    };
    // The capsule cap: the lower end is at y = 1 and the radius 0.5, so the surface is at 0.5, and
    // 5.5 from a start at -5. The turned box shows its edge at 5 - 1.414 = 3.586. A ray starting
    // inside a sphere counts as a miss. For misses the distance and normal are placeholders that
    // are not compared.
    const Case cases[] = {
        {"sphere", Sphere({0, 0, 10}, 2), {{0, 0, 0}, {0, 0, 1}}, true, 8, {0, 0, -1}},
        {"sphere behind", Sphere({0, 0, -10}, 2), {{0, 0, 0}, {0, 0, 1}}, false, 0, {}},
        {"sphere missed", Sphere({3, 0, 10}, 2), {{0, 0, 0}, {0, 0, 1}}, false, 0, {}},
        {"inside sphere", Sphere({0, 0, 0}, 2), {{0, 0, 0}, {0, 0, 1}}, false, 0, {}},
        {"capsule side",
         Capsule({0, -1, 5}, {0, 1, 5}, 0.5f),
         {{0, 0, 0}, {0, 0, 1}},
         true,
         4.5f,
         {0, 0, -1}},
        {"capsule cap",
         Capsule({0, 1, 0}, {0, 3, 0}, 0.5f),
         {{0, -5, 0}, {0, 1, 0}},
         true,
         5.5f,
         {0, -1, 0}},
        {"capsule along its axis from afar",
         Capsule({0, 0, 5}, {0, 0, 9}, 1),
         {{0, 0, 0}, {0, 0, 1}},
         true,
         4,
         {0, 0, -1}},
        {"box face", Box({0, 0, 5}, {1, 1, 1}), {{0, 0.5f, 0}, {0, 0, 1}}, true, 4, {0, 0, -1}},
        {"turned box edge",
         Box({0, 0, 5}, {1, 1, 1}, 45.0f),
         {{0, 0, 0}, {0, 0, 1}},
         true,
         5 - std::sqrt(2.0f),
         {-1 / std::sqrt(2.0f), 0, -1 / std::sqrt(2.0f)}},
        {"box grazed past", Box({0, 0, 5}, {1, 1, 1}), {{0, 1.01f, 0}, {0, 0, 1}}, false, 0, {}},
    };
    for (const Case& c : cases) {
        float distance = -1.0f;
        Vec3 normal(0.0f);
        ASSERT_EQ(c.shape.Raycast(c.ray, 100.0f, distance, normal), c.hits) << c.name;
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
            // At an edge either face is a fair answer; elsewhere it is exact.
            if (std::string(c.name) != "turned box edge") {
                EXPECT_NEAR(glm::length(normal - c.normal), 0.0f, 1e-4f) << c.name;
            }
            // With the reach cut 0.01 short of the surface the same ray has to miss.
            EXPECT_FALSE(c.shape.Raycast(c.ray, c.distance - 0.01f, distance, normal)) << c.name;
        }
    }
}

TEST(Narrowphase, TouchesAnswersAsTheFullTestDoes) {
    // Shapes exactly touching, just apart and overlapping, then a scatter of
    // every kind against every kind.
    std::vector<std::pair<WorldShape, WorldShape>> pairs = {
        {Sphere({0, 0, 0}, 0.5f), Sphere({1, 0, 0}, 0.5f)},
        {Sphere({0, 0, 0}, 0.5f), Sphere({1.0001f, 0, 0}, 0.5f)},
        {Capsule({0, 0.4f, 0}, {0, 1.6f, 0}, 0.4f),
         Capsule({0.8f, 0.4f, 0}, {0.8f, 1.6f, 0}, 0.4f)},
        {Capsule({0, 0.4f, 0}, {0, 1.6f, 0}, 0.4f),
         Capsule({0.81f, 0.4f, 0}, {0.81f, 1.6f, 0}, 0.4f)},
        {Box({0, -0.5f, 0}, {40, 0.5f, 2000}), Capsule({3, 0.4f, 7}, {3, 1.6f, 7}, 0.4f)},
        {Box({0, -0.5f, 0}, {40, 0.5f, 2000}), Capsule({3, 0.41f, 7}, {3, 1.61f, 7}, 0.4f)},
        {Box({0, 0, 0}, {1, 1, 1}), Box({2, 0, 0}, {1, 1, 1})},
    };
    engine::SeededRandom random(5);
    auto point = [&] {
        return Vec3(random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f),
                    random.Range(-2.0f, 2.0f));
    };
    auto shape = [&](int kind) {
        const float r = random.Range(0.1f, 1.0f);
        if (kind == 0) {
            return Sphere(point(), r);
        }
        if (kind == 1) {
            const Vec3 a = point();
            // The second end lies up to 1 away from the first on each axis.
            return Capsule(a, a + point() * 0.5f, r);
        }
        return Box(point(), Vec3(r, random.Range(0.1f, 1.0f), random.Range(0.1f, 1.0f)),
                   random.Range(0.0f, 90.0f));
    };
    for (int i = 0; i < 600; ++i) {
        // i % 3 changes each time and i / 3 every third time, so nine rounds cover all nine
        // pairings of kinds. Round 5 gives kinds 2 and 1, a box against a capsule.
        pairs.emplace_back(shape(i % 3), shape((i / 3) % 3));
    }
    // The hand-made pairs alternate: touching, then just apart.
    for (size_t k = 0; k < 6; ++k) {
        // Depth 0 counts as touching: radii 0.5 + 0.5 at distance 1 must answer yes, and at 1.0001
        // no. The seventh pair, two boxes face to face, is left to the agreement check below.
        EXPECT_EQ(Narrowphase::Test(pairs[k].first, pairs[k].second).touching(), k % 2 == 0)
            << "pair " << k;
    }
    for (const auto& [a, b] : pairs) {
        // The two answers must agree even at the very edge of touching, so there is no tolerance
        // here.
        EXPECT_EQ(Narrowphase::Touches(a, b), Narrowphase::Test(a, b).touching())
            << "a at " << a.center.x << "," << a.center.y << "," << a.center.z;
    }
}

} // namespace
