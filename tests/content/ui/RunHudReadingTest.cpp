#include "content/ContentRegistry.h"
#include "content/scenes/RunEnvironment.h"
#include "content/templates/FigureParts.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameplayUI.h"
#include "game/core/PlayerCharacter.h"
#include "game/services/TheAudio.h"
#include "game/ui/IconBar.h"
#include "game/ui/ProgressBar.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

using engine::Vec3;
using engine::Vec4;

float Luminance(const Vec3& linear) {
    return 0.2126f * linear.r + 0.7152f * linear.g + 0.0722f * linear.b;
}

struct StreetRun {
    test::FreshGame fresh;
    engine::World world;
    engine::ScriptedInput in{world};

    explicit StreetRun(const char* scene) {
        content::RegisterAll(world);
        in.SetScreenSize(540, 960);
        world.LoadScene(scene);
        in.Seconds(5.0f); // past the intro, with the HUD up
    }
    const engine::GameObject* Find(const std::string& name) const {
        for (const auto& o : world.objects()) {
            if (o->name() == name) {
                return o.get();
            }
        }
        return nullptr;
    }
    int FullHearts() const {
        int n = 0;
        for (const engine::Image* heart : GameplayUI::Get()->life_bar->icons) {
            n += heart->enabled() && heart->sprite == "life" ? 1 : 0;
        }
        return n;
    }
};

// The level's title reads over every street's sky: its plate darkens the sky
// behind it enough for a contrast of at least 4.5 to 1.
TEST(RunHudReadingTest, TheTitleStandsOutFromEverySky) {
    // Copies: each run starts a fresh game, which reads the streets afresh.
    std::vector<content::RunEnvironment> streets;
    for (const content::RunEnvironment* street : content::RunEnvironment::All()) {
        streets.push_back(*street);
    }
    ASSERT_FALSE(streets.empty());
    for (const content::RunEnvironment& env : streets) {
        SCOPED_TRACE(env.scene);
        StreetRun run(env.scene.c_str());
        const engine::GameObject* plate = run.Find("LevelPlate");
        ASSERT_NE(plate, nullptr);
        const Vec4 shade = plate->GetComponent<engine::Image>()->colour;
        const Vec4 title = GameplayUI::Get()->level_txt->colour;
        const Vec3 sky(content::FigureParts::Colour(env.sky[0], env.sky[1], env.sky[2]));
        const Vec3 behind = sky * (1.0f - shade.a) + Vec3(shade) * shade.a;
        const float contrast = (Luminance(Vec3(title)) + 0.05f) / (Luminance(behind) + 0.05f);
        EXPECT_GE(contrast, 4.5f);
    }
}

// A tackle shows, sounds and is felt: a heart empties, the screen flashes red
// and fades back, the thud plays and the phone buzzes a warning.
TEST(RunHudReadingTest, ATackleCostsAHeartAndIsSeenHeardAndFelt) {
    StreetRun run("Run_City");
    PlayerCharacter* hero = PlayerCharacter::Get();
    ASSERT_NE(GameplayUI::Get()->life_bar, nullptr);
    EXPECT_EQ(run.FullHearts(), hero->life);
    EXPECT_FALSE(GameplayUI::Get()->tackle_flash->enabled());
    const size_t warnings = run.fresh.services.haptics.Count(engine::HapticKind::Warning);

    hero->TackleTry();
    run.in.Frames(1);
    EXPECT_EQ(run.FullHearts(), hero->life - 1);
    EXPECT_TRUE(GameplayUI::Get()->tackle_flash->enabled());
    EXPECT_GT(GameplayUI::Get()->tackle_flash->colour.a, 0.3f);
    EXPECT_TRUE(TheAudio::Get()->IsPlaying("character"));
    EXPECT_EQ(run.fresh.services.haptics.Count(engine::HapticKind::Warning), warnings + 1);

    run.in.Seconds(0.5f);
    EXPECT_FALSE(GameplayUI::Get()->tackle_flash->enabled()) << "the flash is brief";
    EXPECT_EQ(run.FullHearts(), hero->life - 1);
}

// The speed streaks rush past the camera while the robber runs, and the
// distance counter stops at the goal once he is past it.
TEST(RunHudReadingTest, StreaksMoveAndTheCounterStopsAtTheGoal) {
    StreetRun run("Run_City");
    const engine::GameObject* fx = run.Find("RunFX");
    ASSERT_NE(fx, nullptr);
    ASSERT_FALSE(fx->transform().children().empty());
    std::vector<float> before;
    for (const engine::Transform* streak : fx->transform().children()) {
        before.push_back(streak->localPosition().z);
    }
    run.in.Frames(3);
    size_t moved = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        moved += fx->transform().children()[i]->localPosition().z != before[i] ? 1 : 0;
    }
    EXPECT_EQ(moved, before.size());

    PlayerCharacter::Get()->transform().Translate({0.0f, 0.0f, -1000.0f});
    run.in.Seconds(2.0f);
    const ProgressBar* bar = GameplayUI::Get()->distance_bar;
    EXPECT_EQ(bar->amount->text, ProgressBar::Label(bar->value_max, bar->value_max));
}

} // namespace
} // namespace game::testing
