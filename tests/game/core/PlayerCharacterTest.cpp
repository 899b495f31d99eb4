/*
 * Checks the hero's behaviour in a small scene: running, steering, jumping, taking tackles, dying
 * and pulling a surprised face. Tests set the level and start position first, call Build, and then
 * tune the hero, since Build is what creates him. Frames are a fixed 0.02 s, which lets positions
 * and timers be compared with values worked out by hand. Events reach him either by direct calls
 * such as TackleTry and Kill or through the physics of a moving car. Tests that go through several
 * cases in fresh scenes destroy every object and step a frame before building again.
 */
#include "game/core/PlayerCharacter.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/HeroScene.h"
#include "game/core/TheCamera.h"
#include "game/opponents/PoliceCar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace math = engine::math;

// Steer undoes the mapping of the controls, where an eighth of the width from the centre is full
// deflection: an input of 0.5 gives (0.5 + 0.0625) * 1080 = 607.5 pixels. Its y of 100 lies in the
// steering zone at the bottom of the screen.
class PlayerCharacterTest : public testing::HeroScene {
protected:
    // Holds a finger in the steering zone at the screen x that gives `a`.
    void Steer(float a) { in.Press({(0.5f + a / 8.0f) * 1080.0f, 100.0f}); }

    // Counts how often the body's animator was given a trigger, so a test can tell one fall from
    // two.
    int Triggered(const std::string& name) const { return body_animator->TriggerCount(name); }
};

TEST_F(PlayerCharacterTest, RunsTowardSmallerZAtHisSpeed) {
    Build();
    Frames(50); // one second
    // He starts at the origin and 50 frames of 0.02 s make one second, so z is minus his speed.
    EXPECT_NEAR(HeroPosition().z, -PlayerCharacter::kMoveSpeed, 1e-3f);
    EXPECT_EQ(HeroPosition().x, 0.0f);
    EXPECT_NEAR(hero->GetDistance(), PlayerCharacter::kMoveSpeed, 1e-3f);
    // Without steering he faces straight down the course.
    EXPECT_NEAR(glm::dot(hero->transform().forward(), Vec3(0, 0, -1)), 1.0f, 1e-4f);
}

// One long hold of the finger. The result is a range because he moves in whole steps and may pass
// the limit by up to one of them.
struct SteerCase {
    const char* what;
    CameraAngle angle;
    float start_x;
    float a;        // steering input, screen right positive
    float final_lo; // where he ends up after a long hold
    float final_hi;
};

TEST_F(PlayerCharacterTest, SteeringStopsShortOfTheCorridorEdge) {
    // The table's steps are for move_radius 4 and side_speed 2, set below:
    // each frame moves a * 0.04.
    const SteerCase cases[] = {
        {"full right from 3.2 is refused", CameraAngle::Front, 3.2f, 1.0f, 3.2f, 3.2f},
        {"half right stops at 3.5", CameraAngle::Front, 0.0f, 0.5f, 3.5f, 3.5f + 0.02f},
        {"full left stops at -3", CameraAngle::Front, 0.0f, -1.0f, -3.0f - 0.04f, -3.0f},
        {"full right stops at 3", CameraAngle::Front, 0.0f, 1.0f, 3.0f, 3.0f + 0.04f},
        {"behind: screen right goes to -x", CameraAngle::Behind, 0.0f, 1.0f, -3.0f - 0.04f, -3.0f},
        {"behind: screen left goes to +x", CameraAngle::Behind, 0.0f, -0.5f, 3.5f, 3.5f + 0.02f},
        {"other angles do not mirror", CameraAngle::Side, 0.0f, 1.0f, 3.0f, 3.0f + 0.04f},
    };
    // The limit depends on the input: a step is refused once x plus the steering would leave the
    // radius of 4. Full input therefore stops at 3 and half input at 3.5, and from 3.2 a full push
    // right does not move him at all.
    for (const SteerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Angle and start position have to be set before Build, which places the hero; his own
        // tuning can only follow it.
        level.camera_type = c.angle;
        hero_start = {c.start_x, 0.0f, 0.0f};
        Build();
        hero->move_radius = 4.0f;
        hero->side_speed = 2.0f;
        Steer(c.a);
        // Long enough for the slowest case: at half input a step is 0.02, so 300 frames could
        // cover 6 units, well beyond the 3.5 where he stops.
        in.Frames(300);
        EXPECT_GE(HeroPosition().x, c.final_lo - 1e-4f);
        EXPECT_LE(HeroPosition().x, c.final_hi + 1e-4f);
        in.Release();
        // Destroying while walking world.objects() relies on the list staying as it is until the
        // frame below, which does the actual removal.
        for (const auto& o : world.objects()) {
            world.Destroy(o.get());
        }
        Frames(1);
    }
}

