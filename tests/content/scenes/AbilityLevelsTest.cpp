#include "content/ContentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/TNT.h"
#include "game/core/AbilityButtonGame.h"
#include "game/core/GameplayUI.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"
#include "game/data/LevelData.h"
#include "game/data/PlayerData.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <optional>

namespace game::testing {
namespace {

// What one run of Downtown's first street shows of an owned ability at a level,
// as the shipped content authors it.
struct Seen {
    float distance = 0.0f; // run in the first eight seconds
    float speed = 0.0f;    // the hero's
    int32_t life = 0;      // tackles he survives
    int32_t bat_lives = 0; // bat swings
    float cooldown = 0.0f; // the dynamite button's
    float blast = 0.0f;    // the thrown stick's
};

Seen PlayWith(AbilityType type, int32_t level) {
    test::FreshGame fresh;
    PlayerData::Load();
    PlayerData::Get()->GetAbilities().Set(type, level);
    const LevelData* street = AssetStore::Find<LevelData>("city_1");
    EXPECT_NE(street, nullptr);
    engine::World world;
    content::RegisterAll(world);
    engine::ScriptedInput in(world);
    in.SetScreenSize(540, 960);
    TheLevel::level_to_load = street;
    world.LoadScene(street->scene);
    in.Frames(2);

    Seen seen;
    PlayerCharacter* hero = PlayerCharacter::Get();
    if (!hero) {
        ADD_FAILURE() << "no hero";
        return seen;
    }
    seen.speed = hero->move_speed;
    seen.life = hero->life;
    seen.bat_lives = hero->bat_lives;
    const float start = hero->transform().position().z;
    in.Seconds(8.0f);
    seen.distance = start - PlayerCharacter::Get()->transform().position().z;
    if (AbilityButtonGame* b = GameplayUI::Get()->GetAbilityButton(AbilityType::Tnt)) {
        seen.cooldown = b->cooldown;
        in.Tap(b->gameObject().GetComponent<engine::RectTransform>()->screenRect().centre());
        in.Seconds(0.5f);
        for (const auto& o : world.objects()) {
            if (const TNT* stick = o->GetComponent<TNT>()) {
                seen.blast = stick->explode_range;
            }
        }
    }
    return seen;
}

// Each upgrade shows in the run: the shoes run faster and farther, Slippery
// lets more tackles go, the bat swings more, dynamite comes back sooner and
// blows wider.
TEST(AbilityLevelsTest, AHigherLevelDoesMoreInTheRun) {
    const Seen shoes1 = PlayWith(AbilityType::RunFast, 1);
    const Seen shoes3 = PlayWith(AbilityType::RunFast, 3);
    EXPECT_GT(shoes3.speed, shoes1.speed);
    EXPECT_GT(shoes3.distance, shoes1.distance + 8.0f) << "a unit a second more, at least";

    EXPECT_GT(PlayWith(AbilityType::Dodge, 3).life, PlayWith(AbilityType::Dodge, 1).life);
    EXPECT_GT(PlayWith(AbilityType::Basebat, 2).bat_lives,
              PlayWith(AbilityType::Basebat, 1).bat_lives);

    const Seen tnt1 = PlayWith(AbilityType::Tnt, 1);
    const Seen tnt3 = PlayWith(AbilityType::Tnt, 3);
    ASSERT_GT(tnt1.blast, 0.0f) << "the stick flew";
    EXPECT_LT(tnt3.cooldown, tnt1.cooldown);
    EXPECT_GT(tnt3.blast, tnt1.blast);
}

} // namespace
} // namespace game::testing
