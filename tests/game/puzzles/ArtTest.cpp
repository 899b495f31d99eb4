#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/ScopedTestServices.h"
#include "game/puzzles/ArtPuzzle.h"
#include "game/puzzles/LaserMove.h"
#include "game/puzzles/PuzzleScene.h"
#include "game/puzzles/RobBag.h"
#include "game/puzzles/RobObject.h"

#include <cmath>

namespace {

using namespace game;
using engine::Vec3;

TEST(RobBagFlight, AlwaysClimbsSomeAndNeverComesOutNaN) {
    struct Case {
        Vec3 aim, flight;
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {
        {{0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},         // straight down: no direction at all
        {{0.0f, -0.6f, -0.8f}, {0.0f, 0.4472f, -0.8944f}}, // down at the wall: climbs by 0.4
        {{0.0f, 0.0f, -1.0f}, {0.0f, s, -s}},              // level: climbs by a whole unit
        {{0.0f, 0.6f, -0.8f}, {0.0f, 0.7809f, -0.6247f}},  // upward: a whole unit, no more
        {{0.6f, -0.8f, 0.0f}, {0.9635f, 0.2676f, 0.0f}},   // sideways, widened by a fifth
    };
    for (const Case& c : cases) {
        const Vec3 f = RobBag::FlightOf(c.aim);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(std::isnan(f[i]));
            EXPECT_NEAR(f[i], c.flight[i], 1e-3f) << c.aim.x << "," << c.aim.y << "," << c.aim.z;
        }
        EXPECT_GE(f.y, 0.0f);
    }
}

class BagOnItsOwn : public testing::Test {
protected:
    engine::ScopedTestServices services;
    engine::World world;
};

TEST_F(BagOnItsOwn, RestsWhereItWasMadeWhateverIsCreatedFirstAndAResetStopsIt) {
    // The puzzle comes first and resets the bag on its own first frame.
    auto* puzzle = world.CreateObject("Puzzle")->AddComponent<ArtPuzzle>();
    engine::GameObject* o = world.CreateObject("Bag");
    const Vec3 rest{2.0f, 0.5f, 1.0f};
    o->transform().SetPosition(rest);
    o->AddComponent<engine::SphereCollider>(0.4f);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* bag = o->AddComponent<RobBag>();
    puzzle->rob_bag = bag;
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(o->transform().position(), rest);

    // Dropping after a hit, then put back: it stays put.
    body->SetVelocity({0.0f, -6.0f, 0.0f});
    bag->ResetBag();
    for (int i = 0; i < 30; ++i) {
        world.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(body->velocity(), Vec3(0.0f));
    EXPECT_EQ(o->transform().position(), rest);
}

TEST_F(BagOnItsOwn, IgnoresAThrowWithinHalfASecondOfAReset) {
    auto* bag = world.CreateObject("Bag")->AddComponent<RobBag>();
    const engine::math::Ray aim{Vec3(0.0f), Vec3(0.0f, 0.0f, -1.0f)};
    for (int i = 0; i < 29; ++i) { // just short of 0.5 s
        world.Step(1.0f / 60.0f);
    }
    bag->Throw(aim);
    EXPECT_FALSE(bag->throwing);
    world.Step(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);
    bag->Throw(aim);
    EXPECT_TRUE(bag->throwing);
}

class ArtScene : public test::PuzzleScene {
protected:
    void Open(const char* level) {
        Enter(level);
        puzzle = ArtPuzzle::Get();
    }
    // The prize at rest in the middle of the wall, as the camera shows it.
    void TapThePrizeAt(float seconds) {
        Seconds(seconds - world->time().time());
        input->Tap(Pixels(0.0f, 1.0f / 6.0f));
    }
    ArtPuzzle* puzzle = nullptr;
};

TEST_F(ArtScene, APrizeKnockedOffPastTheLasersFallsIntoTheBag) {
    Open("city_3");
    TapThePrizeAt(1.8f);
    EXPECT_TRUE(RobBag::Get()->throwing);
    ASSERT_GE(SecondsUntil([&] { return RobObject::Get()->fallin; }, 1.5f), 0.0f);
    EXPECT_TRUE(puzzle->hit_wall);
    EXPECT_FALSE(RobObject::Get()->IsStolen()); // struck on the wall, only knocked loose
    // The knock is felt, once: it is the throw that counted.
    EXPECT_EQ(game.services.haptics.Count(engine::HapticKind::LightImpact), 1u);
    ASSERT_GE(SecondsUntil([&] { return puzzle->ended; }, 2.0f), 0.0f);
    EXPECT_TRUE(RobObject::Get()->IsStolen());
    EXPECT_EQ(Events("puzzle_completed_city_3"), 1u);
}

TEST_F(ArtScene, ALaserBurnsTheBagUntilASecondHasPassedSinceTheLastReset) {
    struct Case {
        float throw_at;  // the scene's own reset is at 0
        bool shows_dead; // the burnt bag stays gone for a while
    };
    for (const Case c : {Case{0.6f, true}, Case{1.8f, false}}) {
        Open("city_3");
        const auto& felt = game.services.haptics;
        const size_t warned = felt.Count(engine::HapticKind::Warning);
        const size_t knocked = felt.Count(engine::HapticKind::LightImpact);
        TapThePrizeAt(c.throw_at);
        Frames(2);
        RobBag* bag = RobBag::Get();
        ASSERT_TRUE(bag->throwing);
        // A beam stops in the flying bag's way.
        for (const auto& o : world->objects()) {
            if (auto* laser = o->GetComponent<LaserMove>()) {
                laser->move_speed = 0.0f;
                o->transform().SetPosition(bag->transform().position() + Vec3(0.0f, 0.0f, -0.5f));
                break;
            }
        }
        Frames(3);
        EXPECT_TRUE(bag->hit) << c.throw_at;
        EXPECT_FALSE(RobObject::Get()->shaking) << c.throw_at;
        // Burnt is told apart from a knock.
        EXPECT_EQ(felt.Count(engine::HapticKind::Warning), warned + 1) << c.throw_at;
        EXPECT_EQ(felt.Count(engine::HapticKind::LightImpact), knocked) << c.throw_at;
        EXPECT_EQ(bag->IsDead(), c.shows_dead) << c.throw_at;
        const float back = SecondsUntil([&] { return !bag->IsDead(); }, 2.0f);
        EXPECT_NEAR(world->time().time(), c.shows_dead ? 1.0 : c.throw_at + 0.1, 0.1) << c.throw_at;
        EXPECT_GE(back, 0.0f);
        EXPECT_EQ(bag->transform().position(), bag->start_pos);
        EXPECT_FALSE(bag->throwing);
    }
}

TEST_F(ArtScene, TheLevelsPuzzleParamChoosesThePaintingOrTheJewel) {
    struct Case {
        const char* level;
        bool jewel;
    };
    for (const Case c : {Case{"city_3", false}, Case{"city_1", true}}) {
        Open(c.level);
        EXPECT_EQ(puzzle->jewel_group.front()->activeSelf(), c.jewel) << c.level;
        EXPECT_EQ(puzzle->art_group.front()->activeSelf(), !c.jewel) << c.level;
    }
}

} // namespace
