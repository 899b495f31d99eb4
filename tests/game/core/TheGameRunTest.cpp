/*
 * Checks the run controller: timed spawns and where they land, winning and losing, the victory
 * sequence, ability grants and the start and stop of the camera. Tests fill in the level and game
 * data, call Play to load the scene, then step frames and read the controller's fields and the
 * list of spawned objects. What the run reads as it starts has to be set before Play, while the
 * hero and the controller can be touched only after it. Where chance matters, a scripted source
 * supplies the draws in the order the code takes them. A win halves the time scale, so real times
 * in those tests are twice the game times.
 */
#include "engine/camera/Camera.h"
#include "engine/services/Random.h"
#include "game/core/RunScene.h"
#include "game/core/TheCamera.h"
#include "game/data/AbilityData.h"
#include "game/data/PlayerData.h"
#include "game/opponents/Police.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace game;
using game::test::RunScene;
using Kind = engine::AnalyticsEvent::Kind;

// Keeps the order of spawning and any repeated frames, so a double spawn would show up in the
// comparison.
std::vector<uint64_t> FramesOf(const std::vector<RunScene::Spawned>& list) {
    std::vector<uint64_t> frames;
    for (const auto& s : list) {
        frames.push_back(s.frame);
    }
    return frames;
}

// Rates are accumulator units per second; at 64 frames a second a rate of 64
// adds exactly 1 a frame, so the strict test against 100 is exact.
struct Accumulator {
    const char* name;
    // A pointer to member lets one test body set a different rate for each case.
    float LevelData::*rate;
    std::string prefab;
    std::vector<uint64_t> frames; // of the spawns in the first 230 frames
};

// Googletest finds this by its name and prints the case's name in place of its raw bytes.
void PrintTo(const Accumulator& a, std::ostream* os) {
    *os << a.name;
}

class Accumulators : public RunScene, public testing::WithParamInterface<Accumulator> {};

TEST_P(Accumulators, FireWhenTheyPassOneHundredAndStartAgainFromNothing) {
    const Accumulator& a = GetParam();
    // The fixture leaves the other rates at zero, so this accumulator is the one that can fire.
    level.*a.rate = 64.0f;
    level.bubbles = {"bubble_a"};
    Play();
    // Play has already stepped one frame, which makes 230 in all.
    Frames(229);
    EXPECT_EQ(FramesOf(Of(a.prefab)), a.frames);
}

// At 1 a frame the value is 101 on frame 101, fires and goes back to 0, not to 1, so the next
// comes 101 frames later at 202. Cars need 106 frames to pass 100 from -5, but restart from 0 as
// well: 106 + 101 = 207.
INSTANTIATE_TEST_SUITE_P(
    Spawns, Accumulators,
    testing::Values(
        // Exactly 100 after frame 100 is not yet past it.
        Accumulator{"Officers", &LevelData::run_spawn_speed, "runner", {101, 202}},
        // The car accumulator starts 5 below zero.
        Accumulator{"Cars", &LevelData::car_spawn_speed, "car", {106, 207}},
        Accumulator{"CashBoxes", &LevelData::loot_cash_spawn_speed, "cash_box", {101, 202}},
        Accumulator{"ZorbelBoxes", &LevelData::loot_zorbel_spawn_speed, "zorbel_box", {101, 202}},
        Accumulator{"Bubbles", &LevelData::bubble_spawn_speed, "bubble_a", {101, 202}}),
    [](const testing::TestParamInfo<Accumulator>& info) { return std::string(info.param.name); });

