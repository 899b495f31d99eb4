#include "content/ContentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AssetStore.h"
#include "game/data/GlobalData.h"
#include "game/data/LevelData.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace game::testing {
namespace {

constexpr float kWidth = 540.0f;
constexpr float kHeight = 960.0f;
constexpr int kIntroductoryLevels = 2;

enum class Player { Idle, Novice };

// One run of an introductory level's street, as a player who has read no help
// plays it: now and then he slides a finger somewhere along the bottom of the
// screen and holds it a moment, now and then he taps somewhere about the
// picture (officers, the road, a button that happens to be there). The idle
// player never touches the screen. Returns whether the run was won.
bool PlayRun(const std::string& level_id, Player player, uint32_t seed) {
    test::FreshGame fresh;
    fresh.services.random.Seed(seed);
    const LevelData* found = AssetStore::Find<LevelData>(level_id);
    if (!found) {
        ADD_FAILURE() << "no level " << level_id;
        return false;
    }
    const LevelData& level = *found;
    engine::World world;
    content::RegisterAll(world);
    engine::ScriptedInput in(world);
    in.SetScreenSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
    TheLevel::level_to_load = &level;
    world.LoadScene(level.scene);
    in.Frames(2);

    std::mt19937 hands(seed * 2654435761U + 17U);
    const auto uniform = [&hands](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(hands);
    };
    // Long enough to run the whole street at the slowest pace.
    const float limit = level.win_distance / 4.0f + 20.0f;
    float t = 0.0f;
    const auto ended = [] { return TheGame::Get() && TheGame::Get()->HasEnded(); };
    while (t < limit && !ended()) {
        const double before = world.time().unscaledTime();
        if (player == Player::Idle) {
            in.Seconds(0.5f);
        } else if (uniform(0.0f, 1.0f) < 0.55f) {
            in.Press({uniform(0.1f, 0.9f) * kWidth, uniform(0.04f, 0.22f) * kHeight});
            in.Seconds(uniform(0.3f, 1.2f));
            in.Release();
            in.Seconds(uniform(0.1f, 0.6f));
        } else {
            in.Press({uniform(0.05f, 0.95f) * kWidth, uniform(0.3f, 0.85f) * kHeight});
            in.Seconds(0.1f);
            in.Release();
            in.Seconds(uniform(0.2f, 1.0f));
        }
        t += static_cast<float>(world.time().unscaledTime() - before);
    }
    const TheGame* game = TheGame::Get();
    return game && game->HasEnded() && !PlayerCharacter::Get()->IsDead();
}

class IntroductionPlayTest : public ::testing::TestWithParam<int> {};

// Every introductory level can be won by playing it without reading a word,
// and cannot be won by doing nothing.
TEST_P(IntroductionPlayTest, ANovicePlayerWinsMostRunsAndAnIdleOneLosesThemAll) {
    std::string id;
    {
        test::FreshGame fresh;
        const GlobalData* global = GlobalData::Asset();
        ASSERT_NE(global, nullptr);
        ASSERT_LT(static_cast<size_t>(GetParam()), global->intro_levels.size());
        ASSERT_NE(global->intro_levels[static_cast<size_t>(GetParam())], nullptr);
        id = global->intro_levels[static_cast<size_t>(GetParam())]->level_id;
    }
    SCOPED_TRACE(id);

    constexpr int kNoviceRuns = 16;
    int wins = 0;
    for (uint32_t seed = 1; seed <= kNoviceRuns; ++seed) {
        wins += PlayRun(id, Player::Novice, seed) ? 1 : 0;
    }
    EXPECT_GE(wins, kNoviceRuns * 2 / 3) << wins << " of " << kNoviceRuns << " novice runs won";
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        EXPECT_FALSE(PlayRun(id, Player::Idle, seed)) << "an idle run won, seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryIntroductoryLevel, IntroductionPlayTest,
                         ::testing::Range(0, kIntroductoryLevels));

} // namespace
} // namespace game::testing
