/*
 * Checks the run camera rig in a scene with a running hero, from level framing through intro,
 * follow, shake, zoom and stop. BuildRig puts a Camera and TheCamera on one object, and the tests
 * then call the rig's methods, step frames and compare its offsets, timers and position with
 * worked-out values. The level's camera angle and the hero's start have to be set before BuildRig,
 * because the rig takes its framing from them. The last test needs no scene and checks the fit of
 * the field of view to the window shape.
 */
#include "game/core/TheCamera.h"

#include "engine/camera/Camera.h"
#include "game/core/HeroScene.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Quat;
using engine::Vec3;
namespace math = engine::math;

// The rig's authored framing: ahead of the hero's start, looking back at him.
const Vec3 kAuthoredOffset{0.0f, 3.0f, -6.0f};
// Positive pitch tips the view down. Level turns are multiplied on the right of this one, so they
// turn about the rig's own axes.
const Quat kAuthoredTurn = math::Euler(15.0f, 0.0f, 0.0f);

// Tests call BuildRig themselves rather than from SetUp, so that they can set the level first and
// build several rigs in turn.
class TheCameraTest : public testing::HeroScene {
protected:
    // The references are wired inside the world.Build block because tests read their effect as
    // soon as this returns, before any frame: the run effects are hidden and, with an intro, the
    // rig's camera is off.
    void BuildRig(bool with_intro = false) {
        Build();
        world.Build([&] {
            rig = world.CreateObject("Rig");
            rig->transform().SetPosition(hero_start + kAuthoredOffset);
            rig->transform().SetRotation(kAuthoredTurn);
            cam = rig->AddComponent<Camera>();
            fx = world.CreateObject("RunFX", rig);
            if (with_intro) {
                GameObject* shot = world.CreateObject("IntroShot");
                shot->transform().SetPosition(hero_start + Vec3(0.0f, 10.0f, -40.0f));
                intro = shot->AddComponent<Camera>();
                intro_animator = shot->AddComponent<engine::Animator>();
                // Three seconds matches the length of the intro that the handover test measures,
                // so the shot plays right up to the end of it.
                intro_animator->AddState("Sweep", engine::AnimationClip("Sweep", 3.0f, false));
            }
            camera = rig->AddComponent<TheCamera>();
            camera->run_fx = fx->weak();
            if (intro) {
                camera->camera_intro = intro->WeakAs(intro);
            }
        });
    }

    Vec3 RigPosition() const { return rig->transform().position(); }

    // These point at objects the world owns. Once a test destroys them they must not be used until
    // BuildRig has set them again.
    GameObject* rig = nullptr;
    GameObject* fx = nullptr;
    Camera* cam = nullptr;
    Camera* intro = nullptr;
    engine::Animator* intro_animator = nullptr;
    TheCamera* camera = nullptr;
};

// Offset is added to the authored offset, turn is in degrees on top of the authored turn, and fov
// is the final value, not a change.
struct AngleCase {
    CameraAngle angle;
    Vec3 offset;
    Vec3 turn;
    float fov;
};

TEST_F(TheCameraTest, TheLevelAngleShiftsAndTurnsTheAuthoredFraming) {
    // For Front2 the offset becomes (0, 3, -6) + (0.2, 0.5, -3) = (0.2, 3.5, -9), which from a
    // hero at (1, 0, 20) puts the rig at (1.2, 3.5, 11).
    const AngleCase cases[] = {
        {CameraAngle::Front, {0, 0, 0}, {0, 0, 0}, 60.0f},
        {CameraAngle::Front2, {0.2f, 0.5f, -3}, {-5, -1, 0}, 55.0f},
        {CameraAngle::Front3, {0, 1, -2}, {0, 0, 0}, 70.0f},
        {CameraAngle::TopDown, {0, 1.5f, -2}, {5, 0, 0}, 60.0f},
        {CameraAngle::TopDown2, {0, 3, -3}, {10, 0, 0}, 60.0f},
        {CameraAngle::Side, {1, 2, -1}, {15, -5, 0}, 60.0f},
        {CameraAngle::Behind, {2, 8, 30}, {40, 190, 0}, 60.0f},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.angle));
        level.camera_type = c.angle;
        hero_start = {1.0f, 0.0f, 20.0f};
        BuildRig();
        Frames(1);
        const Vec3 expected = hero_start + kAuthoredOffset + c.offset;
        EXPECT_LT(math::Distance(RigPosition(), expected), 1e-4f);
        EXPECT_LT(math::Angle(rig->transform().rotation(), kAuthoredTurn * math::Euler(c.turn)),
                  0.01f);
        EXPECT_EQ(cam->field_of_view, c.fov);
        EXPECT_LT(math::Distance(camera->start_offset, kAuthoredOffset), 1e-4f);
        EXPECT_LT(math::Distance(camera->target_offset, kAuthoredOffset + c.offset), 1e-4f);
        // The rig begins at its target, so a level does not open with a glide from the authored
        // framing.
        EXPECT_EQ(camera->current_offset, camera->target_offset);
        // Objects are destroyed while the list is being walked, which relies on the list staying
        // intact meanwhile. The frame after it lets the world finish before the next rig is built.
        for (const auto& o : world.objects()) {
            world.Destroy(o.get());
        }
        Frames(1);
    }
}