TEST_F(RunScene, RatesGrowByAHundredthOfTheirIncrementEachSecond) {
    level.run_spawn_speed = 50.0f;
    level.run_spawn_speed_inc = 100.0f; // +1 a second
    level.car_spawn_speed = 50.0f;
    level.car_spawn_speed_inc = 200.0f;
    Play();
    Seconds(10.0f);
    // The increment of 100 adds 1 a second: 10 over the ten seconds, and 1/64 for the frame that
    // Play stepped.
    EXPECT_NEAR(run->current_runner_spawn_speed, 50.0f + 10.0f + 1.0f / 64.0f, 1e-3f);
    EXPECT_NEAR(run->current_car_spawn_speed, 50.0f + 20.0f + 2.0f / 64.0f, 1e-3f);
    // At 50 a second the first officer is 2 s in; each later one comes sooner.
    const auto officers = FramesOf(Of("runner"));
    ASSERT_GE(officers.size(), 4u);
    // With the rate growing, 50t + t²/2 passes 100 at about 1.96 s, slightly before the 2 s of a
    // steady rate, hence the tolerance.
    EXPECT_NEAR(static_cast<double>(officers[0]) * kDt, 2.0, 0.05);
    // Gaps are in whole frames, so two neighbours may come out equal although the rate keeps
    // growing.
    for (size_t i = 2; i < officers.size(); ++i) {
        EXPECT_LE(officers[i] - officers[i - 1], officers[i - 1] - officers[i - 2]);
    }
}

TEST_F(RunScene, ALevelWithoutCarsOrBubblesNeverSpawnsThemButStillCounts) {
    level.car_on = false;
    level.car_spawn_speed = 64.0f;
    level.bubble_spawn_speed = 64.0f;
    Play();
    Frames(299);
    EXPECT_TRUE(Of("car").empty());
    EXPECT_TRUE(Of("bubble_a").empty());
    // 300 frames from -5 give 295. The bubble accumulator is reset even with no bubble to choose
    // from, which leaves 300 - 202 = 98.
    EXPECT_FLOAT_EQ(run->car_spawn_timer, 295.0f);   // grows on, never reset
    EXPECT_FLOAT_EQ(run->bubble_spawn_timer, 98.0f); // reset at 101 and 202
}

TEST_F(RunScene, SpawnPlacesAroundTheHero) {
    engine::ScriptedRandom scripted;
    engine::Services::SetRandom(&scripted);
    data.runner2_prefab = "runner2";
    level.truck_probability = 0.2f;
    level.car_spawn_radius = 2.5f;
    level.truck_spawn_radius = 3.5f;
    level.bubbles = {"bubble_a", "bubble_b"};
    Play();
    // Half the width of the strip where loot and bubbles land: a draw of 0.75 gives -4 + 0.75 * 8
    // = 2, and a draw of 0 gives -4.
    hero->move_radius = 4.0f;
    // The hero is off centre on purpose. His x of 1 appears in none of the expected places, while
    // z follows him: officers 10 behind, cars 100 behind, loot and bubbles 20 ahead.
    hero->transform().SetPosition({1.0f, 0.0f, -40.0f});

    struct Row {
        const char* what;
        // Used up in this order. For officers and cars the first draw picks the side, with above
        // one half meaning left, and the second the kind. The kind's test is strict: a draw equal
        // to the odds gives the plain officer or the car.
        std::vector<float> draws;
        std::function<void()> spawn;
        std::string prefab;
        engine::Vec3 at;
        bool own_rotation;
    };
    const std::vector<Row> rows = {
        {"officer left, second kind",
         {0.7f, 0.3f},
         [&] { run->SpawnRunner(); },
         "runner2",
         {-10.0f, 0.0f, -30.0f},
         true},
        {"officer right at one half, first kind at one half",
         {0.5f, 0.5f},
         [&] { run->SpawnRunner(); },
         "runner",
         {10.0f, 0.0f, -30.0f},
         true},
        {"truck on the left lane",
         {0.6f, 0.1f},
         [&] { run->SpawnCar(); },
         "truck",
         {-3.5f, 0.0f, 60.0f},
         true},
        {"car on the right lane at the truck odds",
         {0.2f, 0.2f},
         [&] { run->SpawnCar(); },
         "car",
         {2.5f, 0.0f, 60.0f},
         true},
        {"loot box ahead, upright",
         {0.75f},
         [&] { run->SpawnLootBox("cash_box"); },
         "cash_box",
         {2.0f, 0.0f, -60.0f},
         false},
        {"bubble ahead, above the ground",
         {0.0f},
         [&] { run->SpawnBubble("bubble_b"); },
         "bubble_b",
         {-4.0f, 2.0f, -60.0f},
         false},
    };
    for (const Row& r : rows) {
        spawned.clear();
        for (float v : r.draws) {
            scripted.Push(v);
        }
        r.spawn();
        // The fixture records placements at the end of a frame, so a spawn called from outside
        // needs one before it can be seen.
        Frames(1);
        ASSERT_EQ(spawned.size(), 1u) << r.what;
        EXPECT_EQ(spawned[0].prefab, r.prefab) << r.what;
        EXPECT_NEAR(glm::distance(spawned[0].position, r.at), 0.0f, 1e-4f) << r.what;
        const engine::Quat expected = r.own_rotation ? kOwnRotation : engine::Quat(1, 0, 0, 0);
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_NEAR(std::abs(glm::dot(spawned[0].rotation, expected)), 1.0f, 1e-4f) << r.what;
    }
}

