#include "tests/game/abilities/AbilityScene.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Image.h"
#include "game/abilities/AimCross.h"
#include "game/abilities/TargetCross.h"
#include "game/core/PlayerControls.h"

namespace game::testing {
namespace {

using engine::Vec3;

// The markers with a camera behind and above the hero, looking down the run,
// and controls whose aiming the test sets by hand.
class MarkersTest : public AbilityScene {
protected:
    static constexpr Vec3 kCamera{0.0f, 5.0f, 10.0f};
    static constexpr Vec3 kAimRest{0.0f, 3.0f, -5.0f};
    static constexpr Vec3 kTargetRest{0.0f, 4.0f, -6.0f};

    void SetUp() override {
        AbilityScene::SetUp();
        Catalogue(AbilityType::Tnt, true, 4.0f);
        Build();
        world.Build([&] {
            GameObject* cam = world.CreateObject("Camera");
            cam->SetTag(engine::Camera::kMainCameraTag);
            cam->transform().SetPosition(kCamera);
            cam->transform().SetRotation(engine::math::LookRotation(Vec3(0.0f, -0.3f, -1.0f)));
            cam->AddComponent<engine::Camera>();
            controls = world.CreateObject("Controls")->AddComponent<PlayerControls>();
            controls->SetEnabled(false); // the test aims by hand

            GameObject* a = world.CreateObject("AimCross");
            a->transform().SetPosition(kAimRest);
            world.CreateObject("Sprite", a)->AddComponent<engine::ShapeRenderer>();
            ring = world.CreateObject("Ring", a)->AddComponent<engine::Image>();
            aim = a->AddComponent<AimCross>();
            aim->cooldown_fill = ring;

            GameObject* t = world.CreateObject("TargetCross");
            t->transform().SetPosition(kTargetRest);
            t->transform().SetLocalScale(Vec3(2.0f));
            world.CreateObject("Sprite", t)->AddComponent<engine::ShapeRenderer>();
            target = t->AddComponent<TargetCross>();
        });
        Frames(1);
        game->paused = true; // officers hold still; the markers run regardless
        Grant(AbilityType::Tnt);
    }

    void AimAlong(const Vec3& direction) {
        controls->is_aiming = true;
        controls->aim_ray.origin = kCamera;
        controls->aim_ray.direction = glm::normalize(direction);
    }