TEST_F(PlayerCharacterTest, SteeringTurnsHimTowardWhereHeIsHeaded) {
    Build();
    Steer(1.0f);
    // He turns gradually, so he gets 1.2 s to settle on the new heading before it is compared, and
    // the same again after the release.
    in.Frames(60);
    // He looks along (back + right * 0.5), turned toward +x.
    const Vec3 expected = glm::normalize(Vec3(0.5f, 0.0f, -1.0f));
    EXPECT_NEAR(glm::dot(hero->transform().forward(), expected), 1.0f, 1e-3f);
    // His distance counts the sideways run too.
    EXPECT_GT(hero->GetDistance(), -HeroPosition().z);
    in.Release();
    in.Frames(60);
    EXPECT_NEAR(glm::dot(hero->transform().forward(), Vec3(0, 0, -1)), 1.0f, 1e-3f);
}

TEST_F(PlayerCharacterTest, HighJumpFollowsItsArcAndLands) {
    Build();
    hero->BeginHighJump();
    EXPECT_EQ(Triggered("Jump"), 1);
    // With his volume switched off, nothing can touch him in the air; it has to come back on
    // landing or he would stay out of reach.
    EXPECT_FALSE(volume->enabled());
    // y = sin(t * 0.6 pi) * 5 while airborne.
    struct Sample {
        int frame;
        float y;
    };
    int done = 0;
    // Time is the frame number times 0.02. Frame 25 is 0.5 s, so y = sin(0.3 pi) * 5 = 4.0451, and
    // frame 83 is the last one before the arc returns to the ground.
    for (const Sample s : {Sample{25, 4.0451f}, Sample{42, 4.9998f}, Sample{50, 4.7553f},
                           Sample{80, 0.6267f}, Sample{83, 0.0628f}}) {
        // Sample frames count from the take-off, so only the difference to the previous sample is
        // stepped: 25, then 17, 8, 30 and 3.
        Frames(s.frame - done);
        done = s.frame;
        SCOPED_TRACE(s.frame);
        EXPECT_NEAR(HeroPosition().y, s.y, 1e-3f);
    }
    // Landed at 5/3 s (frame 84): on the ground, reachable again.
    EXPECT_TRUE(hero->is_jumping);
    Frames(1);
    EXPECT_FALSE(hero->is_jumping);
    // Exactly zero, because landing puts him on the ground. The bare formula at 1.68 s would give
    // about -0.126 and leave him below the street.
    EXPECT_EQ(HeroPosition().y, 0.0f);
    EXPECT_TRUE(volume->enabled());
    // He ran on all the while.
    EXPECT_NEAR(HeroPosition().z, -84 * kDt * PlayerCharacter::kMoveSpeed, 1e-3f);
}

TEST_F(PlayerCharacterTest, DistanceIncludesTheJumpHeight) {
    Build();
    hero->BeginHighJump();
    Frames(42);
    const Vec3 p = HeroPosition();
    EXPECT_NEAR(hero->GetDistance(), std::hypot(p.y, p.z), 1e-4f);
    // By then he has run only 42 * 0.08 = 3.36 units along z, so a distance above 4.9 is possible
    // only with the height counted in.
    EXPECT_GT(hero->GetDistance(), 4.9f);
}