TEST_F(RunScene, WithoutASecondOfficerKindEachOfficerTakesOneDraw) {
    // If the kind were drawn as well, the first officer would use up both values and the second
    // would not get the 0.1 that puts him on the right.
    engine::ScriptedRandom scripted{0.9f, 0.1f};
    engine::Services::SetRandom(&scripted);
    Play();
    run->SpawnRunner();
    run->SpawnRunner();
    Frames(1);
    ASSERT_EQ(Of("runner").size(), 2u);
    EXPECT_FLOAT_EQ(Of("runner")[0].position.x, -10.0f);
    EXPECT_FLOAT_EQ(Of("runner")[1].position.x, 10.0f);
}

TEST_F(RunScene, TheWinLineIsPassedStrictlyAndBeatsAnArrestInTheSameFrame) {
    Play();
    hero->transform().SetPosition({0.0f, 0.0f, -100.0f}); // exactly the win distance
    Frames(1);
    EXPECT_FALSE(run->ended);

    hero->transform().SetPosition({0.0f, 0.0f, -100.5f});
    // Both endings now hold in one frame; the win has to be tested first or the loot would be
    // halved.
    hero->death = true;
    run->zorbel_collected = 2;
    run->cash_collected = 120;
    Frames(1);
    EXPECT_TRUE(run->ended);
    EXPECT_EQ(run->state, GameState::Ended);
    EXPECT_EQ(run->cash_collected, 120); // not halved: this is an escape
    EXPECT_TRUE(run->outcome.cause.empty());
    EXPECT_EQ(run->zorbel_collected, 2);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.5f);
    // The one routine running is the victory sequence, which an arrest would not have started.
    EXPECT_EQ(world.routineCount(), 1u);
}

TEST_F(RunScene, AnArrestKeepsHalfTheLootSaysWhyAndShowsTheLossASecondLater) {
    Play();
    hero->transform().SetPosition({0.0f, 0.0f, -37.5f});
    run->cash_collected = 901;
    run->star_collected = 3;
    run->zorbel_collected = 2;
    hero->Kill(PlayerCharacter::kKilledByCar);
    Frames(1);
    EXPECT_TRUE(run->ended);
    EXPECT_FALSE(run->won_game);
    // Halving 901 is integer division, so the odd unit is lost: 450. The outcome still records the
    // full 901 beside it.
    EXPECT_EQ(run->GetCashCollected(), 450);
    EXPECT_EQ(run->outcome.kept_cash, 450);
    EXPECT_EQ(run->outcome.loot_cash, 901);
    EXPECT_EQ(run->outcome.cause, "car");
    // Distance is how far the hero got towards -z, given as a positive number.
    EXPECT_FLOAT_EQ(run->outcome.distance, 37.5f);
    EXPECT_FLOAT_EQ(run->outcome.goal, 100.0f);
    EXPECT_EQ(run->GetStarCollected(), 0);
    EXPECT_EQ(run->GetZorbelCollected(), 0);
    const auto& events = game.services.analytics.events;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].score, 0);
    EXPECT_EQ(events[2].name, "level_failed_L1");
    EXPECT_TRUE(run->IsInvoking("AfterEndGame"));
    Seconds(1.0f);
    EXPECT_FALSE(run->IsInvoking("AfterEndGame"));
    // Ended for good: nothing more is counted or spawned.
    level.run_spawn_speed = 64.0f;
    // The controller keeps its own current rate, so changing the level alone would prove little.
    // At 64 a run still going would spawn by the 101st of these frames.
    run->current_runner_spawn_speed = 64.0f;
    Frames(200);
    EXPECT_TRUE(Of("runner").empty());
}

