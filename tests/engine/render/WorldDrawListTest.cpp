/*
 * Builds small worlds, gathers them with WorldDrawList::Collect and checks the instances and
 * batches that come out. A batch is a run of instances, given by first and count, that is drawn in
 * one go. Opaque shapes are grouped by mesh, while blended ones keep their far-to-near order and
 * share a batch only with neighbours of the same mesh. The tests also cover what is left out (out
 * of view, lost in fog, no camera) and what shadows and particles add. Each Collect replaces the
 * result of the last, so a test can change the world and gather again.
 */
#include "engine/render/WorldDrawList.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"

#include <gtest/gtest.h>

namespace {

using engine::ShapeRenderer;
using engine::Vec3;
using engine::Vec4;
using engine::WorldDrawList;
using Shape = ShapeRenderer::Shape;

class WorldDrawListTest : public ::testing::Test {
protected:
    engine::World world;
    WorldDrawList list;

    engine::Camera* AddCamera(float depth = 0.0f) {
        auto* c = world.CreateObject("Camera")->AddComponent<engine::Camera>();
        c->depth = depth;
        return c;
    }
    // An alpha below 1 is what sends a shape to the blended batches; the default of 1 keeps it
    // opaque.
    engine::GameObject* Add(Shape s, const Vec3& at, float alpha = 1.0f) {
        auto* o = world.CreateObject("Shape");
        o->transform().SetPosition(at);
        o->AddComponent<ShapeRenderer>(s, Vec4(1.0f, 1.0f, 1.0f, alpha));
        return o;
    }
    void Collect() { list.Collect(world, {540.0f, 960.0f}); }
};

TEST_F(WorldDrawListTest, OpaqueShapesShareOneBatchPerMeshAndSeeThroughOnesComeLastFarToNear) {
    AddCamera();
    Add(Shape::Box, {0, 0, 5});
    Add(Shape::Sphere, {0, 0, 6});
    Add(Shape::Box, {1, 0, 7});
    Add(Shape::Box, {0, 0, 4}, 0.5f);
    Add(Shape::Box, {0, 0, 9}, 0.5f);
    Add(Shape::Sphere, {0, 0, 8}, 0.5f);
    Collect();

    const auto& b = list.batches();
    // Two opaque batches (boxes at 5 and 7, the sphere at 6) and three blended ones (box at 9,
    // sphere at 8, box at 4) hold the six instances.
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[0].shape, Shape::Box);
    EXPECT_EQ(b[0].count, 2u);
    EXPECT_FALSE(b[0].transparent);
    EXPECT_EQ(b[1].shape, Shape::Sphere);
    // Blended: far to near, so the two boxes at 9 and 4 cannot share a draw
    // with the sphere at 8 between them.
    EXPECT_TRUE(b[2].transparent);
    EXPECT_FLOAT_EQ(list.instances()[b[2].first].depth, 9.0f);
    EXPECT_EQ(b[3].shape, Shape::Sphere);
    EXPECT_FLOAT_EQ(list.instances()[b[4].first].depth, 4.0f);
    EXPECT_EQ(list.instances().size(), 6u);
}

TEST_F(WorldDrawListTest, ShapesOutOfViewAreCulledAndMirroredOnesBatchApart) {
    AddCamera();
    Add(Shape::Box, {0, 0, -5});   // behind
    Add(Shape::Box, {500, 0, 5});  // far to the side
    Add(Shape::Box, {0, 0, 2000}); // beyond the far plane
    Add(Shape::Box, {0, 0, 5});
    // A negative scale on one axis flips the winding of the triangles, so this box cannot share a
    // draw with the plain one although the mesh is the same.
    Add(Shape::Box, {0, 1, 5})->transform().SetLocalScale({-1, 1, 1});
    // A huge object whose centre is behind the camera still reaches into view.
    Add(Shape::Plane, {0, -1, -50})->GetComponent<ShapeRenderer>()->size = Vec3(400, 1, 400);
    Collect();

    // The first three boxes are dropped. The plane is centred at z -50 but is 400 deep, so it
    // reaches from -250 to 150 and stays.
    EXPECT_EQ(list.culled(), 3u);
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_FALSE(list.batches()[0].mirrored);
    EXPECT_TRUE(list.batches()[1].mirrored);
    EXPECT_EQ(list.batches()[2].shape, Shape::Plane);
}

// Leaving out a fogged shape is only right when the fog hides it against the background. The fog
// colour is the same in both cases and only the background differs: when they match, the shape at
// 150 goes and 2 of 3 remain; when they do not, it would show as a fog-coloured outline, so all 3
// are drawn.
TEST(WorldDrawListFogTest, ShapesWhollyInAFogOfTheBackgroundsColourAreLeftOut) {
    struct Case {
        const char* what;
        Vec3 background;
        size_t drawn;
    };
    // Shapes at 50 (clear), 98 (reaching into the fog's last stretch) and 150
    // (wholly fogged) with the fog ending at 100.
    const Case cases[] = {
        {"fog of the background's colour", {0.2f, 0.3f, 0.4f}, 2u},
        {"fog of another colour still shows its shapes", {0.0f, 0.0f, 0.0f}, 3u},
    };
    for (const Case& c : cases) {
        engine::World w;
        auto* camera = w.CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->background = Vec4(c.background, 1.0f);
        auto* look = w.CreateObject("Look")->AddComponent<engine::RenderSettings>();
        look->fog = true;
        look->fog_colour = {0.2f, 0.3f, 0.4f};
        look->fog_start = 20.0f;
        look->fog_end = 100.0f;
        for (const float z : {50.0f, 98.0f, 150.0f}) {
            auto* o = w.CreateObject("Shape");
            o->transform().SetPosition({0.0f, 0.0f, z});
            o->AddComponent<ShapeRenderer>(Shape::Box, Vec4(1.0f));
        }
        WorldDrawList l;
        l.Collect(w, {540.0f, 960.0f});
        EXPECT_EQ(l.instances().size(), c.drawn) << c.what;
    }
}

