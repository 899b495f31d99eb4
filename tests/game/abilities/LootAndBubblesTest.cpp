/*
 * Checks what boxes and bubbles give the hero, when it counts and when it does not. A box pays
 * either inside Explode or, when it sends out flying loot, once that loot reaches the hero. A
 * bubble pays its value when popped or tapped and may release an object made from a template. The
 * state of the run decides the rest: a pause stops a bubble's clock, jet mode holds back some
 * releases, and the end of the run stops releases and late loot. The tests mostly compare the cash
 * before and after, and count the objects made.
 */
#include "tests/game/abilities/AbilityScene.h"

#include "engine/physics/SphereCollider.h"
#include "game/abilities/AbilityBubble.h"
#include "game/abilities/CollectFX.h"
#include "game/opponents/Helico.h"

namespace game::testing {
namespace {

using engine::Vec3;

class LootAndBubblesTest : public AbilityScene {
protected:
    void SetUp() override {
        AbilityScene::SetUp();
        world.RegisterTemplate("Bonus", [this](engine::World& w) {
            // Bonus is a bare object given no place here, so the position a test reads from it was
            // set by the bubble that released it.
            ++released;
            return w.CreateObject("Bonus");
        });
        Build();
        Frames(1);
    }

    // Builds a bubble with a shell and an arrow as children, held by weak handles. By default it
    // is worth nothing and releases a Bonus.
    AbilityBubble* AddBubble(BubbleEffect effect, const Vec3& at, int32_t value = 0,
                             const std::string& release = "Bonus") {
        AbilityBubble* b = nullptr;
        world.Build([&] {
            GameObject* o = world.CreateObject("Bubble");
            o->transform().SetPosition(at);
            o->AddComponent<engine::SphereCollider>(1.0f)->SetTrigger(true);
            b = o->AddComponent<AbilityBubble>();
            b->effect = effect;
            b->value = value;
            b->ability_prefab = release;
            b->pop_fx = "Pop";
            b->bubble = world.CreateObject("Shell", o)->weak();
            b->arrow = world.CreateObject("Arrow", o)->weak();
        });
        return b;
    }