// He dies on the tackle that brings the count up to life, not on the one after it.
struct TackleCase {
    int life;
    int tackles;
    bool dead;
};

TEST_F(PlayerCharacterTest, TacklesCountAgainstLife) {
    for (const TackleCase c :
         {TackleCase{3, 2, false}, TackleCase{3, 3, true}, TackleCase{5, 4, false},
          TackleCase{5, 5, true}, TackleCase{1, 1, true}}) {
        SCOPED_TRACE(::testing::Message() << "life " << c.life << ", tackles " << c.tackles);
        Build();
        // The counter belongs to the fixture and survives the rebuild, so it must be cleared for
        // each case.
        cash_bursts = 0;
        hero->life = c.life;
        for (int i = 0; i < c.tackles; ++i) {
            hero->TackleTry();
        }
        EXPECT_EQ(hero->tackle_count, c.tackles);
        EXPECT_EQ(hero->IsDead(), c.dead);
        EXPECT_EQ(cash_bursts, c.tackles); // one burst of cash per tackle
        // A dead hero takes no more tackles.
        hero->TackleTry();
        // With life 3 and 2 tackles, the extra one still counts and makes 3; with 3 tackles he is
        // already dead and the count stays at 3.
        EXPECT_EQ(hero->tackle_count, c.dead ? c.tackles : c.tackles + 1);
        for (const auto& o : world.objects()) {
            world.Destroy(o.get());
        }
        Frames(1);
    }
}

TEST_F(PlayerCharacterTest, TacklesDuringAJumpAreIgnored) {
    Build();
    hero->BeginHighJump();
    // Ten frames are 0.2 s into a jump of about 1.67 s, so all five tackles fall while he is in
    // the air.
    Frames(10);
    for (int i = 0; i < 5; ++i) {
        hero->TackleTry();
    }
    EXPECT_EQ(hero->tackle_count, 0);
    EXPECT_EQ(cash_bursts, 0);
    EXPECT_FALSE(hero->IsDead());
}

TEST_F(PlayerCharacterTest, DeathStopsHimAndShakesTheCamera) {
    Build();
    // The rig is added after Build and never handed to the hero, so Kill has to find the camera by
    // itself.
    engine::GameObject* rig = world.CreateObject("Rig");
    auto* camera = rig->AddComponent<TheCamera>();
    Frames(5);
    hero->Kill();
    EXPECT_TRUE(hero->IsDead());
    EXPECT_EQ(Triggered("Fall"), 1);
    // Intensity and timer are compared exactly because no frame has passed since Kill that could
    // have run the shake down.
    EXPECT_EQ(camera->shake_intensity, 2.0f);
    EXPECT_EQ(camera->shake_timer, 0.5f);
    EXPECT_EQ(services.haptics.Count(engine::HapticKind::Failure), 1u);
    const Vec3 where = HeroPosition();
    Frames(20);
    // An exact comparison: after death neither the running nor anything else may shift him, even
    // slightly.
    EXPECT_EQ(HeroPosition(), where);
    // A second kill changes nothing.
    hero->Kill();
    EXPECT_EQ(Triggered("Fall"), 1);
    EXPECT_EQ(services.haptics.Count(engine::HapticKind::Failure), 1u);
}

TEST_F(PlayerCharacterTest, JetViewMakesHimUntouchableButHeRunsOn) {
    // Passing true adds the run controller, which the test needs in order to change the state;
    // most tests here do without one.
    Build(true);
    Frames(1);
    game->SetState(GameState::JetView);
    hero->TackleTry();
    hero->Kill();
    EXPECT_EQ(hero->tackle_count, 0);
    EXPECT_FALSE(hero->IsDead());
    // He does not steer meanwhile, but keeps running.
    const float z = HeroPosition().z;
    Steer(1.0f);
    in.Frames(10);
    // The finger is held at full right, so an x of exactly zero shows that the input was ignored
    // and not merely damped.
    EXPECT_EQ(HeroPosition().x, 0.0f);
    EXPECT_LT(HeroPosition().z, z);
}