// Tokens are the input; cash and star are what they add on top of the level's reward.
struct Bonus {
    int32_t tokens, cash, star;
};

void PrintTo(const Bonus& b, std::ostream* os) {
    *os << b.tokens << " tokens";
}

class VictoryRoutine : public RunScene, public testing::WithParamInterface<Bonus> {};

// Scaled seconds after the win: the flashes from 1.1 s every 0.1 s, the report
// at step 30 (4.1 s), the panel a second after; at half speed, twice as long.
TEST_P(VictoryRoutine, RunsAtHalfSpeedAndAddsTheRewardAndZorbelBonusAtStepThirty) {
    const Bonus& b = GetParam();
    Play();
    run->zorbel_collected = b.tokens;
    run->cash_collected = 40; // loot picked up on the way
    hero->transform().SetPosition({0.0f, 0.0f, -101.0f});
    Frames(1);
    ASSERT_TRUE(run->ended);
    const uint64_t won = world.time().frameCount();
    // Real seconds since the win, so twice the scaled times given above the test.
    const auto real = [&](uint64_t frame) { return static_cast<double>(frame - won) * kDt; };
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.5f);

    // Step 28 falls at 1.1 + 2.8 = 3.9 scaled seconds and step 29 at 4.0, so 3.95 lies between
    // them and 29 flashes are out.
    Seconds(7.9f); // 3.95 scaled seconds: steps 0 to 28 have run
    EXPECT_EQ(Of("flash").size(), 29u);
    EXPECT_EQ(run->cash_collected, 40) << "the reward comes with the report";
    EXPECT_FALSE(run->won_game);

    Seconds(0.4f); // past step 30, at 4.1 scaled seconds
    EXPECT_EQ(Of("flash").size(), 31u);
    // With one token this is 40 + 500 + 250 = 790. The outcome lists the three parts separately,
    // so loot_cash stays at 40.
    EXPECT_EQ(run->cash_collected, 40 + 500 + b.cash);
    EXPECT_EQ(run->star_collected, 1 + b.star);
    EXPECT_EQ(run->outcome.loot_cash, 40);
    EXPECT_EQ(run->outcome.reward_cash, 500);
    EXPECT_EQ(run->outcome.bonus_cash, b.cash);
    // The hero stands at 101, but the reported distance stops at the goal of 100.
    EXPECT_FLOAT_EQ(run->outcome.distance, 100.0f);
    EXPECT_TRUE(run->won_game);
    const auto& events = game.services.analytics.events;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, Kind::ProgressionComplete);
    EXPECT_EQ(events[1].score, 1);
    EXPECT_EQ(events[2].name, "level_completed_L1");

    Seconds(4.0f); // to 12.3 real seconds: the panel's call is done, all 50 flashes out
    EXPECT_FALSE(run->IsInvoking("AfterEndGame"));
    const auto flashes = Of("flash");
    ASSERT_EQ(flashes.size(), 50u);
    EXPECT_NEAR(real(flashes.front().frame), 2.2, 2 * kDt);
    EXPECT_NEAR(real(flashes[30].frame), 8.2, 2 * kDt);
    // A flash is due every 12.8 frames. Were each wait rounded up to 13, the last of 49 would come
    // nearly ten frames late, so this bound requires the waits to carry the remainder over.
    EXPECT_NEAR(real(flashes.back().frame), 2.2 + 49 * 0.2, 2 * kDt);
    EXPECT_EQ(world.routineCount(), 0u);
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.5f); // the next scene puts it back
}

// One token is worth 250 and two 500; three bring 1000 and a star, and five bring no more than
// three.
INSTANTIATE_TEST_SUITE_P(ZorbelBonus, VictoryRoutine,
                         testing::Values(Bonus{0, 0, 0}, Bonus{1, 250, 0}, Bonus{2, 500, 0},
                                         Bonus{3, 1000, 1}, Bonus{5, 1000, 1}));

