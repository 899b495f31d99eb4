#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "game/puzzles/ArtPuzzle.h"
#include "game/puzzles/CliffPuzzle.h"
#include "game/puzzles/HeistPuzzle.h"
#include "game/puzzles/JailPuzzle.h"
#include "game/puzzles/PuzzleScene.h"
#include "game/puzzles/RobObject.h"
#include "game/puzzles/ThePuzzleCamera.h"
#include "game/puzzles/Vault.h"
#include "game/puzzles/VaultPuzzle.h"
#include "game/services/TheAudio.h"

#include <cmath>
#include <functional>

namespace {

using namespace game;
using engine::Vec3;

// How each heist is brought to its solution, and how its controller says so.
struct Heist {
    const char* level;
    float curtain_after; // seconds from the solution to the curtain's call
    float run_after;     // and to the run scene's load
    std::function<void()> solve;
    std::function<HeistPuzzle*()> controller;
    std::function<bool()> solved;
};

class HeistFrame : public test::PuzzleScene {};

TEST_F(HeistFrame, EverySolvedHeistCheersOnceThenFallsTheCurtainAndLoadsItsRun) {
    const Heist heists[] = {
        {"intro_2", 3.5f, 4.0f,
         [] {
             // Dial 2 starts on its mark; the other two are brought onto theirs.
             Vault* v = VaultPuzzle::Get()->vault;
             v->pivot1->SetLocalRotation(engine::Quat(1, 0, 0, 0));
             v->pivot3->SetLocalRotation(engine::math::Euler(0.0f, 0.0f, 359.0f));
         },
         [] { return VaultPuzzle::Get(); }, [] { return VaultPuzzle::Get()->ended; }},
        {"desert_1", 2.0f, 3.0f,
         [] {
             for (engine::Transform* bar : JailPuzzle::Get()->jail_bars) {
                 bar->SetLocalPosition(bar->localPosition() * Vec3(0.0f, 1.0f, 1.0f));
             }
         },
         [] { return JailPuzzle::Get(); }, [] { return JailPuzzle::Get()->completed; }},
        {"desert_2", 2.0f, 3.0f,
         [] {
             CliffPuzzle* p = CliffPuzzle::Get();
             p->state = CliffPuzzleState::Gameplay;
             p->CatchBag(nullptr);
         },
         [] { return CliffPuzzle::Get(); },
         [] { return CliffPuzzle::Get()->state == CliffPuzzleState::Ended; }},
        {"city_3", 3.5f, 4.0f, [] { RobObject::Get()->stolen = true; },
         [] { return ArtPuzzle::Get(); }, [] { return ArtPuzzle::Get()->ended; }},
    };
    for (const Heist& h : heists) {
        SCOPED_TRACE(h.level);
        Enter(h.level);
        Seconds(0.6f); // the scene has faded in
        ASSERT_FALSE(h.solved());
        h.solve();
        // The vault's door starts to swing a second after its dials settle.
        ASSERT_GE(SecondsUntil(h.solved, 1.5f), 0.0f);
        const engine::Animator* hero = h.controller()->hero;
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->TriggerCount("Success"), 1);
        EXPECT_EQ(Events(std::string("puzzle_completed_") + h.level), 1u);

        const float curtain = SecondsUntil([] { return BlackPanel::Get()->IsVisible(); }, 6.0f);
        EXPECT_NEAR(curtain, h.curtain_after, 2.0f * Dt());
        const std::string run = level->scene;
        const float loaded = SecondsUntil([&] { return world->activeSceneName() == run; }, 3.0f);
        // A load asked for in one frame happens at the start of the next.
        EXPECT_NEAR(curtain + loaded, h.run_after, 3.0f * Dt());
        EXPECT_EQ(TheLevel::GetLevel(), level);
        EXPECT_EQ(Events(std::string("puzzle_completed_") + h.level), 1u);
    }
}

TEST_F(HeistFrame, AHeistOpensFromBlackToOneOfItsTunesAndStartsTheAnalytics) {
    Enter("desert_1");
    EXPECT_TRUE(Analytics::ga_inited);
    EXPECT_TRUE(TheAudio::Get()->IsPlaying(TheAudio::kMusicChannel));
    EXPECT_GT(BlackPanel::Get()->GetAlpha(), 0.9f);
    Seconds(0.6f);
    EXPECT_LT(BlackPanel::Get()->GetAlpha(), 0.01f);
}

TEST_F(HeistFrame, AHeistWithoutMusicOpensInSilence) {
    engine::World w;
    w.CreateObject("Audio")->AddComponent<TheAudio>();
    struct Quiet : HeistPuzzle {
        void Start() override { OpenScene(); }
    };
    w.CreateObject("Puzzle")->AddComponent<Quiet>();
    w.Step(1.0f / 60.0f);
    EXPECT_FALSE(TheAudio::Get()->IsPlaying(TheAudio::kMusicChannel));
}

// The shake wobbles the camera about where it stands and hands it back there
// (to a float's rounding), whether frames come 30 or 250 times a second.
TEST(PuzzleCameraShake, EndsWhereTheCameraStoodAtAnyFrameRate) {
    for (const float dt : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 250.0f}) {
        engine::World w;
        engine::GameObject* rig = w.CreateObject("Camera");
        rig->AddComponent<engine::Camera>();
        auto* shaker = rig->AddComponent<ThePuzzleCamera>();
        const Vec3 home{1.0f, 2.0f, -3.0f};
        rig->transform().SetPosition(home);
        shaker->Shake(4.0f, 0.5f);
        float furthest = 0.0f;
        for (float t = 0.0f; t < 1.0f; t += dt) {
            w.Step(dt);
            furthest =
                std::max(furthest, engine::math::Distance(rig->transform().position(), home));
        }
        EXPECT_GT(furthest, 0.01f) << dt;
        EXPECT_LT(engine::math::Distance(rig->transform().position(), home), 1e-5f) << dt;
        EXPECT_LE(shaker->shake_timer, 0.0f);
    }
}

TEST(PuzzleCameraShake, OnlyAStrongerShakeReplacesARunningOne) {
    struct Case {
        float running, running_for, then, then_for;
        float intensity, timer; // what the camera keeps
    };
    const Case cases[] = {
        {4.0f, 0.5f, 2.0f, 3.0f, 4.0f, 0.5f}, // weaker: ignored
        {2.0f, 0.5f, 2.0f, 3.0f, 2.0f, 0.5f}, // equal: ignored
        {2.0f, 0.5f, 4.0f, 3.0f, 4.0f, 3.0f}, // stronger: replaces, timer and all
        {4.0f, 0.0f, 2.0f, 3.0f, 2.0f, 3.0f}, // none running: any shake starts
    };
    for (const Case& c : cases) {
        ThePuzzleCamera camera;
        camera.Shake(c.running, c.running_for);
        camera.Shake(c.then, c.then_for);
        EXPECT_EQ(camera.shake_intensity, c.intensity) << c.running << " then " << c.then;
        EXPECT_EQ(camera.shake_timer, c.timer) << c.running << " then " << c.then;
    }
}

} // namespace
