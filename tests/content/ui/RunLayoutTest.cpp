#include "content/ContentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/EndGamePanel.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Everything of the interface that shows, with where it lies on the screen.
std::vector<std::string> OffScreen(const engine::World& world, engine::Vec2 screen) {
    std::vector<std::string> out;
    constexpr float kSlack = 1.0f; // pixels of rounding
    for (const auto& o : world.objects()) {
        const auto* rect = o->GetComponent<engine::RectTransform>();
        const auto* graphic = o->GetComponent<engine::Graphic>();
        if (!rect || !graphic || !graphic->enabled() || !o->activeInHierarchy() ||
            graphic->colour.a <= 0.0f || engine::AlphaGroup::CombinedAlpha(*o) <= 0.0f) {
            continue;
        }
        const engine::Rect r = rect->screenRect();
        if (r.min.x < -kSlack || r.min.y < -kSlack || r.max.x > screen.x + kSlack ||
            r.max.y > screen.y + kSlack) {
            out.push_back(o->name());
        }
    }
    return out;
}

// The run's interface, its tutorial hint and its end panel keep on screen in a
// phone held either way, a desktop window and a fullscreen monitor.
TEST(RunLayoutTest, NothingOfTheInterfaceRunsOffAnyScreen) {
    const engine::Vec2 screens[] = {{540, 960},  {960, 540},   {1080, 1920}, {1920, 1080},
                                    {720, 1600}, {2400, 1080}, {800, 800},   {1280, 720}};
    for (const engine::Vec2 screen : screens) {
        SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
        test::FreshGame fresh;
        engine::World world;
        content::RegisterAll(world);
        engine::ScriptedInput in(world);
        in.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        world.LoadScene("Run_City");
        in.Seconds(4.0f);
        EXPECT_EQ(OffScreen(world, screen), std::vector<std::string>{}) << "in the run";

        ASSERT_NE(EndGamePanel::Get(), nullptr);
        EndGamePanel::Get()->ShowPanel(true);
        in.Seconds(1.0f);
        EXPECT_EQ(OffScreen(world, screen), std::vector<std::string>{}) << "at the end";
    }
}

} // namespace
} // namespace game::testing