TEST_F(PlayerCharacterTest, PauseFreezesHim) {
    Build(true);
    Frames(1);
    game->paused = true;
    const Vec3 where = HeroPosition();
    Steer(1.0f);
    in.Frames(10);
    // Compares the whole position, so both the run along z and the steering along x must have
    // stopped.
    EXPECT_EQ(HeroPosition(), where);
}

TEST_F(PlayerCharacterTest, OnlyALivePoliceCarKillsOnContact) {
    Build();
    struct Case {
        const char* what;
        const char* tag;
        bool car_on_parent;
        bool exploded;
        bool kills;
    };
    // Both conditions are needed: the touching object must carry the "Car" tag, and a police car
    // that has not exploded must be found on it or on its parent.
    for (const Case c : {Case{"car", "Car", false, false, true},
                         Case{"car body under the car", "Car", true, false, true},
                         Case{"wrecked car", "Car", false, true, false},
                         Case{"untagged car", "Untagged", false, false, false}}) {
        SCOPED_TRACE(c.what);
        // One hero serves all the cases, so a death in the previous one has to be undone first.
        hero->death = false;
        GameObject* car = world.CreateObject("PoliceCar");
        GameObject* touching = car;
        if (c.car_on_parent) {
            touching = world.CreateObject("Body", car);
        }
        touching->SetTag(c.tag);
        car->AddComponent<PoliceCar>()->exploded = c.exploded;
        // Calls the contact handler directly, so these cases test its decision alone, without
        // colliders or movement.
        hero->OnTriggerEnter(*touching);
        EXPECT_EQ(hero->IsDead(), c.kills);
        world.Destroy(car);
        Frames(1);
    }
    // Something tagged "Car" that is no police car does nothing.
    hero->death = false;
    GameObject* prop = world.CreateObject("Prop");
    prop->SetTag("Car");
    hero->OnTriggerEnter(*prop);
    EXPECT_FALSE(hero->IsDead());
}

TEST_F(PlayerCharacterTest, ACarDrivingIntoHisVolumeKillsHimUnlessHeIsInTheAir) {
    for (const bool jumping : {false, true}) {
        SCOPED_TRACE(jumping ? "jumping" : "on the ground");
        Build();
        GameObject* car = world.CreateObject("PoliceCar");
        car->SetTag("Car");
        // The car starts 6 units behind him and gains 16 - 4 = 12 units a second, or 0.24 a frame.
        // Thirty frames make up 7.2 units, enough to go right past him.
        car->transform().SetPosition({0.0f, 0.5f, 6.0f});
        car->AddComponent<engine::BoxCollider>(Vec3(1.6f, 1.0f, 3.0f));
        // Kinematic, because the test moves the car itself through its transform.
        car->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        car->AddComponent<PoliceCar>();
        if (jumping) {
            // The pass takes 0.6 s and the jump about 1.67 s, so he is in the air for all of it.
            hero->BeginHighJump();
        }
        // The car comes up at 16 units a second, four times his pace, and passes him.
        for (int i = 0; i < 30; ++i) {
            car->transform().Translate({0.0f, 0.0f, -16.0f * kDt});
            Frames(1);
        }
        EXPECT_LT(car->transform().position().z, HeroPosition().z);
        EXPECT_EQ(hero->IsDead(), !jumping);
        for (const auto& o : world.objects()) {
            world.Destroy(o.get());
        }
        Frames(1);
    }
}