// The offset becomes (2, 11, 24). As the rig is turned nearly right round, its authored pitch of
// 15 works against the added 40, leaving a view of about 25 degrees down.
TEST_F(TheCameraTest, BehindLooksAlongTheRunFromBehindTheHero) {
    level.camera_type = CameraAngle::Behind;
    BuildRig();
    Frames(1);
    EXPECT_GT(RigPosition().z, HeroPosition().z);   // behind him
    EXPECT_LT(rig->transform().forward().z, -0.8f); // looking toward -z
    EXPECT_LT(rig->transform().forward().y, 0.0f);  // and down at him
}

TEST_F(TheCameraTest, NothingMovesUntilTheRunStartsTheRig) {
    BuildRig();
    Frames(30);
    EXPECT_EQ(RigPosition(), hero_start + kAuthoredOffset);
    // True here although the rig has no intro camera: it tells that gameplay has not begun, not
    // that a shot is playing.
    EXPECT_TRUE(camera->IsCameraIntro());
    camera->StartGameCamera();
    EXPECT_FALSE(camera->IsCameraIntro());
    Frames(30);
    EXPECT_LT(RigPosition().z, hero_start.z + kAuthoredOffset.z - 1.0f);
}

TEST_F(TheCameraTest, FollowsTheHeroButNotHisJump) {
    BuildRig();
    Frames(1);
    camera->StartGameCamera();
    Frames(100);
    // Running at a steady speed the smoothing trails a little; stopped, it settles.
    EXPECT_NEAR(RigPosition().z, HeroPosition().z + kAuthoredOffset.z, 1.0f);
    // A dead hero stops running, which gives the smoothing a fixed point to converge on and allows
    // the tight tolerance below.
    hero->death = true;
    Frames(100);
    EXPECT_LT(math::Distance(RigPosition(), HeroPosition() + kAuthoredOffset), 1e-3f);
    hero->death = false;
    hero->BeginHighJump();
    // The height is checked on each frame of the jump, since a rise and fall back would not show
    // at the end.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        ASSERT_NEAR(RigPosition().y, kAuthoredOffset.y, 1e-3f);
    }
}

TEST_F(TheCameraTest, AVehicleBonusPullsTheFramingBackAndUpAtTwoUnitsPerSecond) {
    BuildRig();
    Frames(1);
    camera->StartGameCamera();
    hero->cam_offset_bonus_z = 3.0f;
    hero->cam_offset_bonus_y = 4.0f;
    Frames(25); // half a second: one unit of the five
    // The z bonus is subtracted and the y bonus added, so the change is (0, 4, -3), 5 units long.
    // At 2 units a second 1 is covered after 25 frames, and the next 100 frames cover just the
    // remaining 4.
    const Vec3 goal = kAuthoredOffset + Vec3(0.0f, 4.0f, -3.0f);
    EXPECT_NEAR(math::Distance(camera->current_offset, goal), 4.0f, 1e-3f);
    Frames(100);
    EXPECT_LT(math::Distance(camera->current_offset, goal), 1e-4f);
}

TEST_F(TheCameraTest, WithoutAnIntroCameraTheIntroGoesStraightToPlay) {
    BuildRig();
    EXPECT_TRUE(fx->activeSelf() == false);
    // No frame is stepped after this call, so the switch to play has to happen within it.
    camera->StartIntroCamera();
    EXPECT_FALSE(camera->IsCameraIntro());
    EXPECT_TRUE(cam->enabled());
    EXPECT_TRUE(fx->activeSelf());
}

