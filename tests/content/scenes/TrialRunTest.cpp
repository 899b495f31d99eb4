#include "content/ContentRegistry.h"
#include "content/scenes/RunSceneBuilder.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/LootBox.h"
#include "game/abilities/TNT.h"
#include "game/core/AbilityButtonGame.h"
#include "game/core/GameplayUI.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/data/AbilityData.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The trial street as the game builds it, played through the screen: the
// player taps the dynamite's button, the stick flies back at the chasers, its
// blast bursts the loot boxes lying ahead, and their loot reaches the hero and
// counts into the run.
TEST(TrialRunTest, ATapOnTheDynamiteButtonBurstsTheBoxesAheadAndTheirLootCounts) {
    test::FreshGame fresh;
    engine::World world;
    content::RegisterAll(world);
    engine::ScriptedInput in(world);
    in.SetScreenSize(540, 960);
    world.LoadScene(content::RunSceneBuilder::kTrialName);
    in.Seconds(5.0f);

    TheGame* game = TheGame::Get();
    GameplayUI* hud = GameplayUI::Get();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(hud, nullptr);
    AbilityButtonGame* button = hud->GetAbilityButton(AbilityType::Tnt);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->CanUse()) << "its cooldown runs out four seconds into the run";
    ASSERT_FALSE(LootBox::GetAll().empty()) << "boxes lie ahead by now";
    const int32_t cash = game->cash_collected;

    const engine::Rect r = button->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    in.Tap(r.centre());
    EXPECT_FALSE(button->CanUse()) << "the press restarted its cooldown";
    in.Seconds(0.5f);
    bool stick = false;
    for (const auto& o : world.objects()) {
        stick = stick || o->GetComponent<TNT>() != nullptr;
    }
    EXPECT_TRUE(stick);

    in.Seconds(4.0f);
    EXPECT_GT(game->cash_collected, cash);
    EXPECT_FALSE(PlayerCharacter::Get()->IsDead());
}

} // namespace
} // namespace game::testing