TEST_F(RunScene, TheVictoryBlastsWidenEveryFifthStepAndClearTheCourseAtStepThirty) {
    // Every draw in the middle of its range: each flash is 3 up and 13 behind him.
    engine::ScriptedRandom scripted{0.5f};
    engine::Services::SetRandom(&scripted);
    Play();
    hero->transform().SetPosition({0.0f, 0.0f, -101.0f});
    const engine::Vec3 h{0.0f, 0.0f, -101.0f};
    auto officer = [&](const engine::Vec3& at) {
        engine::GameObject* o = world.CreateObject("Officer");
        o->SetTag("Enemy");
        o->transform().SetPosition(at);
        return o->AddComponent<Police>();
    };
    // He stands exactly where the flashes appear, at distance 0. That is not less than the first
    // range of 0, so step 0 spares him, and step 5 with its range of 5 does not.
    Police* at_flash = officer(h + engine::Vec3(0.0f, 3.0f, 13.0f));
    // About 42 units from the flashes, so the wide blast at step 30, measured from the hero, is
    // the one that reaches him.
    Police* aside = officer(h + engine::Vec3(40.0f, 0.0f, 0.0f));
    Frames(1);
    ASSERT_TRUE(run->ended);

    Seconds(2.3f); // step 0 has run: its range is 0, and ranges are strict
    EXPECT_EQ(Of("flash").size(), 1u);
    EXPECT_FALSE(at_flash->death);
    Seconds(1.0f); // step 5, range 5
    EXPECT_TRUE(at_flash->death);
    Seconds(4.6f); // just before step 30: out of reach of every flash so far
    EXPECT_FALSE(aside->death);
    Seconds(0.4f); // step 30: everything within 999 of the hero
    EXPECT_TRUE(aside->death);
}

TEST_F(RunScene, ARunStartsAtFullSpeedEvenAfterAVictorySlowedTheWorld) {
    // This is the scale that a victory leaves behind, and it outlives the scene.
    world.time().SetTimeScale(0.5f);
    Play();
    EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
}

} // namespace

