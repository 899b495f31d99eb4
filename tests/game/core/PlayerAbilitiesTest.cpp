/*
 * Drives the hero's abilities through the three ways they start: an aimed throw, a button click
 * and a direct DoAbility call, plus grants made through the game object. Most throw tests fill the
 * catalogue, build the scene, run a frame, grant buttons and make them ready before acting,
 * because an aimed shot picks among catalogue entries whose buttons have cooled down. Throws leave
 * the hand only after a wind-up, so the tests step time to just before or after a release and then
 * inspect what was spawned.
 */
#include "tests/game/abilities/AbilityScene.h"

#include "engine/physics/Collider.h"
#include "game/abilities/Barrel.h"
#include "game/abilities/TNT.h"

#include <cmath>

namespace game::testing {
namespace {

using engine::Vec3;

class PlayerAbilitiesTest : public AbilityScene {
protected:
    // An aim ray as the controls make one: from the camera, forward and a little down.
    static engine::math::Ray Aim(const Vec3& direction) {
        engine::math::Ray r;
        r.origin = Vec3(0.0f, 5.0f, 8.0f);
        // The direction must not be zero, because normalizing divides by its length.
        r.direction = glm::normalize(direction);
        return r;
    }

    // Gives null both when there is no such object and when there are several, so one ASSERT_NE in
    // the caller also proves that exactly one stick exists.
    TNT* OnlyStick(const std::string& name = "Tnt") {
        const auto made = Made(name);
        return made.size() == 1 ? made[0]->GetComponent<TNT>() : nullptr;
    }
};

TEST_F(PlayerAbilitiesTest,
       AimedShotFiresTheEarliestReadyCatalogueEntryAndRestartsOnlyItsCooldown) {
    // The bomb stands first in the catalogue but is not marked for aiming, so the first shot must
    // pass over it although its button is ready.
    Catalogue(AbilityType::Bomb, false);
    Catalogue(AbilityType::Donut, true);
    Catalogue(AbilityType::Tnt, true);
    Build();
    Frames(1);
    Grant(AbilityType::Tnt); // granted first, but later in the catalogue
    Grant(AbilityType::Donut);
    Grant(AbilityType::Bomb);
    MakeReady();
    AbilityButtonGame* donut = ui->GetAbilityButton(AbilityType::Donut);
    AbilityButtonGame* tnt = ui->GetAbilityButton(AbilityType::Tnt);
    AbilityButtonGame* bomb = ui->GetAbilityButton(AbilityType::Bomb);
    // Saved after MakeReady and compared before any frame runs, so a changed value could only come
    // from the throw itself.
    const float tnt_timer = tnt->timer;
    const float bomb_timer = bomb->timer;

    hero->ThrowToward(Aim({0.2f, -0.3f, -1.0f}));
    EXPECT_FLOAT_EQ(donut->timer, 0.0f);
    EXPECT_FLOAT_EQ(tnt->timer, tnt_timer);
    EXPECT_FLOAT_EQ(bomb->timer, bomb_timer);
    // The stored aim is the plain normalized ray, before the throw flattens and widens it. The
    // extra sticks of a triple throw depend on this.
    EXPECT_EQ(hero->prev_aim_dir, Aim({0.2f, -0.3f, -1.0f}).direction);
    Seconds(0.5f);
    EXPECT_EQ(Spawned("Donut"), 1);
    EXPECT_EQ(Spawned("Tnt"), 0);

    // The donut now cools down, so the next shot goes to the dynamite.
    hero->ThrowToward(Aim({0.0f, -0.3f, -1.0f}));
    Seconds(0.5f);
    EXPECT_EQ(Spawned("Tnt"), 1);
    EXPECT_EQ(Spawned("Donut"), 1);

    // Nothing aimed is ready: nothing flies and no cooldown restarts.
    const float donut_timer = donut->timer;
    // Timers count up from zero at a throw. The donut's stands near 1.0 here, so a wrong restart
    // would leave it near 0.5 after the next half second and fail the last check.
    hero->ThrowToward(Aim({0.0f, -0.3f, -1.0f}));
    Seconds(0.5f);
    EXPECT_EQ(Spawned("Tnt") + Spawned("Donut"), 2);
    EXPECT_GT(donut->timer, donut_timer);
}

TEST_F(PlayerAbilitiesTest, AimedDirectionGoesLevelOrUpAndExaggeratesSideways) {
    Catalogue(AbilityType::Tnt, true);
    Build();
    Frames(1);
    Grant(AbilityType::Tnt);
    MakeReady();
    // Normalized, the ray is about (0.298, -0.596, -0.745). The throw lifts the negative y to 0
    // and multiplies x by 1.5 to 0.447; normalizing again gives about (0.514, 0, -0.857).
    const Vec3 ray = glm::normalize(Vec3(0.4f, -0.8f, -1.0f));
    hero->ThrowToward(Aim(ray));
    // Just past the 0.4 s wind-up, so the stick has left the hand but has had little time to fly.
    Seconds(0.46f);
    TNT* stick = OnlyStick();
    ASSERT_NE(stick, nullptr);
    const Vec3 expected = glm::normalize(Vec3(ray.x * 1.5f, 0.0f, ray.z));
    EXPECT_NEAR(glm::length(stick->throw_dir - expected), 0.0f, 1e-5f);
    EXPECT_FALSE(stick->auto_aim);
}

TEST_F(PlayerAbilitiesTest, ButtonThrowLeavesTheHandBackwardAndUpWithAutoAimAfterTheWindUp) {
    Catalogue(AbilityType::Tnt, true);
    Build();
    Frames(1);
    Grant(AbilityType::Tnt);
    MakeReady();
    AbilityButtonGame* button = ui->GetAbilityButton(AbilityType::Tnt);
    button->OnClick();
    // The two waits, 0.36 s and then 0.46 s in total, bracket the release at 0.4 s.
    Seconds(0.36f);
    EXPECT_EQ(Spawned("Tnt"), 0) << "the wind-up takes 0.4 s";
    Seconds(0.1f);
    TNT* stick = OnlyStick();
    ASSERT_NE(stick, nullptr);
    EXPECT_TRUE(stick->auto_aim);
    EXPECT_GT(stick->velocity.z, 0.0f) << "toward the chasers, behind the hero";
    EXPECT_GT(stick->velocity.y, 0.0f);
    EXPECT_LT(button->timer, 0.5f) << "the press restarted the cooldown";
}

TEST_F(PlayerAbilitiesTest, DeadHeroFiresNothingFromButtonsOrAiming) {
    const AbilityType kinds[] = {AbilityType::Tnt,      AbilityType::TntTriple,
                                 AbilityType::Donut,    AbilityType::Molotov,
                                 AbilityType::Bomb,     AbilityType::CarRamp,
                                 AbilityType::Barrel,   AbilityType::ToiletBarrel,
                                 AbilityType::HighJump, AbilityType::SanitizerSplash};
    for (AbilityType type : kinds) {
        Catalogue(type, type == AbilityType::Tnt);
    }
    Build();
    Frames(1);
    for (AbilityType type : kinds) {
        // There are fewer slots than kinds may need, so granting stops when they are full. The
        // kinds left without a button are still tried below, since DoAbility is called directly.
        if (ui->ability_index < kSlots) {
            Grant(type);
        }
    }
    MakeReady();
    hero->Kill();
    // Counted after the kill, so that anything the death itself creates is not mistaken for the
    // result of an ability.
    const size_t objects = world.objectCount();
    for (AbilityType type : kinds) {
        SCOPED_TRACE(AbilityTypeName(type));
        hero->DoAbility(type, Vec3(0.0f, 0.5f, 1.0f), true);
    }
    hero->ThrowToward(Aim({0.0f, -0.3f, -1.0f}));
    // Long enough for a throw to get through its wind-up, so a delayed spawn would show in the
    // object count too.
    Seconds(2.0f);
    EXPECT_EQ(world.objectCount(), objects);
    EXPECT_FALSE(hero->is_jumping);
}

TEST_F(PlayerAbilitiesTest, PlacedAbilitiesAppearAtTheirSpotsAndTheRampGoesAfterTenSeconds) {
    Build();
    hero->transform().SetPosition(Vec3(1.0f, 0.0f, -20.0f));
    Frames(1);
    hero->DoAbility(AbilityType::CarRamp, Vec3(0.0f, 0.5f, 1.0f), true);
    hero->DoAbility(AbilityType::Barrel, Vec3(0.0f, 0.5f, 1.0f), true);
    hero->DoAbility(AbilityType::SanitizerSplash, Vec3(0.0f, 0.5f, 1.0f), true);
    ASSERT_EQ(Made("Ramp").size(), 1u);
    // One unit toward +z from where he stands, which is behind a hero who runs toward -z. The
    // splash below appears exactly at his position instead.
    EXPECT_EQ(Made("Ramp")[0]->transform().position(), Vec3(1.0f, 0.0f, -19.0f));
    ASSERT_EQ(Made("Barrel").size(), 1u);
    EXPECT_EQ(Made("Barrel")[0]->GetComponent<Barrel>()->throw_dir, Vec3(0.0f, 0.5f, 1.0f));
    ASSERT_EQ(Made("Splash").size(), 1u);
    EXPECT_EQ(Made("Splash")[0]->transform().position(), Vec3(1.0f, 0.0f, -20.0f));

    // The ramp is checked at 9.9 s and again at 10.1 s, on either side of its ten seconds.
    Seconds(9.9f);
    EXPECT_EQ(Made("Ramp").size(), 1u);
    Seconds(0.2f);
    EXPECT_TRUE(Made("Ramp").empty());
}

TEST_F(PlayerAbilitiesTest, HighJumpTakesTheHeroOutOfReach) {
    Build();
    Frames(1);
    hero->DoAbility(AbilityType::HighJump, Vec3(0.0f, 0.5f, 1.0f), true);
    EXPECT_TRUE(hero->is_jumping);
    // With the collider off nothing can touch him, which is how the jump puts him out of reach.
    EXPECT_FALSE(hero->gameObject().GetComponent<engine::Collider>()->enabled());
    Seconds(0.5f);
    EXPECT_GT(hero->transform().position().y, 1.0f);
}

TEST_F(PlayerAbilitiesTest, TripleThrowSendsTheExtraSticksAlongTheLastHandAim) {
    Catalogue(AbilityType::TntTriple, true, 1.0f);
    Build();
    Frames(1);
    Grant(AbilityType::TntTriple);
    MakeReady();

    // From its button before any hand aiming: the extras have no direction at
    // all and drop straight down from the hand.
    ui->GetAbilityButton(AbilityType::TntTriple)->OnClick();
    // The sticks leave at 0.4, 1.1 and 1.8 s, 0.7 s apart. Each wait ends 0.1 s after a release,
    // at 0.5, 1.2 and 1.9 s.
    Seconds(0.5f);
    ASSERT_EQ(Made("Tnt").size(), 1u);
    EXPECT_TRUE(Made("Tnt")[0]->GetComponent<TNT>()->auto_aim);
    Seconds(0.7f); // 1.2 s: the first extra left the hand at 1.1 s
    ASSERT_EQ(Spawned("Tnt"), 2);
    Seconds(0.7f); // 1.9 s: the second at 1.8 s
    ASSERT_EQ(Spawned("Tnt"), 3);
    // A stick without a direction gets no sideways push, so its x and z must still equal those of
    // the hand however far it has fallen.
    const Vec3 hand = hero->tnt_throw_root->position();
    for (GameObject* o : Made("Tnt")) {
        const TNT* stick = o->GetComponent<TNT>();
        if (stick->auto_aim) {
            continue; // the first, still in the air
        }
        EXPECT_EQ(stick->throw_dir, Vec3(0.0f));
        EXPECT_NEAR(o->transform().position().x, hand.x, 1e-5f);
        EXPECT_NEAR(o->transform().position().z, hand.z, 1e-5f);
    }

    // After a hand aim the extras follow that aim, not the first throw's.
    Seconds(3.0f);
    // The button has to be ready again, or the aimed throw below would find nothing to fire.
    MakeReady();
    const Vec3 aimed = glm::normalize(Vec3(0.5f, -0.2f, -1.0f));
    hero->ThrowToward(Aim(aimed));
    // At 1.2 s the hand-aimed stick and one extra are out, and the second extra is not due until
    // 1.8 s. With the three sticks from before, that makes five.
    Seconds(1.2f);
    ASSERT_EQ(Spawned("Tnt"), 5) << "the hand-aimed stick and its first extra";
    const TNT* extra = Made("Tnt").back()->GetComponent<TNT>();
    // The extra keeps the raw aim, downward y included, whereas the first stick of an aimed throw
    // is levelled and widened sideways.
    EXPECT_NEAR(glm::length(extra->throw_dir - aimed), 0.0f, 1e-5f);
}

// Grants two vehicles in the given order; only the first may take over.
class VehicleTest : public PlayerAbilitiesTest,
                    public ::testing::WithParamInterface<std::pair<AbilityType, AbilityType>> {};

TEST_P(VehicleTest, OnlyTheFirstVehicleGrantedReplacesTheHero) {
    const auto [first, second] = GetParam();
    const std::string vehicle = first == AbilityType::ScooterVehicle ? "Scooter" : "FancyCar";
    Build();
    // Kept aside because PlayerCharacter::Get() is expected to return the vehicle's hero after the
    // grant. The walker is only deactivated, so this pointer can still be read at the end.
    PlayerCharacter* walker = hero;
    walker->transform().SetPosition(Vec3(2.0f, 0.0f, -3.0f));
    Frames(1);
    game->AddAbility(first, 1);
    game->AddAbility(second, 1);
    Frames(1);

    EXPECT_EQ(Spawned("Scooter") + Spawned("FancyCar"), 1);
    EXPECT_EQ(Spawned(vehicle), 1);
    PlayerCharacter* driver = PlayerCharacter::Get();
    ASSERT_NE(driver, walker);
    EXPECT_EQ(driver->gameObject().name(), vehicle);
    EXPECT_EQ(driver->transform().position(), Vec3(2.0f, 0.0f, -3.0f));
    // The vehicle's start position is where it took over, not where the walker set out.
    EXPECT_EQ(driver->start_pos, Vec3(2.0f, 0.0f, -3.0f));
    EXPECT_FALSE(walker->gameObject().activeSelf());
}

// Running both orders shows that the order of the grants decides, not the kind of vehicle.
INSTANTIATE_TEST_SUITE_P(
    BothOrders, VehicleTest,
    ::testing::Values(std::pair{AbilityType::ScooterVehicle, AbilityType::CarVehicle},
                      std::pair{AbilityType::CarVehicle, AbilityType::ScooterVehicle}));

TEST_F(PlayerAbilitiesTest, SpeedAndDodgeAreGrantedOnce) {
    Build();
    Frames(1);
    const float speed = hero->move_speed;
    const int32_t life = hero->life;
    // Each ability is granted twice but may count once. If the grants stacked, speed would rise by
    // 4 instead of 2, and life by 4 instead of 2.
    for (int i = 0; i < 2; ++i) {
        game->AddAbility(AbilityType::RunFast, 1);
        game->AddAbility(AbilityType::Dodge, 3);
    }
    EXPECT_FLOAT_EQ(hero->move_speed, speed + 2.0f);
    EXPECT_EQ(hero->life, life + 2);
}

TEST_F(PlayerAbilitiesTest, TheBatSwingsThreeTimesThenOfficersTackle) {
    Build(/*with_bat=*/true);
    game->AddAbility(AbilityType::Basebat, 1); // granted before the hero's first frame
    Frames(1);
    ASSERT_EQ(hero->bat_lives, 3);
    EXPECT_TRUE(hero->bat->activeSelf());

    // Four officers reach him in the same frame.
    std::vector<Police*> officers;
    for (int i = 0; i < 4; ++i) {
        // They stand at x = -3, -1, 1 and 3, one unit behind him, and a full distance_progress
        // makes all of them arrive in the next frame.
        officers.push_back(AddOfficer(Vec3(-3.0f + 2.0f * static_cast<float>(i), 0.0f, 1.0f)));
        officers.back()->distance_progress = 1.0f;
    }
    Frames(1);
    // A swing is used up when it starts, not when it lands. The first three officers therefore
    // empty the bat within this frame, and the fourth already finds none.
    EXPECT_EQ(hero->bat_lives, 0);
    EXPECT_FALSE(hero->HasBat());
    Seconds(0.3f);
    EXPECT_FALSE(officers[0]->IsDead()) << "the swing lands half a second later";
    Seconds(0.3f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(officers[static_cast<size_t>(i)]->IsDead()) << i;
    }
    EXPECT_FALSE(hero->bat->activeSelf());
    EXPECT_EQ(hero->tackle_count, 1) << "the fourth tackles as if there were no bat";
}

TEST_F(PlayerAbilitiesTest, AHeroWithoutABatNeverGetsSwings) {
    Build(/*with_bat=*/false);
    game->AddAbility(AbilityType::Basebat, 1);
    Frames(1);
    EXPECT_EQ(hero->bat_lives, 0);
    Police* officer = AddOfficer(Vec3(0.0f, 0.0f, 1.0f));
    // Called directly with no swings left. The full second that follows is twice the delay of a
    // swing, so a hit would have landed by then.
    hero->UseBat(officer);
    Seconds(1.0f);
    EXPECT_FALSE(officer->IsDead());
}

TEST_F(PlayerAbilitiesTest, CooldownQueriesReadTheButtons) {
    Catalogue(AbilityType::Tnt, true, 4.0f);
    Catalogue(AbilityType::Bomb, false, 10.0f);
    Catalogue(AbilityType::Donut, true, 2.0f); // never granted: no button
    Build();
    Frames(1);
    // Without any buttons the query gives 0 and does not divide by a missing cooldown.
    EXPECT_FLOAT_EQ(hero->GetNextAbilityCooldown(), 0.0f);
    Grant(AbilityType::Tnt);
    Grant(AbilityType::Bomb);
    // The query returns the largest share of a cooldown that has run: 1.0 of 4.0 is 0.25 and 5.0
    // of 10.0 is 0.5, so the bomb's 0.5 wins.
    ui->GetAbilityButton(AbilityType::Tnt)->timer = 1.0f;
    ui->GetAbilityButton(AbilityType::Bomb)->timer = 5.0f;
    EXPECT_FLOAT_EQ(hero->GetNextAbilityCooldown(), 0.5f);
    EXPECT_FALSE(hero->HasThrowReady());

    // 11.0 of 10.0 gives 1.1, which shows that the share is not capped at 1.
    ui->GetAbilityButton(AbilityType::Bomb)->timer = 11.0f;
    EXPECT_FALSE(hero->HasThrowReady()) << "the bomb is ready but is not thrown by aiming";
    EXPECT_TRUE(hero->HasAbilityReady(AbilityType::Bomb));
    EXPECT_GT(hero->GetNextAbilityCooldown(), 1.0f);
    EXPECT_FALSE(hero->HasAbilityReady(AbilityType::Donut));

    // Past its 4 s cooldown, the dynamite is ready and, unlike the bomb, may be thrown by aiming.
    ui->GetAbilityButton(AbilityType::Tnt)->timer = 4.5f;
    EXPECT_TRUE(hero->HasThrowReady());
}

} // namespace
} // namespace game::testing
