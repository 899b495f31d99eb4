/*
 * Runs a small world through WorldDrawList and WorldDamage and checks which pixels must be drawn
 * again from one frame to the next. Frame gathers the world into the list and hands it to the
 * damage tracker, which compares it with the frame it saw last. A test therefore takes a baseline
 * frame, makes one change and looks at the next result. Footprints projects the shapes of the list
 * gathered last, so it has to be called after the Frame it describes and before the next one.
 */
#include "engine/render/WorldDamage.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using engine::PixelRect;
using engine::ShapeRenderer;
using engine::Vec3;
using engine::Vec4;
using engine::WorldDamage;
using engine::WorldDrawList;
using Shape = ShapeRenderer::Shape;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Joining the inner rectangle to the outer one leaves the outer unchanged exactly when it already
// covers the inner.
bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return outer.United(inner) == outer;
}

class WorldDamageTest : public ::testing::Test {
protected:
    engine::World world;
    WorldDrawList list;
    WorldDamage damage;
    engine::Camera* camera = nullptr;
    engine::GameObject* mover = nullptr;
    engine::GameObject* still = nullptr;

    // The mover is created before the still box because the tests read footprints by position:
    // index 0 is the mover while it is active.
    void SetUp() override {
        camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
        mover = Add({-2.0f, 0.0f, 10.0f});
        still = Add({3.0f, 0.0f, 10.0f});
        world.CreateObject("Settings")->AddComponent<engine::RenderSettings>();
        world.CreateObject("Sun")->AddComponent<engine::DirectionalLight>();
    }
    engine::GameObject* Add(const Vec3& at) {
        auto* o = world.CreateObject("Shape");
        o->transform().SetPosition(at);
        o->AddComponent<ShapeRenderer>(Shape::Box, Vec4(1.0f));
        return o;
    }
    // The same size goes to both calls, so the projection and the pixel rectangles describe one
    // picture.
    PixelRect Frame(int width = kWidth, int height = kHeight) {
        list.Collect(world, {static_cast<float>(width), static_cast<float>(height)});
        return damage.Update(list, width, height);
    }
    // Where each shape of the last frame can draw, in the order gathered.
    std::vector<PixelRect> Footprints() const {
        std::vector<PixelRect> out;
        const engine::Mat4 view_projection = list.projection() * list.view();
        for (const auto& instance : list.instances()) {
            out.push_back(WorldDamage::Footprint(view_projection, instance, kWidth, kHeight));
        }
        // The rectangles are worked out for kWidth by kHeight, so they only fit a Frame called
        // with its default size.
        return out;
    }
};

TEST_F(WorldDamageTest, TheFirstFrameIsWholeAStillOneIsEmptyAndForgettingStartsAgain) {
    const PixelRect whole = PixelRect::Whole(kWidth, kHeight);
    EXPECT_EQ(Frame(), whole);
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Frame().empty());
    damage.Forget();
    EXPECT_EQ(Frame(), whole);
}

TEST_F(WorldDamageTest, AShapeThatChangesDamagesWhereItWasAndWhereItIsAndNothingElse) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"moved",
         [&] {
             mover->transform().SetPosition({-1.2f, 0.4f, 10.0f});
         }},
        {"recoloured",
         [&] { mover->GetComponent<ShapeRenderer>()->colour = Vec4(1.0f, 0.0f, 0.0f, 1.0f); }},
        {"grown", [&] { mover->GetComponent<ShapeRenderer>()->size = Vec3(1.5f); }},
        {"hidden", [&] { mover->SetActive(false); }},
    };
    // Each pass first undoes whatever the earlier changes did to the mover, so a case does not
    // depend on the ones before it.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        mover->SetActive(true);
        mover->transform().SetPosition({-2.0f, 0.0f, 10.0f});
        mover->GetComponent<ShapeRenderer>()->colour = Vec4(1.0f);
        mover->GetComponent<ShapeRenderer>()->size = Vec3(1.0f);
        damage.Forget();
        // After Forget this frame is whole; its result is dropped because it only serves as the
        // baseline for the change.
        Frame();
        const std::vector<PixelRect> before = Footprints();
        ASSERT_EQ(before.size(), 2u);
        change();
        const PixelRect area = Frame();
        const std::vector<PixelRect> after = Footprints();

        // The mover is gathered first; the still box keeps its slot when the
        // mover stays in the list, and moves up into the mover's when it goes.
        EXPECT_TRUE(Holds(area, before[0]));
        // When the mover is hidden only the still box is left, at index 0, so there is no new
        // place of the mover to check.
        if (after.size() == 2) {
            EXPECT_TRUE(Holds(area, after[0]));
            EXPECT_FALSE(area.Overlaps(after[1])) << "the still box is drawn again";
        }
        // A quarter of 540 x 960 is 129600 pixels; the limit catches an answer that holds the
        // right places but is far too large, in the hidden case too.
        EXPECT_LT(area.area(), PixelRect::Whole(kWidth, kHeight).area() / 4);
    }
}

