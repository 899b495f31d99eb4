/*
 * Flies the jet over a small run and checks how long it stays, which camera shows it and where
 * shots go meanwhile. A test releases a jet behind the hero and runs a frame, in which the jet
 * takes over the view and puts the run in jet mode. It then steps frames until Jet::Get() returns
 * null, or steps in midway. Released 40 behind the hero and done at 15 behind, the jet has 25
 * units to gain, which gives the expected times. The bombs list, filled by the JetBomb template,
 * shows what was dropped.
 */
#include "tests/game/abilities/AbilityScene.h"

#include "engine/camera/Camera.h"
#include "game/abilities/Jet.h"
#include "game/abilities/MissileBomb.h"
#include "game/core/PlayerControls.h"
#include "game/core/TheCamera.h"

#include <cmath>

namespace game::testing {
namespace {

using engine::Vec3;

// Jet mode over a run with a camera rig: the jet flies in from where a bubble
// lets it go, and its bombs are bare markers that keep their flight direction.
class JetTest : public AbilityScene {
protected:
    void SetUp() override {
        AbilityScene::SetUp();
        world.RegisterTemplate("JetBomb", [this](engine::World& w) {
            GameObject* o = w.CreateObject("JetBomb");
            // Noted in order of creation. Nothing takes a pointer out when its bomb is destroyed,
            // so an entry is good only while that bomb lives.
            bombs.push_back(o->AddComponent<MissileBomb>());
            o->transform().SetPosition(Vec3(0.0f, 50.0f, 0.0f)); // clear of the ground
            return o;
        });
        Catalogue(AbilityType::Tnt, true);
        Build();
        world.Build([&] {
            GameObject* r = world.CreateObject("Rig");
            rig_cam = r->AddComponent<engine::Camera>();
            rig = r->AddComponent<TheCamera>();
            world.CreateObject("Controls")->AddComponent<PlayerControls>();
        });
        Frames(1);
    }

    // Released as a bubble releases it: 40 behind the hero, 8 up.
    Jet* Release(float hero_speed) {
        hero->move_speed = hero_speed;
        const Vec3 h = hero->transform().position();
        Jet* jet = nullptr;
        world.Build([&] {
            GameObject* o = world.CreateObject("Jet");
            o->transform().SetPosition({0.0f, 8.0f, h.z + 40.0f});
            GameObject* view = world.CreateObject("JetCamera", o);
            GameObject* muzzle = world.CreateObject("Muzzle", o);
            jet = o->AddComponent<Jet>();
            jet->cam = view->AddComponent<engine::Camera>();
            // Starts switched off, so that a test can see the jet itself switch it on.
            jet->cam->SetEnabled(false);
            jet->shoot = engine::Weak<engine::Transform>(&muzzle->transform(), muzzle->lifetime());
            jet->missile = "JetBomb";
        });
        return jet;
    }

    // Frames until the jet is gone, in seconds.
    float Flight() {
        // The 60 s limit makes a jet that never leaves fail the caller's check instead of looping
        // forever. Frames run before the call are not counted, so a caller that ran one adds kDt
        // for the full time.
        float t = 0.0f;
        while (Jet::Get() && t < 60.0f) {
            Frames(1);
            t += kDt;
        }
        return t;
    }