namespace {

using namespace game;
using game::test::RunScene;

// The catalogue has to be loaded first, since this looks the entry up and returns a pointer to it.
const AbilityData* Ability(AbilityType type) {
    return AbilityData::Get(type);
}

// Owned abilities come from the player's profile, banned and level_abilities from the level;
// granted is the complete set expected at the start.
struct Grant {
    const char* name;
    bool special;
    std::vector<AbilityType> owned, banned, level_abilities;
    std::set<AbilityType> granted;
};

void PrintTo(const Grant& g, std::ostream* os) {
    *os << g.name;
}

class Grants : public RunScene, public testing::WithParamInterface<Grant> {};

TEST_P(Grants, TheRunTakesTheProfileAndTheLevelAbilities) {
    const Grant& g = GetParam();
    PlayerData::Load();
    for (AbilityType t : g.owned) {
        PlayerData::Get()->AddAbility(t);
    }
    level.special_level = g.special;
    // Loaded here rather than left to the scene, because the lists below need the entries before
    // Play.
    AbilityData::Load("Abilities");
    for (AbilityType t : g.banned) {
        level.banned_abilities.push_back(Ability(t));
    }
    for (AbilityType t : g.level_abilities) {
        level.level_abilities.push_back(Ability(t));
    }
    Play();
    // Whole sets are compared, so an extra grant fails as surely as a missing one.
    EXPECT_EQ(run->added_abilities, g.granted);
    EXPECT_FALSE(run->paused);
}

// A ban removes abilities the player owns but not those the level itself gives. A special level
// ignores the profile altogether, and a type with no catalogue entry is passed over without
// holding up the one after it.
INSTANTIATE_TEST_SUITE_P(
    Abilities, Grants,
    testing::Values(Grant{"OwnedOnesBarTheBanned",
                          false,
                          {AbilityType::Tnt, AbilityType::Donut, AbilityType::RunFast},
                          {AbilityType::Donut},
                          {},
                          {AbilityType::Tnt, AbilityType::RunFast}},
                    Grant{"TheLevelsOwnEvenWhenBanned",
                          false,
                          {AbilityType::RunFast},
                          {AbilityType::Bomb},
                          {AbilityType::Bomb},
                          {AbilityType::RunFast, AbilityType::Bomb}},
                    Grant{"ASpecialLevelOnlyItsOwn",
                          true,
                          {AbilityType::RunFast, AbilityType::Tnt},
                          {AbilityType::Dodge},
                          {AbilityType::Dodge},
                          {AbilityType::Dodge}},
                    Grant{"NothingWithoutACatalogueEntry",
                          false,
                          {static_cast<AbilityType>(77), AbilityType::Tnt},
                          {},
                          {},
                          {AbilityType::Tnt}}),
    [](const testing::TestParamInfo<Grant>& info) { return std::string(info.param.name); });

TEST_F(RunScene, AGrantChangesTheHeroOnceHoweverOftenItComes) {
    Play();
    const float speed = hero->move_speed;
    const int32_t life = hero->life;
    // The second round repeats both grants; speed and life must come out as after the first, or
    // repeated grants would stack.
    for (int i = 0; i < 2; ++i) {
        run->AddAbility(AbilityType::RunFast, 1);
        run->AddAbility(AbilityType::Dodge, 3);
    }
    // Each at the level it first came with, once.
    const AbilityData* dodge = AbilityData::Get(AbilityType::Dodge);
    ASSERT_NE(dodge, nullptr);
    EXPECT_FLOAT_EQ(hero->move_speed, speed + AbilityData::kSprintBonus);
    EXPECT_EQ(hero->life, life + dodge->UsesAt(3, AbilityData::kDodgeTackles));
}

// Sprint Shoes and Slippery change whoever runs, vehicle or not, whichever
// came first.
TEST_F(RunScene, PassiveGrantsReachTheVehicleInEitherOrder) {
    data.scooter_perfab = "scooter";
    world.RegisterTemplate("scooter", [](engine::World& w) {
        engine::GameObject* v = w.CreateObject("scooter");
        auto* rider = v->AddComponent<PlayerCharacter>();
        // Speed and life of the vehicle's own, so the expected sums show that the bonuses were
        // added to its values and not copied from the hero on foot.
        rider->move_speed = 9.0f;
        rider->life = 2;
        return v;
    });
    for (const bool vehicle_first : {true, false}) {
        SCOPED_TRACE(vehicle_first ? "vehicle first" : "vehicle last");
        // Loading the scene again gives the second pass a new controller with no abilities yet.
        Play(); // the scene's data registration loads the catalogue
        const AbilityData* dodge = AbilityData::Get(AbilityType::Dodge);
        const AbilityData* shoes = AbilityData::Get(AbilityType::RunFast);
        ASSERT_TRUE(dodge && shoes);
        const float speed = 9.0f + AbilityData::kSprintBonus * shoes->PowerAt(2);
        const int32_t life = 2 + dodge->UsesAt(2, AbilityData::kDodgeTackles);
        if (vehicle_first) {
            run->AddAbility(AbilityType::ScooterVehicle, 1);
        }
        run->AddAbility(AbilityType::RunFast, 2);
        run->AddAbility(AbilityType::Dodge, 2);
        if (!vehicle_first) {
            run->AddAbility(AbilityType::ScooterVehicle, 1);
        }
        // Asked for anew, because after the swap the fixture's hero pointer still refers to the
        // one on foot.
        const PlayerCharacter* rider = PlayerCharacter::Get();
        ASSERT_EQ(rider->gameObject().name(), "scooter");
        EXPECT_FLOAT_EQ(rider->move_speed, speed);
        EXPECT_EQ(rider->life, life);
    }
}

TEST_F(RunScene, TheFirstVehicleGrantedTakesTheHerosPlaceAndNoSecondComes) {
    data.scooter_perfab = "scooter";
    data.fancy_car_prefab = "fancy";
    // Counts template calls, so a second vehicle that was built and then dropped would be noticed
    // too.
    int vehicles = 0;
    for (const char* name : {"scooter", "fancy"}) {
        world.RegisterTemplate(name, [&vehicles, name](engine::World& w) {
            ++vehicles;
            engine::GameObject* v = w.CreateObject(name);
            v->AddComponent<PlayerCharacter>();
            return v;
        });
    }
    Play();
    hero->transform().SetPosition({1.5f, 0.0f, -3.0f});
    run->AddAbility(AbilityType::ScooterVehicle, 1);
    run->AddAbility(AbilityType::CarVehicle, 1);
    EXPECT_EQ(vehicles, 1);
    // He is switched off, not destroyed, so the pointer to him can still be used.
    EXPECT_FALSE(hero->gameObject().activeSelf());
    PlayerCharacter* rider = PlayerCharacter::Get();
    ASSERT_NE(rider, hero);
    EXPECT_EQ(rider->gameObject().name(), "scooter");
    EXPECT_NEAR(glm::distance(rider->transform().position(), engine::Vec3(1.5f, 0.0f, -3.0f)), 0.0f,
                1e-5f);
    EXPECT_TRUE(run->HasAbility(AbilityType::CarVehicle)); // granted, with nothing to show
}

TEST_F(RunScene, AScenesTestAbilityComesAtLevelOneUnlessALevelWasHandedOver) {
    for (bool handed_over : {false, true}) {
        // A level handed over this way takes precedence over the scene's test_level, and the test
        // ability is then left out.
        TheLevel::level_to_load = handed_over ? &level : nullptr;
        // Takes the place of the fixture's scene under the same name: test_level is set instead of
        // level, and there is no hero.
        world.RegisterScene("Run", [this](engine::World& w) {
            auto* context = w.CreateObject("Level")->AddComponent<TheLevel>();
            context->game_data = &data;
            context->test_level = &level;
            context->test_ability = &test_ability;
            run = w.CreateObject("Game")->AddComponent<TheGame>();
        });
        test_ability.type = AbilityType::Molotov;
        Play();
        EXPECT_EQ(run->HasAbility(AbilityType::Molotov), !handed_over);
    }
}

} // namespace