TEST_F(WorldDamageTest, WhatReachesEveryPixelDamagesTheWholePicture) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"camera turned",
         [&] {
             camera->transform().SetEulerAngles({0.0f, 2.0f, 0.0f});
         }},
        {"background", [&] { camera->background = Vec4(1.0f, 0.0f, 0.0f, 1.0f); }},
        {"field of view", [&] { camera->field_of_view += 5.0f; }},
        {"fog", [&] { world.FindObjectOfType<engine::RenderSettings>()->fog = true; }},
        {"ambient", [&] { world.FindObjectOfType<engine::RenderSettings>()->ambient *= 0.5f; }},
        {"sun", [&] { world.FindObjectOfType<engine::DirectionalLight>()->intensity = 0.3f; }},
    };
    // The changes pile up from pass to pass. That does no harm, because each pass must first see
    // an empty frame, which shows the previous change has been taken in.
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Frame();
        ASSERT_TRUE(Frame().empty());
        change();
        EXPECT_EQ(Frame(), PixelRect::Whole(kWidth, kHeight));
    }
    Frame();
    // Both sizes have the same proportions (540 / 960 = 720 / 1280 = 0.5625), so it is the pixel
    // size itself that must force a full redraw.
    EXPECT_EQ(Frame(720, 1280), PixelRect::Whole(720, 1280)) << "a new size";
}

TEST_F(WorldDamageTest, AFootprintStaysOnThePictureAndABoxAroundTheEyeCoversItAll) {
    // The list has no view or projection to read until a frame has been gathered.
    Frame();
    const engine::Mat4 view_projection = list.projection() * list.view();
    WorldDrawList::Instance shape{};
    shape.model = engine::Mat4(1.0f);
    shape.size = Vec3(1.0f);
    const PixelRect whole = PixelRect::Whole(kWidth, kHeight);

    // Column 3 of a glm matrix holds the translation, so this puts the unit box 10 straight ahead
    // of the camera.
    shape.model[3] = Vec4(0.0f, 0.0f, 10.0f, 1.0f);
    const PixelRect ahead = WorldDamage::Footprint(view_projection, shape, kWidth, kHeight);
    EXPECT_FALSE(ahead.empty());
    EXPECT_LT(ahead.area(), whole.area() / 10);
    // Its middle is the middle of the picture.
    EXPECT_NEAR((ahead.x0 + ahead.x1) / 2, kWidth / 2, 2);

    shape.model[3] = Vec4(400.0f, 0.0f, 10.0f, 1.0f);
    EXPECT_TRUE(WorldDamage::Footprint(view_projection, shape, kWidth, kHeight).empty())
        << "far off to the side";

    // The box reaches 25 from the eye in each direction, so part of it lies behind, where dividing
    // by depth gives no usable screen position. The footprint has to fall back to the whole
    // picture.
    shape.model[3] = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
    shape.size = Vec3(50.0f);
    EXPECT_EQ(WorldDamage::Footprint(view_projection, shape, kWidth, kHeight), whole);
}

} // namespace