TEST_F(TheCameraTest, TheIntroShotRunsThreeSecondsThenHandsOver) {
    BuildRig(true);
    // Waiting on its first frame: the intro camera shows, the rig's is off.
    EXPECT_FALSE(cam->enabled());
    EXPECT_TRUE(intro->enabled());
    EXPECT_EQ(camera->intro_animator, intro_animator);
    EXPECT_FALSE(intro_animator->enabled());
    // The animator is off while the shot waits, so these frames must not advance it; otherwise the
    // shot would start part of the way in.
    for (int i = 0; i < 10; ++i) {
        world.Step(0.03125f);
    }
    EXPECT_EQ(intro_animator->stateTime(), 0.0f);

    camera->StartIntroCamera();
    EXPECT_TRUE(intro_animator->enabled());
    EXPECT_EQ(intro_animator->stateTime(), 0.0f);
    // 1/32 s frames add up exactly: 96 of them are 3 s, not yet more.
    for (int i = 0; i < 96; ++i) {
        world.Step(0.03125f);
    }
    EXPECT_TRUE(camera->IsCameraIntro());
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_NEAR(intro_animator->stateTime(), 3.0f, 1e-4f); // the shot played along
    camera->StartIntroCamera();                            // a second start changes nothing
    EXPECT_EQ(camera->timer, 3.0f);
    EXPECT_NEAR(intro_animator->stateTime(), 3.0f, 1e-4f);

    // Frame 97 brings the timer to 3.03125, the first value past 3, and the handover comes in that
    // same frame.
    world.Step(0.03125f);
    EXPECT_FALSE(camera->IsCameraIntro());
    EXPECT_TRUE(cam->enabled());
    EXPECT_FALSE(intro->enabled());
    EXPECT_TRUE(fx->activeSelf());
}

TEST_F(TheCameraTest, TheGameplayViewPicksUpAtTheDepthTheIntroEnded) {
    BuildRig(true);
    Frames(1);
    camera->StartIntroCamera();
    Frames(10);
    intro->transform().SetPosition({5.0f, 7.0f, -25.0f});
    const Vec3 before = RigPosition();
    camera->StartGameCamera();
    // Depth alone is taken from the intro camera; x and y stay the rig's own. It is read before a
    // frame is stepped, as following would move the rig.
    EXPECT_EQ(RigPosition(), Vec3(before.x, before.y, -25.0f));
}

TEST_F(TheCameraTest, ALevelWithoutIntroNeverShowsTheIntroCamera) {
    BuildRig(true);
    camera->StartGameCamera();
    EXPECT_FALSE(camera->IsCameraIntro());
    EXPECT_TRUE(cam->enabled());
    EXPECT_FALSE(intro->enabled());
    // The intro never ran, so the rig keeps its own depth.
    EXPECT_EQ(RigPosition(), hero_start + kAuthoredOffset);
}

// The last two fields are the state expected straight after the second shake is asked for.
struct ShakeCase {
    const char* what;
    float first_intensity, first_duration;
    int frames_between;
    float second_intensity, second_duration;
    float timer_after, intensity_after;
};

TEST_F(TheCameraTest, AWeakerShakeNeverCutsAStrongerOneShort) {
    // Ten frames are 0.2 s, so an ignored second shake leaves 1 - 0.2 = 0.8 or 0.5 - 0.2 = 0.3 on
    // the timer. In the last row 60 frames outlast the first shake, and its leftover intensity of
    // 4 must not block the weaker one.
    const ShakeCase cases[] = {
        {"weaker during stronger is ignored", 4, 1, 10, 2, 0.5f, 0.8f, 4},
        {"stronger replaces weaker", 2, 0.5f, 10, 4, 1, 1.0f, 4},
        {"equal during a running one is ignored", 2, 0.5f, 10, 2, 1, 0.3f, 2},
        {"anything after the end starts", 4, 1, 60, 2, 0.5f, 0.5f, 2},
    };
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        BuildRig();
        Frames(1);
        camera->StartGameCamera();
        camera->Shake(c.first_intensity, c.first_duration);
        Frames(c.frames_between);
        camera->Shake(c.second_intensity, c.second_duration);
        EXPECT_NEAR(camera->shake_timer, c.timer_after, 1e-4f);
        EXPECT_EQ(camera->shake_intensity, c.intensity_after);
        for (const auto& o : world.objects()) {
            world.Destroy(o.get());
        }
        Frames(1);
    }
}

TEST_F(TheCameraTest, AShakeDisplacesTheSettledRigAndDiesAway) {
    BuildRig();
    Frames(1);
    camera->StartGameCamera();
    hero->death = true; // he stands still, so the rig settles
    Frames(200);
    const Vec3 settled = RigPosition();
    camera->Shake(2.0f, 0.5f);
    Frames(1);
    // The timer is counted down before it is used, so the first shaken frame is at 0.48 s, not
    // 0.5. The swing is at most 0.02 * 2 = 0.04 units on x and y, with none in depth.
    const float t = 0.5f - kDt;
    constexpr float pi = std::numbers::pi_v<float>;
    const Vec3 expected =
        settled + Vec3(std::cos(t * pi * 8.0f), std::sin(t * pi * 7.0f), 0.0f) * 0.02f * 2.0f;
    EXPECT_LT(math::Distance(RigPosition(), expected), 1e-5f);
    Frames(60);
    EXPECT_LE(camera->shake_timer, 0.0f);
    EXPECT_EQ(camera->shake_intensity, 2.0f); // kept after the end
    EXPECT_LT(math::Distance(RigPosition(), settled), 1e-3f);
}