TEST_F(PlayerCharacterTest, SurprisedFaceLingersHalfASecondAfterOfficersLeave) {
    Build();
    Frames(1);
    EXPECT_TRUE(grin->activeSelf());
    EXPECT_FALSE(gasp->activeSelf());

    // An officer just outside 4 units does not scare him; a dead one never does.
    Police* far = AddOfficer(HeroPosition() + Vec3(4.05f, 0.0f, 0.0f));
    Police* dead = AddOfficer(HeroPosition() + Vec3(0.5f, 0.0f, 0.0f));
    // Set before the next frame, so this officer, though only half a unit away, is never seen
    // alive.
    dead->death = true;
    Frames(1);
    EXPECT_TRUE(grin->activeSelf());

    // Close in: the gasp shows.
    far->transform().SetPosition(HeroPosition() + Vec3(3.9f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_FALSE(grin->activeSelf());
    EXPECT_TRUE(gasp->activeSelf());

    // A scare sets the timer to -0.5 and the same frame already adds its 0.02, leaving -0.48. The
    // gasp holds while the timer is below zero.
    EXPECT_NEAR(hero->surprise_timer, -0.5f + kDt, 1e-6f);

    // He leaves; the face holds until half a second from the last scare has run.
    far->transform().SetPosition({50.0f, 0.0f, 0.0f});
    // 23 frames bring it to -0.02, still surprised; two more bring it to 0.02. Skipping the frame
    // at zero keeps rounding from deciding the result.
    Frames(23);
    EXPECT_TRUE(gasp->activeSelf());
    Frames(2);
    EXPECT_TRUE(grin->activeSelf());
    EXPECT_FALSE(gasp->activeSelf());
}

TEST_F(PlayerCharacterTest, TheLastHeroCreatedIsTheOneEveryoneSees) {
    Build();
    EXPECT_EQ(PlayerCharacter::Get(), hero);
    GameObject* scooter = world.CreateObject("Scooter");
    // The position is set before the component is added, because the component records its
    // start_pos at that moment.
    scooter->transform().SetPosition({1.0f, 0.0f, -3.0f});
    auto* vehicle = scooter->AddComponent<PlayerCharacter>();
    EXPECT_EQ(PlayerCharacter::Get(), vehicle);
    EXPECT_EQ(vehicle->start_pos, Vec3(1.0f, 0.0f, -3.0f));
    hero->gameObject().SetActive(false);
    Frames(10);
    // Measured from the vehicle's own start at z = -3, not from the origin or the first hero: 10 *
    // 0.02 * 4 = 0.8.
    EXPECT_NEAR(vehicle->GetDistance(), 10 * kDt * PlayerCharacter::kMoveSpeed, 1e-4f);
}

TEST_F(PlayerCharacterTest, CreationSetsUpHeadsAndAnimationSpeed) {
    // Builds its own hero instead of calling Build, because the heads and the girl must begin in
    // the wrong state for the setup to correct.
    world.Build([&] {
        GameObject* root = world.CreateObject("Hero");
        GameObject* body = world.CreateObject("Body", root);
        body_animator = body->AddComponent<engine::Animator>();
        GameObject* girl = world.CreateObject("Girl", root);
        auto* girl_animator = girl->AddComponent<engine::Animator>();
        girl->SetActive(false);
        grin = world.CreateObject("GrindHead", body);
        grin->SetActive(false);
        gasp = world.CreateObject("SurpriseHead", body);
        hero = root->AddComponent<PlayerCharacter>();
        // Set after AddComponent and still honoured, so the setup that reads these fields runs
        // when the Build callback is over.
        hero->anim_speed = 1.5f;
        hero->volley_girl = girl_animator->WeakAs(girl_animator);
        hero->grind_head = grin->weak();
        hero->surprise_head = gasp->weak();
    });
    // The girl carries an Animator under the same root, so this also shows that the hero picked
    // the body's and not hers.
    EXPECT_EQ(hero->animator, body_animator);
    EXPECT_EQ(body_animator->speed(), 1.5f);
    EXPECT_TRUE(hero->volley_girl->gameObject().activeSelf());
    EXPECT_TRUE(grin->activeSelf());
    EXPECT_FALSE(gasp->activeSelf());
}

} // namespace
} // namespace game