namespace {

using namespace game;
using game::test::RunScene;

TEST_F(RunScene, TheRunStartsTheCameraAndFreezesItForTheHerosExit) {
    for (const bool intro : {true, false}) {
        level.show_intro = intro;
        TheCamera* camera = nullptr;
        // Registered anew in each pass, because the builder writes to the camera variable, which
        // lives for one pass only.
        world.RegisterTemplate("rig", [&camera](engine::World& w) {
            engine::GameObject* o = w.CreateObject("Rig");
            o->AddComponent<engine::Camera>();
            auto* shot = w.CreateObject("IntroShot", o)->AddComponent<engine::Camera>();
            camera = o->AddComponent<TheCamera>();
            camera->camera_intro = shot->WeakAs(shot);
            return o;
        });
        world.LoadScene("Run");
        Frames(1);
        // The first frame has to pass without a rig in the scene; it is added afterwards.
        ASSERT_EQ(camera, nullptr);
        world.Instantiate("rig", engine::Vec3(0.0f, 3.0f, -6.0f));
        // The camera joins a scene the controller has already started.
        run->StartGameplay();
        ASSERT_NE(camera, nullptr);
        // The intro shot plays first when the level asks for it; the run is on either way.
        EXPECT_TRUE(camera->intro_started);
        // The intro is started in both cases, but gameplay waits for it only when the level shows
        // one.
        EXPECT_EQ(camera->gameplay_started, !intro) << intro;
        EXPECT_FALSE(run->paused);

        hero->transform().SetPosition({0.0f, 0.0f, -101.0f});
        Frames(1);
        // At half speed 5.9 s is 2.95 scaled seconds, before step 20; the 0.4 s after it lead to
        // 3.15, just past it, where the camera must have stopped.
        Seconds(5.9f); // step 19 is at 3.0 scaled seconds, step 20 at 3.1
        EXPECT_FALSE(camera->stopped);
        Seconds(0.4f);
        EXPECT_TRUE(camera->stopped);
    }
}

} // namespace