// The highest depth wins among cameras that are enabled and on an active object. The test takes
// them away in both ways, first by disabling the component, then by deactivating the object.
TEST_F(WorldDrawListTest, TheHighestDepthCameraIsTheOneSeen) {
    auto* low = AddCamera(0.0f);
    auto* high = AddCamera(5.0f);
    high->background = Vec4(1, 0, 0, 1);
    high->transform().SetPosition({0, 10, 0});
    Collect();
    EXPECT_EQ(list.background(), Vec4(1, 0, 0, 1));
    EXPECT_EQ(list.cameraPosition(), Vec3(0, 10, 0));

    high->SetEnabled(false);
    Collect();
    EXPECT_EQ(list.background(), low->background);

    low->gameObject().SetActive(false);
    // This box would be in view of a camera at the origin, so the empty batch list below comes
    // from having no camera and not from having nothing to draw.
    Add(Shape::Box, {0, 0, 5});
    Collect();
    EXPECT_FALSE(list.hasCamera());
    EXPECT_TRUE(list.batches().empty());
}

// Shadows lie on the ground, so they are drawn before every other blended
// shape, all in one draw, wherever they fall in depth among the puffs.
TEST_F(WorldDrawListTest, ShadowsLieOnTheGroundUnderTheirObjectAndGoFirstInOneDraw) {
    AddCamera();
    // Spheres stand at 4, 8 and 12 and figures at 6, 10 and 14. Sorted by depth alone, the spheres
    // would split the shadows into several draws.
    for (float z : {4.0f, 8.0f, 12.0f}) {
        Add(Shape::Sphere, {0, 2, z}, 0.5f);
        auto* figure = world.CreateObject("Figure");
        figure->transform().SetPosition({1.0f, 1.5f, z + 2.0f});
        figure->AddComponent<engine::BlobShadow>(0.5f)->ground = -1.0f;
    }
    Collect();
    const auto& b = list.batches();
    ASSERT_FALSE(b.empty());
    EXPECT_TRUE(b[0].transparent);
    EXPECT_EQ(b[0].shape, Shape::Cylinder);
    EXPECT_EQ(b[0].count, 6u); // two discs each, for a soft edge
    for (uint32_t i = 0; i < b[0].count; ++i) {
        const auto& m = list.instances()[b[0].first + i].model;
        EXPECT_FLOAT_EQ(m[3].x, 1.0f);
        EXPECT_NEAR(m[3].y, -1.0f, 0.05f);
    }
    // Together with the count of 6 above, this shows that no shadow disc ended up in a later
    // batch.
    for (size_t i = 1; i < b.size(); ++i) {
        EXPECT_NE(b[i].shape, Shape::Cylinder);
    }
}

TEST_F(WorldDrawListTest, AShadowShrinksAndFadesAsItsObjectRises) {
    AddCamera();
    auto* figure = world.CreateObject("Figure");
    auto* shadow = figure->AddComponent<engine::BlobShadow>(1.0f);
    shadow->fade_height = 10.0f;
    // Both start above anything the first pass can give, so the first comparison holds and each
    // later one is against the height before.
    float last_alpha = 2.0f;
    float last_width = 1e9f;
    for (float height : {0.0f, 3.0f, 6.0f, 9.0f}) {
        SCOPED_TRACE(height);
        figure->transform().SetPosition({0.0f, height, 8.0f});
        Collect();
        ASSERT_EQ(list.instances().size(), 2u);
        const auto& outer = list.instances()[0];
        EXPECT_LT(outer.colour.a, last_alpha);
        EXPECT_LT(outer.size.x, last_width);
        last_alpha = outer.colour.a;
        last_width = outer.size.x;
    }
    // At 10.5 the figure is above the fade height of 10, and both discs are gone instead of being
    // drawn fully faded.
    figure->transform().SetPosition({0.0f, 10.5f, 8.0f});
    Collect();
    EXPECT_TRUE(list.instances().empty());
}

TEST_F(WorldDrawListTest, ParticlesAreInstancesOfTheirEmittersShape) {
    AddCamera();
    auto* fx = world.CreateObject("Sparks");
    fx->transform().SetPosition({0, 0, 6});
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem::Emitter e;
    e.shape = Shape::Prism;
    e.burst = 7;
    // Zero speed and equal values at birth and mid-life keep the particles as they were born
    // through the one step below, so exact sizes can be compared. The alpha of 1 in all three
    // colours keeps the batch opaque.
    e.speed_min = e.speed_max = 0.0f;
    e.size_birth = e.size_mid = 0.5f;
    e.proportions = Vec3(1.0f, 2.0f, 0.5f);
    e.colour_birth = e.colour_mid = e.colour_death = Vec4(1.0f, 0.5f, 0.0f, 1.0f);
    ps->AddEmitter(e);
    world.Step(1.0f / 60.0f);
    Collect();
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].shape, Shape::Prism);
    EXPECT_EQ(list.batches()[0].count, 7u);
    EXPECT_FALSE(list.batches()[0].transparent);
    // The size of 0.5 is multiplied by the proportions on each axis: 0.5 x (1, 2, 0.5) = (0.5, 1,
    // 0.25).
    EXPECT_EQ(list.instances()[0].size, Vec3(0.5f, 1.0f, 0.25f));
}

} // namespace
