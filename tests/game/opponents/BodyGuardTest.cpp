#include "tests/game/abilities/AbilityScene.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/opponents/BodyGuard.h"

#include <cmath>

namespace game::testing {
namespace {

using engine::Vec3;

class BodyGuardTest : public AbilityScene {
protected:
    void SetUp() override {
        AbilityScene::SetUp();
        Build();
        Frames(1);
    }

    // The model with its Animator is in place before BodyGuard is added. Nothing here assigns
    // `animator`, though the tests read it, so the guard has to find it himself.
    BodyGuard* AddGuard(const Vec3& at) {
        BodyGuard* g = nullptr;
        world.Build([&] {
            GameObject* o = world.CreateObject("Guard");
            o->transform().SetPosition(at);
            o->AddComponent<engine::CapsuleCollider>(0.5f, 2.0f, engine::CapsuleCollider::Axis::Y,
                                                     Vec3(0.0f, 1.0f, 0.0f))
                ->SetTrigger(true);
            world.CreateObject("Model", o)->AddComponent<engine::Animator>();
            g = o->AddComponent<BodyGuard>();
        });
        return g;
    }
};

TEST_F(BodyGuardTest, WithNoOfficerNearHeKeepsToHisPlaceByTheHeroAtDoubleSpeedToCatchUp) {
    struct Case {
        Vec3 guard, hero;
        float speed; // what the first tenth of a second shows
    };
    const Case cases[] = {
        {{2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -10.0f}, 20.0f}, // the hero is ahead
        {{2.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, 10.0f}, // the hero is behind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        hero->transform().SetPosition(c.hero);
        BodyGuard* g = AddGuard(c.guard);
        g->escort_slot = 1; // the right-hand place, a unit out
        Frames(1);
        const Vec3 from = g->transform().position();
        Frames(5);
        EXPECT_NEAR(engine::math::Distance(g->transform().position(), from), c.speed * 5 * kDt,
                    1e-3f);
        EXPECT_TRUE(g->animator->GetBool("Run"));
        Seconds(3.0f);
        const Vec3 p = g->transform().position();
        EXPECT_NEAR(p.x, c.hero.x + 1.0f, 1e-4f);
        EXPECT_NEAR(p.z, c.hero.z, 1e-4f);
        // Standing on his goal, with nowhere to go and nothing to face.
        for (float v : {p.x, p.y, p.z, g->transform().rotation().w}) {
            EXPECT_TRUE(std::isfinite(v));
        }
        world.Destroy(&g->gameObject());
    }
}

TEST_F(BodyGuardTest, HeFlattensOfficersAndLeavesAfterThreeContactsOrTenSecondsThenGoes) {
    BodyGuard* g = AddGuard({-2.0f, 0.0f, 0.0f});
    Police* first = AddOfficer({-2.0f, 0.0f, -8.0f});
    Seconds(1.0f);
    EXPECT_TRUE(first->IsDead());
    EXPECT_EQ(g->kick_count, 1);
    EXPECT_FALSE(g->IsLeaving());
    // Two more, one of them already down: every touch counts.
    Police* down = AddOfficer(g->transform().position());
    // An officer already dead still counts as a contact: 1 from before plus these 2 makes 3.
    down->Kill();
    AddOfficer(g->transform().position() + Vec3(0.0f, 0.0f, -0.2f));
    Frames(2);
    EXPECT_EQ(g->kick_count, 3);
    EXPECT_TRUE(g->IsLeaving());
    Seconds(1.0f);
    EXPECT_LT(g->transform().position().x, -8.0f) << "he runs off on his own side";

    BodyGuard* late = AddGuard({2.0f, 0.0f, 0.0f});
    Seconds(9.0f);
    EXPECT_FALSE(late->IsLeaving());
    // 9 + 1.1 = 10.1 s in all, just past the ten-second limit.
    Seconds(1.1f);
    EXPECT_TRUE(late->IsLeaving());
    Seconds(4.0f);
    // About 4 s after he began to leave he still exists, and a second later he is gone. The count
    // of one also shows that the first guard has already been removed.
    EXPECT_EQ(Made("Guard").size(), 1u);
    Seconds(1.0f);
    EXPECT_TRUE(Made("Guard").empty());
}

// A group's guards each keep a place of their own, well apart and off the
// line behind the hero, and share out the officers rather than all charging
// the nearest.
TEST_F(BodyGuardTest, AGroupsGuardsStandApartAndChargeDifferentOfficers) {
    std::vector<BodyGuard*> guards;
    for (int i = 0; i < 3; ++i) {
        BodyGuard* g = AddGuard({static_cast<float>(i - 1) * 0.8f, 0.0f, 0.0f});
        g->escort_slot = i;
        g->escort_side = 1.7f;
        g->escort_back = 3.0f;
        guards.push_back(g);
    }
    Seconds(3.0f);
    const Vec3 h = hero->transform().position();
    for (size_t i = 0; i < guards.size(); ++i) {
        const Vec3 p = guards[i]->transform().position();
        EXPECT_GT(std::abs(p.x - h.x), 1.0f) << "guard " << i << " keeps off the hero's line";
        for (size_t j = 0; j < i; ++j) {
            EXPECT_GT(engine::math::Distance(p, guards[j]->transform().position()), 1.5f)
                << "guards " << j << " and " << i;
        }
    }

    // Two officers behind, one of them nearest to every guard: he gets one
    // guard, and the other officer the next.
    Police* near = AddOfficer(h + Vec3(-2.0f, 0.0f, 10.0f));
    Police* far = AddOfficer(h + Vec3(4.0f, 0.0f, 18.0f));
    const float right_x = guards[1]->transform().position().x;
    Seconds(0.3f);
    EXPECT_GT(guards[1]->transform().position().x, right_x + 0.3f)
        << "the right-hand guard heads out for the far officer, not the near one";
    Seconds(0.9f);
    EXPECT_TRUE(near->IsDead());
    EXPECT_TRUE(far->IsDead()) << "a guard went for him at once";
}

} // namespace
} // namespace game::testing