    PlayerControls* controls = nullptr;
    AimCross* aim = nullptr;
    TargetCross* target = nullptr;
    engine::Image* ring = nullptr;
};

TEST_F(MarkersTest, TheTargetIsTheNearerOfOfficerAndOncomingCarWithTiesToTheOfficer) {
    // The hero stands at z = 0; behind him is +z.
    struct Case {
        const char* what;
        Vec3 search, officer, car;
        bool car_marked;
    };
    const Case cases[] = {
        {"car nearer and still behind", {0, 0, 0}, {0, 0, 12}, {0, 0, 10}, true},
        {"car nearer but already past", {0, 0, 0}, {0, 0, 12}, {0, 0, -10}, false},
        {"equal distances", {0, 0, 15}, {0, 0, 20}, {0, 0, 10}, false},
        {"officer outside the band", {0, 0, 0}, {4, 0, 3}, {4, 0, 6}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Police* officer = AddOfficer(c.officer);
        PoliceCar* car = AddCar(c.car);
        engine::GameObject* found =
            TargetCross::GetNearestVisibleEnemy(c.search, hero->move_radius, 20.0f);
        EXPECT_EQ(found, c.car_marked ? &car->gameObject() : &officer->gameObject());
        world.Destroy(&officer->gameObject());
        world.Destroy(&car->gameObject());
        Frames(1);
    }
    // An officer at the band's edge is never marked, even alone.
    AddOfficer(Vec3(hero->move_radius, 0.0f, 5.0f));
    EXPECT_EQ(TargetCross::GetNearestVisibleEnemy(Vec3(0.0f), hero->move_radius, 20.0f), nullptr);
}

TEST_F(MarkersTest, TheTargetCrossHangsOverTheEnemyOnlyWhileAThrowIsReady) {
    Police* officer = AddOfficer(Vec3(1.0f, 0.0f, 6.0f));
    Frames(1);
    EXPECT_FALSE(target->IsActive()) << "the dynamite is still cooling down";
    EXPECT_EQ(target->GetTarget(), &officer->gameObject());
    EXPECT_FALSE(target->visible);

    MakeReady();
    Seconds(1.0f);
    EXPECT_TRUE(target->IsActive());
    EXPECT_TRUE(target->visible);
    EXPECT_NEAR(target->render->colour.a, 1.0f, 1e-4f) << "a full fade takes half a second";
    // Over the officer as the camera sees him, a little toward the camera: the
    // robber between the camera and the officer stays in front of it.
    const Vec3 over =
        TargetCross::PointOver(officer->gameObject(), world.Find("Camera")->transform().up());
    EXPECT_GT(over.y, officer->gameObject().GetComponent<engine::Collider>()->bounds().max.y);
    const Vec3 before_him = over - glm::normalize(over - kCamera) * TargetCross::kStandOff;
    EXPECT_FLOAT_EQ(target->transform().position().z, before_him.z) << "depth is taken at once";
    // Full size at the camera, half at 20 units: here |O| is about 5.
    const float k = glm::length(over - kCamera) / 20.0f;
    const float scale_goal = 2.0f * (1.0f - k / 2.0f);
    EXPECT_NEAR(target->transform().localScale().x, std::max(scale_goal, 2.0f - 0.2f), 1e-3f)
        << "the size moves at most 0.2 a second";

    // No throw ready: it fades and goes home to its full size, officer or not.
    ui->GetAbilityButton(AbilityType::Tnt)->ResetCooldown();
    Seconds(4.0f);
    ASSERT_FALSE(target->IsActive());
    EXPECT_FALSE(target->visible);
    EXPECT_NEAR(target->render->colour.a, 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(target->transform().position() - kTargetRest), 0.0f, 1e-3f);
    EXPECT_NEAR(target->transform().localScale().x, 2.0f, 1e-3f);
}

TEST_F(MarkersTest, ATargetTwentyUnitsOffShrinksTheCrossToHalfItsSize) {
    AddOfficer(Vec3(0.0f, 0.0f, -12.0f)); // over 20 from the camera, within 20 of the hero
    MakeReady();
    Seconds(1.0f);
    ASSERT_TRUE(target->visible);
    EXPECT_NEAR(target->transform().localScale().x, 2.0f - 0.2f, 1e-3f);
    Seconds(10.0f);
    EXPECT_NEAR(target->transform().localScale().x, 1.0f, 1e-3f);
}

TEST_F(MarkersTest, TheAimCrossSitsOnThePlaneOverTheHeroAndFadesWhenTheRayMissesIt) {
    // Straight at the point above the hero's head: the plane faces the camera there.
    const Vec3 over_head = hero->transform().position() + Vec3(0.0f, 2.0f, 1.0f);
    AimAlong(over_head - kCamera);
    ui->GetAbilityButton(AbilityType::Tnt)->timer = 1.0f; // a quarter of its 4 s
    Seconds(2.0f);
    EXPECT_TRUE(aim->IsActive());
    EXPECT_TRUE(aim->visible);
    EXPECT_NEAR(aim->render->colour.a, 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(aim->transform().position() - over_head), 0.0f, 1e-3f);
    EXPECT_TRUE(ring->enabled());
    EXPECT_NEAR(ring->fillAmount(), 1.0f - (1.0f + 2.0f) / 4.0f, 0.02f);

    // Pointing away from the plane: still aiming, but nothing to show.
    AimAlong(Vec3(0.0f, 0.5f, 1.0f));
    Seconds(0.25f);
    EXPECT_FALSE(aim->visible);
    EXPECT_TRUE(ring->enabled()) << "the ring stays while aiming";
    EXPECT_NEAR(aim->render->colour.a, 0.5f, 0.03f);
    Seconds(5.0f);
    EXPECT_NEAR(glm::length(aim->transform().position() - kAimRest), 0.0f, 1e-3f);

    controls->is_aiming = false;
    Frames(1);
    EXPECT_FALSE(ring->enabled());
}

TEST_F(MarkersTest, InJetModeTheAimCrossLiesOnTheLevelPlaneTwoUp) {
    game->SetState(GameState::JetView);
    AimAlong(Vec3(3.0f, -2.0f, -12.0f));
    Seconds(6.0f);
    ASSERT_TRUE(aim->visible);
    EXPECT_NEAR(aim->transform().position().y, 2.0f, 1e-3f);
    EXPECT_NEAR(aim->transform().position().x, 4.5f, 1e-3f);
}

} // namespace
} // namespace game::testing
