/*
 * Spawns the effect templates in a bare world, steps it at sixty frames a second and counts live
 * particles and drawn shapes. One test follows bursts from their first frames until they remove
 * themselves; the other attaches trails to a moving figure and a standing car and checks where the
 * particles end up. The fixture registers the templates in a new world before each test.
 */
#include "content/templates/EffectTemplates.h"

#include "content/opponents/PoliceTemplates.h"
#include "content/templates/AbilityTemplates.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/WorldDrawList.h"
#include "engine/services/ScopedTestServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using content::EffectTemplates;
using engine::Vec3;

class EffectTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override { EffectTemplates::Register(world); }
    // Whole frames only: 0.15 seconds is 9 steps and 2.5 seconds is 150.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            world.Step(1.0f / 60.0f);
        }
    }
    // Declared before the world so that it is destroyed after it, and the services are there for
    // the world's whole life.
    engine::ScopedTestServices services;
    engine::World world;
};

// Each burst throws its pieces at once, shows as more than one kind of shape
// (a blast is not one sphere), and clears itself away once its pieces die.
TEST_F(EffectTemplatesTest, BurstsShowManyPiecesThenClearThemselvesAway) {
    // One camera serves all the bursts, which appear twelve units from it along z.
    auto* camera = world.CreateObject("Camera");
    camera->transform().SetPosition({0.0f, 3.0f, -12.0f});
    camera->AddComponent<engine::Camera>();
    for (const char* name :
         {content::PoliceTemplates::kDust, content::PoliceTemplates::kExplosion,
          content::PoliceTemplates::kExplosionSilent, content::AbilityTemplates::kFireBurst,
          content::AbilityTemplates::kBigBlast, EffectTemplates::kTackle,
          EffectTemplates::kLootBurst, EffectTemplates::kWaterSplash}) {
        SCOPED_TRACE(name);
        engine::GameObject* fx = world.Instantiate(name, Vec3(0.0f, 1.0f, 0.0f));
        ASSERT_NE(fx, nullptr);
        // The burst destroys itself later on, so its end is read through this weak handle and not
        // through the raw pointer.
        auto weak = fx->weak();
        Seconds(0.15f);
        ASSERT_TRUE(weak);
        const auto* ps = fx->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        EXPECT_GE(ps->liveCount(), 5u);
        engine::WorldDrawList list;
        list.Collect(world, {540.0f, 960.0f});
        EXPECT_GE(list.instances().size(), 5u);
        // Dust and splash are exempt from the rule of two shapes; the other six bursts must meet
        // it.
        if (std::string(name) != content::PoliceTemplates::kDust &&
            std::string(name) != EffectTemplates::kWaterSplash) {
            // A set, because several batches may draw the same shape and should count once.
            std::set<engine::ShapeRenderer::Shape> shapes;
            for (const auto& b : list.batches()) {
                shapes.insert(b.shape);
            }
            EXPECT_GE(shapes.size(), 2u);
        }
        // With the first 0.15 seconds this gives a burst 2.65 seconds to vanish. It must be gone
        // before the next name is tried, or its pieces would count in that burst's draw list.
        Seconds(2.5f);
        EXPECT_FALSE(weak);
    }
}

TEST_F(EffectTemplatesTest, TrailsFollowTheirFigureAndLeaveTheirDustBehind) {
    engine::GameObject* hero = world.CreateObject("Hero");
    EffectTemplates::AddFootDust(world, *hero);
    engine::GameObject* car = world.CreateObject("Car");
    car->transform().SetPosition({5.0f, 0.0f, 0.0f});
    EffectTemplates::AddTyreSmoke(world, *car, 2.0f, 4.0f);
    // One second in all: the hero covers 12 units towards negative z while the car stands still.
    for (int i = 0; i < 60; ++i) {
        hero->transform().Translate({0.0f, 0.0f, -0.2f}); // 12 units a second
        world.Step(1.0f / 60.0f);
    }
    const auto* dust = hero->GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_NE(dust, nullptr);
    ASSERT_GT(dust->liveCount(0), 3u);
    // The hero runs towards negative z, so dust left behind has the larger z. Starting from 0
    // ignores particles ahead of him.
    float behind = 0.0f;
    for (size_t i = 0; i < dust->liveCount(0); ++i) {
        behind =
            std::max(behind, dust->particles(0)[i].position.z - hero->transform().position().z);
    }
    EXPECT_GT(behind, 1.0f) << "dust stays where it was kicked up";
    size_t smoke = 0;
    std::vector<engine::ParticleSystem*> wheels;
    car->GetComponentsInChildren(wheels);
    EXPECT_EQ(wheels.size(), 2u);
    for (const auto* ps : wheels) {
        smoke += ps->liveCount();
    }
    // The sum over both wheels is judged, so one may hold fewer puffs than the other.
    EXPECT_GT(smoke, 6u);
}

} // namespace
