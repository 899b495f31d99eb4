#include "engine/input/TapSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

struct TapCounter : Behaviour {
    int taps = 0;
    void OnTap() override { ++taps; }
};

// A camera at the origin looking down -z at two spheres on its axis, near and far.
class TapTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.input().SetScreenSize(1080, 1920);
        auto* cam = world.CreateObject("camera");
        cam->SetTag(Camera::kMainCameraTag);
        cam->AddComponent<Camera>();
        cam->transform().SetRotation(math::LookRotation({0, 0, -1}));
        near_ = Target("near", -5.0f);
        far_ = Target("far", -10.0f);
    }

    TapCounter* Target(const char* name, float z) {
        auto* o = world.CreateObject(name);
        o->transform().SetPosition({0, 0, z});
        // A trigger volume still takes taps.
        o->AddComponent<SphereCollider>()->SetTrigger(true);
        return o->AddComponent<TapCounter>();
    }

    World world;
    // Built from the world, so it must be declared after it.
    ScriptedInput input{world};
    TapCounter* near_ = nullptr;
    TapCounter* far_ = nullptr;
};

TEST_F(TapTest, APressTapsTheNearestVolumeOnlyOnce) {
    // The centre of the 1080 by 1920 screen, which looks straight down the axis through both
    // spheres.
    input.Press({540, 960});
    EXPECT_EQ(near_->taps, 1);
    EXPECT_EQ(far_->taps, 0);
    input.Frames(3).Release();
    EXPECT_EQ(near_->taps, 1); // holding and releasing are not more taps

    input.Tap({20, 20}); // far off the axis: nothing there
    EXPECT_EQ(near_->taps + far_->taps, 1);

    // An inactive object no longer blocks the tap, so the far sphere gets it.
    near_->gameObject().SetActive(false);
    input.Tap({540, 960});
    EXPECT_EQ(far_->taps, 1);
}

TEST_F(TapTest, APressOnTheInterfaceNeverReachesTheWorld) {
    auto* root = world.CreateObject("Canvas");
    root->AddComponent<Canvas>();
    auto* panel = world.CreateObject("panel", root);
    // Stretched over the whole canvas, so the centre point is covered.
    panel->AddComponent<RectTransform>()->SetStretch();
    panel->AddComponent<Image>();
    input.Tap({540, 960});
    EXPECT_EQ(near_->taps, 0);
    // The same tap now gets through, which shows that the panel was what stopped it.
    panel->SetActive(false);
    input.Tap({540, 960});
    EXPECT_EQ(near_->taps, 1);
}

// A generous target takes a press a fingertip off its edge; a plain one
// does not, and past the fingertip nothing is taken.
TEST_F(TapTest, AGenerousTargetTakesANearMissWithinAFingertip) {
    // The near sphere (radius 0.5 at 5 units) shows about 180 px across at
    // 1080 x 1920; the fingertip reaches 65 px past that on a 1080 px wide screen.
    far_->gameObject().SetActive(false);
    const auto screen_radius = [&] {
        const Camera* cam = Camera::Current();
        const Vec3 centre = cam->WorldToScreenPoint({0, 0, -5});
        const Vec3 edge = cam->WorldToScreenPoint({0.5f, 0, -5});
        return std::abs(edge.x - centre.x);
    };
    const float r = screen_radius();
    const float tip = TapSystem::kFingertip * 1080.0f;
    const struct {
        bool generous;
        float off; // px right of the sphere's edge
        int taps;
    } cases[] = {
        {false, 0.3f * tip, 0},
        {true, 0.3f * tip, 1},
        {true, 0.95f * tip, 1},
        {true, 1.3f * tip, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.generous << " " << c.off);
        near_->gameObject().GetComponent<Collider>()->SetGenerousTap(c.generous);
        near_->taps = 0;
        input.Tap({540.0f + r + c.off, 960.0f});
        EXPECT_EQ(near_->taps, c.taps);
    }
}

} // namespace
