#include "content/opponents/HelicopterTemplates.h"
#include "content/opponents/PoliceTemplates.h"
#include "content/templates/HeroTemplate.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/PlayerCharacter.h"
#include "game/data/LevelData.h"
#include "game/opponents/Missile.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using engine::Vec3;

// The widest stretch of [lo, hi] that none of `blocked` (open intervals) covers.
float WidestGap(float lo, float hi, std::vector<std::pair<float, float>> blocked) {
    std::sort(blocked.begin(), blocked.end());
    float widest = 0.0f;
    float from = lo;
    for (const auto& [a, b] : blocked) {
        widest = std::max(widest, std::min(a, hi) - from);
        from = std::max(from, b);
    }
    return std::max(widest, hi - from);
}

// With the shipped tuning, a car or truck coming up in either lane of any
// level and a missile aimed anywhere it can be aimed still leave the hero's
// centre a stretch of road kMargin wide, so his body fits between them with
// that much to spare. The sliver between a truck and the road's edge alone
// is narrower than that: it is no way out for a person's thumb.
TEST(ThreatRoomTest, BesideATruckInEitherLaneEveryMissileLeavesTheHeroAGapToStandIn) {
    game::test::FreshGame fresh;
    engine::World world;
    content::PoliceTemplates::Register(world);
    content::HelicopterTemplates::Register(world);
    content::HeroTemplate::Register(world);
    game::LevelData::Load(game::LevelData::kFolder);

    engine::GameObject* hero_object = world.Instantiate(content::HeroTemplate::kName, Vec3(0.0f));
    const auto* hero = hero_object->GetComponentInChildren<game::PlayerCharacter>();
    const auto* body = hero_object->GetComponentInChildren<engine::CapsuleCollider>();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(body, nullptr);
    const auto* missile = world.Instantiate(content::HelicopterTemplates::kMissile, Vec3(0.0f))
                              ->GetComponent<game::Missile>();
    ASSERT_NE(missile, nullptr);
    const float reach = missile->GroundReach();
    constexpr float kMargin = 0.6f;

    struct Vehicle {
        const char* name;
        float game::LevelData::*lane;
    };
    ASSERT_FALSE(game::LevelData::GetAll().empty());
    for (const Vehicle v :
         {Vehicle{content::PoliceTemplates::kCar, &game::LevelData::car_spawn_radius},
          Vehicle{content::PoliceTemplates::kTruck, &game::LevelData::truck_spawn_radius}}) {
        const auto* box = world.Instantiate(v.name, Vec3(0.0f, 0.0f, 500.0f))
                              ->GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        const float half = box->size.x / 2.0f + body->radius; // where his centre may not be
        for (const game::LevelData* level : game::LevelData::GetAll()) {
            if (!level->car_on || !level->helicopter_on) {
                continue;
            }
            for (const float side : {-1.0f, 1.0f}) {
                const float lane = side * level->*v.lane;
                float worst = 1e9f;
                for (float aim = -hero->move_radius; aim <= hero->move_radius; aim += 0.05f) {
                    const float m = game::Missile::LaneFor(aim);
                    worst = std::min(
                        worst, WidestGap(-hero->move_radius, hero->move_radius,
                                         {{lane - half, lane + half}, {m - reach, m + reach}}));
                }
                EXPECT_GE(worst, kMargin) << level->level_id << " " << v.name << " at " << lane;
            }
        }
    }
}

} // namespace
