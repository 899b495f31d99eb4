/*
 * Checks the conversions between pixels, rays and world points, and the lookup of cameras by tag.
 * Screen pixels start at the lower left corner, and the third screen coordinate is the depth in
 * front of the camera. ScreenPointToRay, WorldToScreenPoint and the matrices are tested against
 * each other, so a change of convention in one must be made in all. The screen size comes from the
 * world's input and has to be set before a camera is asked to convert.
 */
#include "engine/camera/Camera.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
protected:
    engine::World world;
    // The world owns the object, so the returned pointer is good only until that object is
    // destroyed. Without a tag the camera cannot become the main one.
    Camera* MakeCamera(const char* name = "cam", const char* tag = nullptr) {
        engine::GameObject* o = world.CreateObject(name);
        if (tag) {
            o->SetTag(tag);
        }
        return o->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, RaysThroughPixelCentresAndCorners) {
    // 90 degrees vertically on a 200 x 100 screen: the edges lie at 45 degrees
    // up and down and at atan(2) left and right.
    world.input().SetScreenSize(200, 100);
    Camera* cam = MakeCamera();
    cam->field_of_view = 90.0f;
    cam->near_clip = 0.5f;
    struct Case {
        Vec2 pixel;
        Vec3 through; // camera-space point the ray passes through at depth 1
    };
    // At depth 1 the view is 1 high and 2 wide on either side of the centre. Pixel (150, 75) gives
    // x = (150 / 100 - 1) * 2 = 1 and y = 75 / 50 - 1 = 0.5.
    const Case cases[] = {
        {{100, 50}, {0, 0, 1}},    {{0, 0}, {-2, -1, 1}},
        {{200, 100}, {2, 1, 1}},   {{0, 100}, {-2, 1, 1}},
        {{200, 50}, {2, 0, 1}},    {{100, 0}, {0, -1, 1}},
        {{150, 75}, {1, 0.5f, 1}}, {{0.5f, 0.5f}, {-1.99f, -0.99f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel.x << "," << c.pixel.y);
        const engine::math::Ray ray = cam->ScreenPointToRay(c.pixel);
        ExpectNear(ray.direction, glm::normalize(c.through));
        // The near distance is measured as depth, not along the ray, so the origin is the whole
        // depth-1 point times 0.5 and lies farther out for corner pixels.
        ExpectNear(ray.origin, c.through * 0.5f); // starts on the near plane
    }
}

TEST_F(CameraTest, PlacedCameraRoundTripsAndScreenRightIsTheCameraRight) {
    world.input().SetScreenSize(1080, 1920);
    Camera* cam = MakeCamera();
    cam->field_of_view = 60.0f;
    // Looking back along -z from ahead of the origin, tilted down a little.
    cam->transform().SetPosition({1, 4, -10});
    cam->transform().SetEulerAngles({15, 180, 0});
    // The middle of the right edge. Half the width at depth 1 is tan(30) * 1080 / 1920, about
    // 0.32, so the dot product comes to about 0.31.
    const engine::math::Ray right = cam->ScreenPointToRay({1080, 960});
    EXPECT_GT(glm::dot(right.direction, cam->transform().right()), 0.1f);
    EXPECT_LT(right.direction.x, 0.0f); // turned around, the picture's right is world -x

    const Vec2 pixels[] = {{0, 0}, {540, 960}, {1000, 200}, {3, 1900}, {777, 1234}};
    for (const Vec2& p : pixels) {
        const engine::math::Ray ray = cam->ScreenPointToRay(p);
        const Vec3 screen = cam->WorldToScreenPoint(ray.GetPoint(25.0f));
        EXPECT_NEAR(screen.x, p.x, 0.05f);
        EXPECT_NEAR(screen.y, p.y, 0.05f);
        // Depth is shorter than the 25 units along the ray. In a corner the ray is about 1.2 long
        // per unit of depth, which leaves about 20.8.
        EXPECT_GT(screen.z, 20.0f);
    }
    EXPECT_LT(cam->WorldToScreenPoint({1, 4, 0}).z, 0.0f); // behind it
}

TEST_F(CameraTest, MatricesAgreeWithWorldToScreen) {
    world.input().SetScreenSize(800, 600);
    Camera* cam = MakeCamera();
    cam->transform().SetPosition({2, 3, 4});
    cam->transform().SetEulerAngles({20, 30, 5});
    const engine::Mat4 view_projection = cam->ProjectionMatrix() * cam->ViewMatrix();
    const Vec3 points[] = {{2, 3, 14}, {0, 0, 20}, {5, 8, 30}};
    for (const Vec3& wp : points) {
        const Vec3 s = cam->WorldToScreenPoint(wp);
        // A point at or behind the near plane has no meaningful pixel to compare, since dividing
        // by a w near zero or below blows up or mirrors it.
        if (s.z <= cam->near_clip) {
            continue;
        }
        const Vec4 clip = view_projection * Vec4(wp, 1.0f);
        const Vec2 ndc = Vec2(clip) / clip.w;
        // Normalized coordinates run from -1 to 1, so adding 1 and multiplying by half the 800 x
        // 600 screen gives pixels.
        EXPECT_NEAR((ndc.x + 1) * 400, s.x, 0.05f);
        EXPECT_NEAR((ndc.y + 1) * 300, s.y, 0.05f);
        EXPECT_GT(clip.w, 0.0f);
    }
}

TEST_F(CameraTest, MainIsTheFirstLiveTaggedCameraAndCurrentFallsBack) {
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Current(), nullptr);
    Camera* plain = MakeCamera("plain");
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Current(), plain);
    Camera* first = MakeCamera("first", Camera::kMainCameraTag);
    Camera* second = MakeCamera("second", Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::Current(), plain);
    // Enabled again so that it would be the main camera, which leaves the pending destruction as
    // the only reason for the null below.
    first->SetEnabled(true);
    world.Destroy(&first->gameObject());
    EXPECT_EQ(Camera::Main(), nullptr); // asked to go: no longer the main camera
    world.Step(0.02f);
    // The plain camera and the inactive second one remain: the list also holds cameras that cannot
    // be main.
    EXPECT_EQ(Camera::All().size(), 2u);
}

