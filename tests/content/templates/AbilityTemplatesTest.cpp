/*
 * Checks that ability types, the assets describing them and the templates a run creates agree,
 * since they refer to each other by number or by name. The fixture registers the content in a
 * world, loads the ability catalogue and fetches the run's GameData, whose strings name templates.
 * One test walks the ability types, another instantiates templates and inspects their components,
 * and the last follows the trial level to its scene and bubbles.
 */
#include "content/ContentRegistry.h"
#include "content/scenes/RunSceneBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/abilities/AbilityBubble.h"
#include "game/abilities/AlcoholSplash.h"
#include "game/abilities/Barrel.h"
#include "game/abilities/BigBomb.h"
#include "game/abilities/CollectLootFX.h"
#include "game/abilities/Donut.h"
#include "game/abilities/LootBox.h"
#include "game/abilities/TNT.h"
#include "game/core/PlayerCharacter.h"
#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "tests/support/FreshGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game::testing {
namespace {

class AbilityTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::RegisterAll(world);
        AbilityData::Load(AbilityData::kFolder);
        run = GameData::Asset(content::RunSceneBuilder::kGameData);
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // use run without checking it again.
        ASSERT_NE(run, nullptr);
    }
    // The catalogue points into the assets, which leave with the fresh game.
    void TearDown() override { AbilityData::abilities.clear(); }

    // Declared ahead of the world so that it is built first and destroyed last.
    test::FreshGame fresh;
    engine::World world;
    const GameData* run = nullptr;
};

TEST_F(AbilityTemplatesTest, EveryAbilityHasItsAsset) {
    // An enum can't be iterated, so each number up to 300 is tried. A value without a name comes
    // back from AbilityTypeName as its own digits: if 250 were unnamed, the name would be "250"
    // and the loop would skip it. An ability numbered above 300 needs a higher bound here.
    for (int32_t v = 0; v <= 300; ++v) {
        const auto type = static_cast<AbilityType>(v);
        const std::string name = AbilityTypeName(type);
        if (type == AbilityType::None || name == std::to_string(v)) {
            continue; // not an ability
        }
        SCOPED_TRACE(name);
        const AbilityData* a = AbilityData::Get(type);
        ASSERT_NE(a, nullptr);
        EXPECT_FALSE(a->title.empty());
        EXPECT_FALSE(a->desc.empty());
        EXPECT_FALSE(a->icon.empty());
        EXPECT_GT(a->cooldown, 0.0f);
        // Aimed abilities are fired from a button too, and passives fire nothing.
        if (a->throw_aim) {
            EXPECT_TRUE(a->activate_ability);
        }
    }
}

TEST_F(AbilityTemplatesTest, TheRunsTemplatesCarryTheBehavioursTheAbilitiesNeed) {
    using Check = std::function<bool(engine::GameObject&)>;
    // An object without a collider counts as no trigger, so the checks below need no null test of
    // their own.
    const auto trigger = [](engine::GameObject& o) {
        const auto* c = o.GetComponent<engine::Collider>();
        return c && c->isTrigger();
    };
    // Follows the box one step further: collect_fx names another template, which must instantiate
    // and carry the component that brings the loot in. The cheap checks come first, so nothing is
    // created for a box that already fails.
    const auto flies_loot = [&](engine::GameObject& o) {
        const auto* box = o.GetComponent<LootBox>();
        if (!box || !trigger(o) || !o.CompareTag("LootBox") || box->collect_fx.empty()) {
            return false;
        }
        engine::GameObject* loot = world.Instantiate(box->collect_fx, {0.0f, 0.0f, 0.0f});
        return loot && loot->GetComponent<CollectLootFX>() != nullptr;
    };
    // Pairs a template name with what its object must have. The generic lambdas take o by auto,
    // which makes its type dependent, so member calls with explicit template arguments need the
    // template keyword to parse.
    const std::pair<std::string, Check> cases[] = {
        {run->tnt_prefab, [](auto& o) { return o.template GetComponent<TNT>() != nullptr; }},
        {run->molotov_prefab, [](auto& o) { return o.template GetComponent<TNT>() != nullptr; }},
        {run->donut_prefab,
         [](auto& o) {
             const auto* d = o.template GetComponent<Donut>();
             return d && d->start_velocity.z > 0.0f; // thrown back, toward the chasers
         }},
        {run->big_bomb_prefab,
         [&](auto& o) { return o.template GetComponent<BigBomb>() && trigger(o); }},
        {run->barrel_prefab,
         [&](auto& o) { return o.template GetComponent<Barrel>() && trigger(o); }},
        {run->alcohol_splash,
         [&](auto& o) { return o.template GetComponent<AlcoholSplash>() && trigger(o); }},
        {run->ramp_prefab, [&](auto& o) { return o.CompareTag("Ramp") && trigger(o); }},
        {run->lootbox_cash_prefab,
         [&](auto& o) {
             // flies_loot has already shown that the LootBox is there, so this second lookup can
             // be dereferenced directly.
             return flies_loot(o) && o.template GetComponent<LootBox>()->type == LootType::Cash;
         }},
        {run->lootbox_ZORBEL_prefab,
         [&](auto& o) {
             return flies_loot(o) && o.template GetComponent<LootBox>()->type == LootType::ZORBEL;
         }},
        {"bubble_cash",
         [&](auto& o) {
             const auto* b = o.template GetComponent<AbilityBubble>();
             return b && b->effect == BubbleEffect::Money && b->value > 0 && trigger(o);
         }},
        {run->scooter_perfab,
         [](auto& o) {
             const auto* h = o.template GetComponent<PlayerCharacter>();
             // No frame is stepped in this test, so the throw root must already be set when
             // Instantiate returns.
             return h && o.CompareTag("Player") && h->tnt_throw_root.get();
         }},
        {run->fancy_car_prefab,
         [](auto& o) {
             const auto* h = o.template GetComponent<PlayerCharacter>();
             return h && o.CompareTag("Player") && h->life > 3;
         }},
        {"bubble_bomb",
         [&](auto& o) {
             const auto* b = o.template GetComponent<AbilityBubble>();
             // The bubble has to name the same template as the run's own data, the one checked for
             // BigBomb above.
             return b && b->effect == BubbleEffect::Bomb &&
                    b->ability_prefab == run->big_bomb_prefab;
         }},
    };
    for (const auto& [name, check] : cases) {
        SCOPED_TRACE(name);
        // Objects from earlier cases stay in the world at this same spot, so a check should look
        // only at the object it is handed.
        engine::GameObject* o = world.Instantiate(name, {0.0f, 0.0f, -20.0f});
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(check(*o));
    }
}

TEST_F(AbilityTemplatesTest, TheTrialLevelHandsOutSeveralAbilities) {
    // The fixture loads abilities but not levels, so this has to come before the lookup.
    LevelData::Load(LevelData::kFolder);
    const LevelData* trial = AssetStore::Find<LevelData>(content::RunSceneBuilder::kTrialLevel);
    ASSERT_NE(trial, nullptr);
    EXPECT_GE(trial->level_abilities.size(), 3u);
    EXPECT_TRUE(world.HasScene(content::RunSceneBuilder::kTrialName));
    // Bubbles are listed by template name. Asking the world for each name catches a misspelt one
    // without creating anything.
    for (const std::string& bubble : trial->bubbles) {
        EXPECT_TRUE(world.HasTemplate(bubble)) << bubble;
    }
}

} // namespace
} // namespace game::testing