TEST_F(TheCameraTest, AStoppedRigStaysAndRefusesShakes) {
    BuildRig();
    Frames(1);
    camera->StartGameCamera();
    Frames(10);
    camera->Stop();
    const Vec3 frozen = RigPosition();
    camera->Shake(4.0f, 1.0f);
    EXPECT_EQ(camera->shake_timer, 0.0f);
    Frames(50);
    EXPECT_EQ(RigPosition(), frozen);
    // Taking the authored offset from the frozen position gives the spot the rig still frames; the
    // hero is more than 3 units beyond it.
    EXPECT_LT(HeroPosition().z, frozen.z - kAuthoredOffset.z - 3.0f); // he ran on
}

TEST_F(TheCameraTest, ZoomInGlidesToACloserCentredFramingExceptFromBehind) {
    for (const CameraAngle angle : {CameraAngle::Front2, CameraAngle::Behind}) {
        SCOPED_TRACE(static_cast<int>(angle));
        level.camera_type = angle;
        BuildRig();
        Frames(1);
        camera->StartGameCamera();
        const Vec3 target = camera->target_offset;
        const Quat angle_before = camera->target_angle;
        camera->ZoomIn();
        if (angle == CameraAngle::Behind) {
            EXPECT_EQ(camera->target_offset, target);
            EXPECT_EQ(camera->target_angle, angle_before);
        } else {
            // From the authored (0, 3, -6): (0, 2.1, -8.2), looking down 10 degrees.
            EXPECT_LT(math::Distance(camera->target_offset, Vec3(0.0f, 2.1f, -8.2f)), 1e-4f);
            EXPECT_LT(math::Angle(camera->target_angle, math::Euler(10.0f, 0.0f, 0.0f)), 1e-3f);
            // For Front2 the way is from (0.2, 3.5, -9) to (0, 2.1, -8.2), about 1.62 units. Ten
            // frames at 2 units a second cover 0.4 of it, so the glide is still under way when
            // measured.
            const float gap = math::Distance(camera->current_offset, camera->target_offset);
            Frames(10);
            EXPECT_NEAR(math::Distance(camera->current_offset, camera->target_offset),
                        gap - 10 * 2.0f * kDt, 1e-4f);
        }
        for (const auto& o : world.objects()) {
            world.Destroy(o.get());
        }
        Frames(1);
    }
}

TEST_F(TheCameraTest, ScreenRaysGoThroughTheRigCameraWhenThereIsOne) {
    GameObject* main = world.CreateObject("Main");
    main->SetTag(Camera::kMainCameraTag);
    Camera* main_camera = main->AddComponent<Camera>();
    // With no rig in the world the camera tagged as main is returned; once a rig exists it wins
    // although the main camera is still there.
    EXPECT_EQ(TheCamera::GetCurrentCamera(), main_camera);
    BuildRig();
    EXPECT_EQ(TheCamera::GetCurrentCamera(), cam);
    EXPECT_EQ(TheCamera::GetCamera(), cam);
    // Lent to the jet, the rig's look is one and the same profile.
    EXPECT_EQ(camera->GetPostProcess(), cam->post_process);
}

// The phone's portrait shape keeps the framed view; a wider window narrows it,
// more the wider it is, never past the narrowest fit, and a tall window is
// left alone.
TEST(TheCameraFit, AWiderWindowNarrowsTheViewSoTheHeroStillReads) {
    const float portrait = 60.0f;
    EXPECT_FLOAT_EQ(TheCamera::FitFieldOfView(portrait, 9.0f / 16.0f), portrait);
    EXPECT_FLOAT_EQ(TheCamera::FitFieldOfView(portrait, 0.3f), portrait); // very tall
    // The visible extent goes with the tangent of half the angle, not with the angle, so the
    // narrowest fit is a share of tangents.
    const auto share = [&](float fov) {
        return std::tan(glm::radians(fov) / 2.0f) / std::tan(glm::radians(portrait) / 2.0f);
    };
    float last = portrait;
    // Aspects rise, so comparing with the last result shows the view never widens again. Equal
    // results are allowed because the widest windows may all rest on the limit.
    for (const float aspect : {0.75f, 1.0f, 16.0f / 9.0f, 3.0f, 20.0f}) {
        SCOPED_TRACE(aspect);
        const float fov = TheCamera::FitFieldOfView(portrait, aspect);
        EXPECT_LE(fov, last);
        EXPECT_GE(share(fov), TheCamera::kNarrowestFit - 1e-5f);
        last = fov;
    }
    EXPECT_LT(TheCamera::FitFieldOfView(portrait, 16.0f / 9.0f), portrait * 0.85f);
    EXPECT_NEAR(share(last), TheCamera::kNarrowestFit, 1e-5f);
}

} // namespace
} // namespace game