TEST_F(CameraTest, ALentProfileIsSharedNotCopied) {
    Camera* run = MakeCamera("run");
    Camera* jet = MakeCamera("jet");
    run->post_process = std::make_shared<engine::PostProcessProfile>();
    run->post_process->saturation = 1.3f;
    // Both cameras now share ownership of one profile, so later edits through either show in both,
    // and destroying the lender does not free it.
    run->LendPostProcessTo(*jet);
    ASSERT_EQ(jet->post_process, run->post_process);
    run->post_process->vignette_intensity = 0.4f;
    EXPECT_FLOAT_EQ(jet->post_process->vignette_intensity, 0.4f);
    world.Destroy(&run->gameObject());
    world.Step(0.02f);
    EXPECT_FLOAT_EQ(jet->post_process->saturation, 1.3f); // outlives the lender
}

TEST_F(CameraTest, DegenerateSettingsStayFinite) {
    // Each setting threatens a division: an empty screen has no aspect ratio, a zero angle no
    // extent, and the far plane lies before the near one.
    world.input().SetScreenSize(0, 0);
    Camera* cam = MakeCamera();
    cam->field_of_view = 0.0f;
    cam->near_clip = 0.0f;
    cam->far_clip = -1.0f;
    const engine::math::Ray ray = cam->ScreenPointToRay({0, 0});
    // The camera's own position, at depth 0, is the worst point for the perspective divide.
    const Vec3 s = cam->WorldToScreenPoint({0, 0, 0});
    const engine::Mat4 p = cam->ProjectionMatrix();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::isfinite(ray.direction[i]));
        EXPECT_TRUE(std::isfinite(s[i]));
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_TRUE(std::isfinite(p[i][j]));
        }
    }
}

} // namespace