    // Bonuses made since set-up. It is not reset between the pops of one test, so expected counts
    // add up.
    int released = 0;
};

TEST_F(LootAndBubblesTest, BlastsBurstBoxesAheadByTheirSideOffsetAndBehindPastTheFirstUnit) {
    struct Case {
        Vec3 at;
        bool bursts;
    };
    const Case cases[] = {
        {{4.0f, 0.0f, -30.0f}, true}, // far ahead, 4 to the side
        {{3.0f, 9.0f, -40.0f}, true}, // height plays no part
        {{0.0f, 0.0f, 15.9f}, true},  // 5.9 behind counts 4.9
        {{0.0f, 0.0f, 16.0f}, false}, // counts 5: not within 5
        {{5.0f, 0.0f, 0.0f}, false},  // ahead, but 5 to the side
        {{0.0f, 0.0f, 16.5f}, false}, // counts 5.5
        {{3.0f, 0.0f, 10.9f}, true},  // under a unit behind: the side offset alone
    };
    std::vector<LootBox*> boxes;
    for (const Case& c : cases) {
        boxes.push_back(AddBox(c.at));
    }
    // The centre is at z = 10 and ahead is toward -z. A box at z = 16 is 6 behind and counts 6 - 1
    // = 5, which is outside because the distance must be less than the radius.
    LootBox::ExplodeInRange(Vec3(0.0f, 0.0f, 10.0f), 5.0f);
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(boxes[i]->IsDead(), cases[i].bursts);
    }
    // Until this frame ends the burst boxes still exist, which is why IsDead could be read above.
    // Four of the seven burst, leaving three.
    Frames(1);
    EXPECT_EQ(LootBox::GetAll().size(), 3u) << "burst boxes leave the list at the frame's end";
}

TEST_F(LootAndBubblesTest, BoxAmountsSpanBothEndsOfTheirRange) {
    engine::ScriptedRandom draws{0.0f, 1.0f};
    // The first draw of 0 gives the low end, 25, and the second draw of 1 gives the high end, 75.
    // The service holds a pointer to this local, so the usual source must be put back before the
    // test returns; the checks between are EXPECTs, which do not leave early.
    engine::Services::SetRandom(&draws);
    const int32_t cash = game->cash_collected;
    LootBox* low = AddBox(Vec3(0.0f, 0.0f, -20.0f));
    LootBox* high = AddBox(Vec3(1.0f, 0.0f, -20.0f));
    low->Explode();
    EXPECT_EQ(game->cash_collected, cash + 25);
    high->Explode();
    EXPECT_EQ(game->cash_collected, cash + 25 + 75);
    engine::Services::SetRandom(&services.random);
}

TEST_F(LootAndBubblesTest, LootFliesToTheHeroAndCountsOnceWhenItArrives) {
    LootBox* cash = AddBox(Vec3(2.0f, 0.0f, -20.0f), LootType::Cash, "Loot");
    LootBox* token = AddBox(Vec3(-2.0f, 0.0f, -20.0f), LootType::ZORBEL, "Loot");
    const int32_t cash_before = game->cash_collected;
    cash->Explode();
    cash->Explode(); // a second blast in the same frame
    token->Explode();
    // Three calls to Explode, but one loot object for each box: the second blast on a dead box
    // sends out nothing.
    EXPECT_EQ(Spawned("Loot"), 2);
    EXPECT_EQ(game->cash_collected, cash_before) << "nothing counts while it is in the air";

    hero->move_speed = 4.0f; // it chases him as he runs
    Seconds(0.5f);
    EXPECT_EQ(game->cash_collected, cash_before);
    Seconds(0.5f);
    EXPECT_GT(game->cash_collected, cash_before);
    // One box gives at most 75, so a larger sum would mean that it paid twice.
    EXPECT_LE(game->cash_collected, cash_before + 75);
    EXPECT_GE(game->zorbel_collected, 25);
    EXPECT_EQ(Spawned("Sparkle"), 2);
    EXPECT_TRUE(Made("Loot").empty());
}

TEST_F(LootAndBubblesTest, ACaughtHeroKeepsHalfHisLootAndWhatArrivesLaterCountsForNothing) {
    LootBox* box = AddBox(Vec3(0.0f, 0.0f, -10.0f), LootType::Cash, "Loot");
    LootBox* plain = AddBox(Vec3(1.0f, 0.0f, -10.0f), LootType::Cash);
    // Set by hand so that the half he keeps is a known number, 150.
    game->cash_collected = 300;
    box->Explode();
    // The first box's loot is already in the air at this point, so its arrival falls after the
    // arrest.
    hero->Kill();
    Frames(1);
    ASSERT_TRUE(game->ended);
    ASSERT_EQ(game->cash_collected, 150) << "an arrest keeps half the loot";
    // Loot still in the air, and a box burst by a stick still flying, add nothing.
    plain->Explode();
    // In the flight test, loot from 20 away arrives within a second, so this leaves ample time
    // from 10 away.
    Seconds(2.0f);
    EXPECT_TRUE(Made("Loot").empty());
    EXPECT_EQ(game->cash_collected, 150);
}

TEST_F(LootAndBubblesTest, BubbleClockStopsWhilePausedAndEndsAfterTwentySecondsOfPlay) {
    AbilityBubble* bubble = AddBubble(BubbleEffect::Money, Vec3(0.0f, 2.0f, -20.0f), 100);
    Seconds(1.0f);
    game->paused = true;
    Seconds(10.0f);
    // The ten paused seconds add nothing. From here the clock reads 1 + 5.9 = 6.9 with the arrow
    // still shown, then 7.1 without it, then 14.9 and 19.9.
    EXPECT_NEAR(bubble->timer, 1.0f, 1e-3f);
    game->paused = false;
    Seconds(5.9f);
    EXPECT_TRUE(bubble->arrow->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(bubble->arrow->activeSelf()) << "the arrow goes after 7 s of play";
    Seconds(7.8f);
    ASSERT_EQ(Made("Bubble").size(), 1u) << "15 s after the pause it is still there";

    // Tapped at 19.9 s of its clock it still pays.
    Seconds(5.0f);
    ASSERT_NEAR(bubble->timer, 19.9f, 1e-3f);
    const int32_t cash = game->cash_collected;
    bubble->OnTap();
    EXPECT_EQ(game->cash_collected, cash + 100);
    EXPECT_FALSE(bubble->bubble->activeSelf());

    // It goes in the very frame its clock passes 20 s.
    float clock = bubble->timer;
    while (!Made("Bubble").empty() && clock < 21.0f) {
        // Read before the frame, because the bubble may be destroyed during it. After the loop
        // this holds the last value seen: not yet past 20 s, but one more frame takes it past.
        clock = bubble->timer;
        Frames(1);
    }
    EXPECT_TRUE(Made("Bubble").empty());
    EXPECT_LE(clock, 20.0f);
    EXPECT_GT(clock + kDt, 20.0f);
}

TEST_F(LootAndBubblesTest, APopPaysOnceAndReleasesOnTheGroundBeneath) {
    AbilityBubble* money = AddBubble(BubbleEffect::Money, Vec3(1.5f, 2.0f, -20.0f), 100);
    const int32_t cash = game->cash_collected;
    money->PopBubble();
    money->PopBubble();
    EXPECT_EQ(game->cash_collected, cash + 100);
    EXPECT_EQ(Spawned("Pop"), 1);
    ASSERT_EQ(Made("Bonus").size(), 1u);
    // The release keeps the bubble's x and z and drops from its height of 2 to the ground at 0.
    EXPECT_EQ(Made("Bonus")[0]->transform().position(), Vec3(1.5f, 0.0f, -20.0f));

    AbilityBubble* bomb = AddBubble(BubbleEffect::Bomb, Vec3(-1.0f, 2.0f, -25.0f));
    bomb->PopBubble();
    EXPECT_EQ(game->cash_collected, cash + 100);
    EXPECT_EQ(released, 2);
}

TEST_F(LootAndBubblesTest, FlyingBonusesComeInBehindTheHeroButNeverASecondJet) {
    hero->transform().SetPosition(Vec3(2.0f, 0.0f, -30.0f));
    for (BubbleEffect effect : {BubbleEffect::Jet, BubbleEffect::Helico}) {
        AddBubble(effect, Vec3(3.0f, 2.0f, -50.0f))->PopBubble();
        // 40 behind the hero at z = -30 is z = 10, and 8 up. The x is the middle of the run,
        // neither his 2 nor the bubble's 3.
        EXPECT_EQ(Made("Bonus").back()->transform().position(), Vec3(0.0f, 8.0f, 10.0f));
    }
    game->SetState(GameState::JetView);
    AddBubble(BubbleEffect::Jet, Vec3(3.0f, 2.0f, -50.0f))->PopBubble();
    AddBubble(BubbleEffect::Helico, Vec3(3.0f, 2.0f, -50.0f))->PopBubble();
    AddBubble(BubbleEffect::Guards, Vec3(3.0f, 2.0f, -50.0f))->PopBubble();
    // Two came from the loop above. In jet mode the jet and helicopter bubbles add none and the
    // guards add one.
    EXPECT_EQ(released, 3) << "only the guards come during jet mode";
}

// Where a police helicopter already flies, the helicopter bubble brings it
// down and lets no second one in; where it has nothing to give, it is never
// offered.
TEST_F(LootAndBubblesTest, TheHelicopterBubbleDownsTheOneInTheAirAndIsOfferedOnlyWithAWorth) {
    Helico* helico = nullptr;
    world.Build([&] { helico = world.CreateObject("Helicopter")->AddComponent<Helico>(); });
    Frames(1);
    std::vector<std::string> told;
    // Keeps each notice as its kind and text joined by a space, so the check below also catches an
    // extra or repeated notice.
    world.OnNotice([&](std::string_view kind, std::string_view text) {
        told.push_back(std::string(kind) + " " + std::string(text));
    });
    AddBubble(BubbleEffect::Helico, Vec3(0.0f, 2.0f, -20.0f))->PopBubble();
    EXPECT_TRUE(helico->is_dead);
    EXPECT_EQ(released, 0);
    EXPECT_EQ(told, std::vector<std::string>{"bubble helicopter down"});

    // With the wreck behind, a bubble that carries no helicopter of its own
    // has nothing to give and leaves before it is ever seen.
    AbilityBubble* empty = AddBubble(BubbleEffect::Helico, Vec3(0.0f, 2.0f, -20.0f), 0, "");
    AbilityBubble* cash = AddBubble(BubbleEffect::Money, Vec3(0.0f, 2.0f, -20.0f), 50, "");
    EXPECT_FALSE(empty->HasWorth());
    EXPECT_TRUE(cash->HasWorth());
    EXPECT_TRUE(empty->gameObject().destroyed()) << "on its way out before it is drawn";
    // Weak handles, because the empty bubble is gone after the next frame and a plain pointer to
    // it could no longer be tested.
    const auto empty_one = empty->gameObject().weak();
    const auto cash_one = cash->gameObject().weak();
    Frames(1);
    EXPECT_EQ(empty_one.get(), nullptr);
    EXPECT_NE(cash_one.get(), nullptr);
}

TEST_F(LootAndBubblesTest, APopAfterTheRunEndedPaysButReleasesNothing) {
    AbilityBubble* money = AddBubble(BubbleEffect::Money, Vec3(0.0f, 2.0f, -20.0f), 100);
    game->EndGame();
    // Read after EndGame, so that anything the ending does to the sum stays out of the comparison.
    const int32_t cash = game->cash_collected;
    money->PopBubble();
    EXPECT_EQ(game->cash_collected, cash + 100);
    EXPECT_EQ(Spawned("Pop"), 1);
    EXPECT_EQ(released, 0);
}

TEST_F(LootAndBubblesTest, CollectFXRidesWithTheHeroForFourSeconds) {
    GameObject* fx = world.CreateObject("Glitter");
    fx->AddComponent<CollectFX>();
    hero->move_speed = 4.0f;
    Seconds(1.0f);
    EXPECT_EQ(fx->transform().position(), hero->transform().position());
    // 3.9 s in all, just short of its end; the 0.2 s below takes it to 4.1. It is looked up by
    // name because the pointer is no use once it has gone.
    Seconds(2.9f);
    EXPECT_NE(world.Find("Glitter"), nullptr);
    Seconds(0.2f);
    EXPECT_EQ(world.Find("Glitter"), nullptr);
}

} // namespace
} // namespace game::testing