    TheCamera* rig = nullptr;
    engine::Camera* rig_cam = nullptr;
    std::vector<MissileBomb*> bombs;
};

TEST_F(JetTest, TheFlightLastsUntilTheJetIsFifteenBehindTheHero) {
    struct Case {
        float hero_speed, jet_speed, seconds;
    };
    // 25 units at 15 - 4 = 11 a second take about 2.27 s; at 16 - 14 = 2 a second they take 12.5
    // s.
    for (const Case c : {Case{4.0f, 15.0f, 25.0f / 11.0f}, Case{14.0f, 16.0f, 12.5f}}) {
        SCOPED_TRACE(c.hero_speed);
        Jet* jet = Release(c.hero_speed);
        engine::Camera* view = jet->cam;
        Frames(1);
        EXPECT_FLOAT_EQ(jet->move_speed, c.jet_speed);
        EXPECT_TRUE(game->IsJetMode());
        EXPECT_FALSE(rig_cam->enabled());
        EXPECT_TRUE(view->enabled());
        EXPECT_EQ(TheCamera::GetCurrentCamera(), view);
        EXPECT_EQ(view->post_process, rig_cam->post_process);
        // The second case would otherwise still find the first flight's closing bomb in the list.
        bombs.clear();
        EXPECT_NEAR(Flight() + kDt, c.seconds, 2 * kDt);
        EXPECT_EQ(game->state, GameState::Normal);
        EXPECT_TRUE(rig_cam->enabled());
        EXPECT_EQ(TheCamera::GetCurrentCamera(), rig_cam);
        // The closing bomb falls from above him, just behind, on its own line.
        ASSERT_EQ(bombs.size(), 1u);
        const Vec3 h = hero->transform().position();
        const Vec3 b = bombs[0]->transform().position();
        EXPECT_NEAR(b.y, h.y + 10.0f, 0.01f);
        EXPECT_NEAR(b.z, h.z + 2.0f, 0.5f); // he runs on through the frame
        EXPECT_EQ(bombs[0]->throw_dir, Vec3(0.0f, -8.0f, -5.0f));
    }
}

// A flight of a set length lasts that long whatever the hero's pace, and has
// time for its bombs.
TEST_F(JetTest, ASetFlightLastsItsSecondsAtAnyHeroSpeed) {
    for (const float speed : {4.0f, 9.0f, 16.0f}) {
        SCOPED_TRACE(speed);
        Jet* jet = Release(speed);
        jet->flight_seconds = 8.0f;
        Frames(1);
        EXPECT_TRUE(game->IsJetMode());
        EXPECT_GT(jet->move_speed, speed);
        EXPECT_NEAR(Flight() + kDt, 8.0f, 2 * kDt);
        EXPECT_FALSE(game->IsJetMode());
    }
}

TEST_F(JetTest, ShotsGoToTheJetAtMostTwiceASecondAlongTheBentAimRay) {
    Grant(AbilityType::Tnt);
    // At this pace the flight lasts about 2.27 s. The waits of both cases must fit within it,
    // since the jet is used again after the loop.
    Jet* jet = Release(4.0f);
    Frames(1);
    MakeReady();
    PlayerControls* controls = PlayerControls::Get();
    controls->aim_ray.direction = Vec3(0.0f, -0.6f, -0.8f);
    struct Case {
        float gap;
        size_t bombs;
    };
    for (const Case c : {Case{0.3f, 0u}, Case{0.6f, 1u}}) {
        SCOPED_TRACE(c.gap);
        const size_t before = bombs.size();
        jet->shoot_timer = 0.0f; // as if a bomb had just left
        Seconds(c.gap);
        // The controls keep a shot timer of their own. It gets the same value before each shot, so
        // only the gap since the jet's last bomb differs between the cases.
        controls->shoot_timer = 1.0f;
        controls->DoShoot();
        EXPECT_EQ(bombs.size() - before, c.bombs);
        // Gives a throw by the hero time to leave his hand, so that the zero count of Tnt below
        // means something. The jet's bomb is counted before this wait because it leaves within
        // DoShoot.
        Seconds(PlayerCharacter::kWindUpSeconds + 0.1f);
    }
    ASSERT_FALSE(bombs.empty());
    const Vec3 d = bombs.back()->throw_dir;
    // The ray's z of -0.8 becomes -2 before scaling to unit length, which flattens the shot to
    // about (0, -0.29, -0.96).
    const Vec3 expected = engine::math::SafeNormalize(Vec3(0.0f, -0.6f, -2.0f));
    EXPECT_NEAR(d.y, expected.y, 1e-5f);
    EXPECT_NEAR(d.z, expected.z, 1e-5f);
    EXPECT_EQ(Spawned("Tnt"), 0) << "the hero throws nothing while the jet flies";
    jet->EndJet();
    game->SetState(GameState::Normal);
    Frames(1);
    MakeReady();
    controls->shoot_timer = 1.0f;
    controls->DoShoot();
    Seconds(PlayerCharacter::kWindUpSeconds + 0.1f);
    EXPECT_EQ(Spawned("Tnt"), 1) << "back on the ground, his throws are his own";
}

TEST_F(JetTest, ARunEndingInFlightGivesTheViewBackWithoutTheClosingBomb) {
    Jet* jet = Release(4.0f);
    engine::Camera* view = jet->cam;
    Frames(2);
    ASSERT_TRUE(game->IsJetMode());
    game->EndGame();
    // Checked before another frame runs, so the view has to be handed back within EndGame itself.
    EXPECT_TRUE(rig_cam->enabled());
    EXPECT_FALSE(view->enabled());
    EXPECT_EQ(game->state, GameState::Ended);
    Frames(1);
    EXPECT_EQ(Jet::Get(), nullptr);
    EXPECT_TRUE(bombs.empty());
}

TEST_F(JetTest, WhileTheRunIsPausedTheJetHangsWhereItIs) {
    Jet* jet = Release(4.0f);
    Frames(1);
    game->Pause();
    const Vec3 at = jet->transform().position();
    // Longer than the whole flight of about 2.27 s: a jet that kept flying would be gone by now.
    Seconds(5.0f);
    EXPECT_EQ(jet->transform().position(), at);
    game->Unpause();
    EXPECT_NEAR(Flight(), 25.0f / 11.0f, 0.2f);
}

} // namespace
} // namespace game::testing
