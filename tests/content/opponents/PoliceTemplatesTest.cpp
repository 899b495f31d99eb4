#include "content/opponents/PoliceTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/opponents/PoliceOnCar.h"

#include <gtest/gtest.h>

namespace {

using content::PoliceTemplates;
using engine::Vec3;

class PoliceTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override { PoliceTemplates::Register(world); }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            world.Step(1.0f / 60.0f);
        }
    }
    engine::ScopedTestServices services;
    engine::World world;
};

// Every officer comes whole: the parts his behaviour reads, cries to play, a
// dust template that exists, and a body that lies flat after either way down.
TEST_F(PoliceTemplatesTest, OfficersAreWiredAndFallFlatOnTackleAndDeath) {
    for (const char* name : PoliceTemplates::kOfficerTemplates) {
        for (const char* way : {"Tackle", "Death"}) {
            SCOPED_TRACE(std::string(name) + " " + way);
            engine::GameObject* o = world.Instantiate(name, Vec3(0.0f));
            ASSERT_NE(o, nullptr);
            auto* p = o->GetComponent<game::Police>();
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(o->CompareTag("Enemy"));
            EXPECT_FALSE(p->death_audio.empty());
            EXPECT_TRUE(world.HasTemplate(p->dust_prefab));
            ASSERT_TRUE(p->center_bone);
            ASSERT_NE(p->animator, nullptr);
            ASSERT_TRUE(p->head_neutral && p->head_shout && p->head_death);
            EXPECT_EQ(p->is_river_level, std::string(name) == PoliceTemplates::kRunnerRiver);
            Seconds(0.2f);
            p->animator->SetTrigger(way);
            Seconds(1.0f);
            const Vec3 up = p->animator->transform().up();
            EXPECT_LT(std::abs(up.y), 0.35f); // lying down, not standing
            world.Destroy(o);
            Seconds(0.1f);
        }
    }
}

TEST_F(PoliceTemplatesTest, CarsCarryARiderWhoHopsOffAndBodiesThatFlyOrChar) {
    for (const char* name : {PoliceTemplates::kCar, PoliceTemplates::kTruck}) {
        SCOPED_TRACE(name);
        engine::GameObject* o = world.Instantiate(name, Vec3(0.0f, 0.0f, 30.0f));
        auto* car = o->GetComponent<game::PoliceCar>();
        ASSERT_NE(car, nullptr);
        ASSERT_NE(car->animator, nullptr);
        game::PoliceOnCar* rider = car->police.get();
        ASSERT_NE(rider, nullptr);
        Seconds(0.1f);
        rider->Jump();
        Seconds(0.3f);
        EXPECT_GT(rider->animator->transform().GetChild(0)->localPosition().y, 0.3f);

        car->animator->SetTrigger("FlyUp");
        Seconds(2.0f);
        EXPECT_GT(car->animator->transform().position().y, 8.0f);
        world.Destroy(o);
        Seconds(0.1f);
    }
    engine::GameObject* o = world.Instantiate(PoliceTemplates::kCar, Vec3(2.0f, 0.0f, 30.0f));
    auto* car = o->GetComponent<game::PoliceCar>();
    Seconds(0.1f);
    car->Explode();
    Seconds(1.5f);
    EXPECT_EQ(o->transform().position(), Vec3(2.0f, 0.0f, 30.0f)); // the wreck stays
    EXPECT_NEAR(car->animator->transform().localPosition().y, 0.0f, 0.05f);
}

TEST_F(PoliceTemplatesTest, PuffsAndBlastsClearThemselvesAway) {
    for (const char* name :
         {PoliceTemplates::kDust, PoliceTemplates::kExplosion, PoliceTemplates::kExplosionSilent}) {
        SCOPED_TRACE(name);
        auto weak = world.Instantiate(name, Vec3(0.0f))->weak();
        Seconds(0.3f);
        EXPECT_TRUE(weak);
        Seconds(1.0f);
        EXPECT_FALSE(weak);
    }
}

} // namespace
