/*
 * Loads the run scene with its real content, plays it for a set time, draws it and checks both the
 * pixels and the interface's own list of drawn items. A test calls Seconds to advance the world,
 * then Draw, which fills the pixels and the items that the other helpers read. FindText looks for
 * a label in the items, and Ink checks in the pixels that its letters really appeared. The context
 * is shared by the suite, while each test gets a new world and cleared game state.
 */
#include "OffscreenContext.h"

#include "content/ContentRegistry.h"
#include "content/scenes/RunSceneBuilder.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/TheLevel.h"
#include "game/data/AssetStore.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveSystem.h"
#include "game/meta/EndGamePanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Half the layout's 1080 x 1920: a phone held upright.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The run scene as the game builds it, drawn by the real renderer: the HUD
// during the run and the end-of-run panel over it.
class RunInterfaceRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context_.Open(kWidth, kHeight); }
    static void TearDownTestSuite() { context_.Close(); }

    // The saves, player data, asset store and level choice are static and would carry over from an
    // earlier test, so they are cleared before the world exists. The asset root and the registered
    // content must be in place before LoadScene, which builds the scene from them. After a skip
    // here TearDown still runs, and resetting the null world does no harm.
    void SetUp() override {
        if (!context_.ok()) {
            GTEST_SKIP() << "no offscreen GLES 3 context here: " << context_.error;
        }
        game::SaveSystem::Reset();
        game::PlayerData::player_data.reset();
        game::AssetStore::Clear();
        // The run scene is opened directly: no level carried from elsewhere.
        game::TheLevel::level_to_load = nullptr;
        game::TheLevel::location_to_load = nullptr;
        game::AssetStore::SetRoot(std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets");
        world_ = std::make_unique<engine::World>();
        ui_ = &world_->AddSystem<engine::UISystem>(*world_);
        world_->input().SetScreenSize(kWidth, kHeight);
        content::RegisterAll(*world_);
        world_->LoadScene(content::RunSceneBuilder::kName);
    }
    void TearDown() override {
        // The world goes first, so that none of its objects outlives the player data, saves and
        // assets cleared after it.
        world_.reset();
        game::PlayerData::player_data.reset();
        game::SaveSystem::Reset();
        game::AssetStore::Clear();
        game::AssetStore::SetRoot("content/assets");
    }

    // Runs whole steps of a sixtieth of a second. The added half rounds to the nearest count, so
    // 0.6 gives 36 steps even if the float product falls just short of 36.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) {
            world_->Step(1.0f / 60.0f);
        }
    }
    // Collects the items with no step after the drawing, so their rectangles match the pixels. The
    // items point at graphics owned by the world, and the next Draw replaces them, so a pointer
    // from FindText must not be kept across it.
    void Draw() {
        context_.renderer->DrawFrame(*world_, kWidth, kHeight);
        pixels_ = GlesRenderer::ReadPixels(kWidth, kHeight);
        items_.clear();
        ui_->CollectDrawList(items_);
    }

    // An item's rectangle in screen pixels, from the bottom-left.
    static engine::Rect OnScreen(const engine::UIDrawItem& item) {
        // Starts inside out so that the first corner sets both ends. All four corners are mapped,
        // because under a rotation the extremes may come from any of them; the third coordinate of
        // 1 lets the matrix's translation apply.
        engine::Rect r{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
        for (const engine::Vec2& c :
             {item.rect.min, item.rect.max, engine::Vec2(item.rect.min.x, item.rect.max.y),
              engine::Vec2(item.rect.max.x, item.rect.min.y)}) {
            const glm::vec3 p = item.to_screen * glm::vec3(c.x, c.y, 1.0f);
            r.min = glm::min(r.min, engine::Vec2(p.x, p.y));
            r.max = glm::max(r.max, engine::Vec2(p.x, p.y));
        }
        return r;
    }

    // Every drawn element lies inside the screen (a pixel of rounding allowed).
    void ExpectAllInsideTheScreen() const {
        for (const engine::UIDrawItem& item : items_) {
            const engine::Rect r = OnScreen(item);
            const std::string name = item.graphic->gameObject().name();
            EXPECT_GE(r.min.x, -1.0f) << name;
            EXPECT_GE(r.min.y, -1.0f) << name;
            EXPECT_LE(r.max.x, kWidth + 1.0f) << name;
            EXPECT_LE(r.max.y, kHeight + 1.0f) << name;
        }
    }

    // Matches the whole string, not a part of it, and returns the first such item, or null when
    // the text is not drawn.
    const engine::UIDrawItem* FindText(const std::string& s) const {
        for (const engine::UIDrawItem& item : items_) {
            const auto* t = dynamic_cast<const engine::Text*>(item.graphic);
            if (t && t->text == s) {
                return &item;
            }
        }
        return nullptr;
    }

    // Pixels in the text's rectangle that differ from the pixel at its
    // corner, the background the letters are drawn over.
    int Ink(const engine::UIDrawItem& item) const {
        const engine::Rect r = OnScreen(item);
        // Clamped to the screen, so a rectangle that reaches past the edge by the allowed pixel
        // does not index outside the picture.
        const int x0 = std::max(0, static_cast<int>(r.min.x));
        const int y0 = std::max(0, static_cast<int>(r.min.y));
        const int x1 = std::min(kWidth, static_cast<int>(r.max.x));
        const int y1 = std::min(kHeight, static_cast<int>(r.max.y));
        const auto at = [&](int x, int y) {
            // The picture is stored from the top row down with four bytes a pixel, while y counts
            // from the bottom: y = 0 reads row 959. Alpha is left out of the packed colour.
            const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4;
            return pixels_[i] * 65536 + pixels_[i + 1] * 256 + pixels_[i + 2];
        };
        const int back = at(x0, y0);
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                n += at(x, y) != back ? 1 : 0;
            }
        }
        return n;
    }

    // The item must be listed in any case, but ink is asked for only when the font loaded without
    // a warning. The fatal check leaves this helper alone, so the calling test goes on.
    void ExpectTextDrawn(const std::string& s) const {
        const engine::UIDrawItem* item = FindText(s);
        ASSERT_NE(item, nullptr) << "\"" << s << "\" is not drawn";
        if (context_.font_warning.empty()) {
            EXPECT_GT(Ink(*item), 20) << "\"" << s << "\" left no ink";
        }
    }

    size_t Colours() const {
        std::set<int> seen;
        // Samples every seventh pixel, 28 bytes apart, to keep the set cheap: 74058 samples of the
        // 518400 pixels.
        for (size_t i = 0; i + 3 < pixels_.size(); i += 4 * 7) {
            seen.insert(pixels_[i] * 65536 + pixels_[i + 1] * 256 + pixels_[i + 2]);
        }
        return seen.size();
    }

    static OffscreenContext context_;
    // Declared before the world, so the services are made before it and destroyed after it.
    engine::ScopedTestServices services_;
    std::unique_ptr<engine::World> world_;
    engine::UISystem* ui_ = nullptr;
    std::vector<uint8_t> pixels_;
    std::vector<engine::UIDrawItem> items_;
};

OffscreenContext RunInterfaceRender::context_;

TEST_F(RunInterfaceRender, TheIntroOverlayGivesWayToTheHud) {
    Seconds(1.0f);
    Draw();
    ExpectAllInsideTheScreen();
    ExpectTextDrawn("BREAKING NEWS");
    // The HUD's mission text must be absent while the overlay shows; the next test expects it once
    // the intro is past.
    EXPECT_EQ(FindText("FIRST JOB"), nullptr);
}

TEST_F(RunInterfaceRender, TheHudReadsOnThePortraitScreen) {
    Seconds(4.0f); // past the intro shot
    Draw();
    EXPECT_GT(Colours(), 20u);
    EXPECT_GT(items_.size(), 10u);
    ExpectAllInsideTheScreen();
    ExpectTextDrawn("FIRST JOB");
    const engine::UIDrawItem* bar = nullptr;
    for (const engine::UIDrawItem& item : items_) {
        const auto* t = dynamic_cast<const engine::Text*>(item.graphic);
        // The label's numbers change with the run, so it is recognised by its slash and not by its
        // full text.
        if (t && t->text.find('/') != std::string::npos) {
            bar = &item;
        }
    }
    ASSERT_NE(bar, nullptr) << "the distance label is not drawn";
    ExpectTextDrawn("1"); // the first ability slot's key
}

TEST_F(RunInterfaceRender, TheEndPanelShowsTheOutcomeAndItsWayOn) {
    Seconds(1.0f);
    ASSERT_NE(game::EndGamePanel::Get(), nullptr);
    game::EndGamePanel::Get()->ShowPanel(true);
    Seconds(0.6f);
    Draw();
    EXPECT_GT(Colours(), 20u);
    ExpectAllInsideTheScreen();
    ExpectTextDrawn("Escaped!");
    ExpectTextDrawn("Continue");
    EXPECT_EQ(FindText("Try again"), nullptr);

    // The same panel is shown again with the other outcome, so its title and button must both
    // change and the earlier button must be gone.
    game::EndGamePanel::Get()->ShowPanel(false);
    Seconds(0.1f);
    Draw();
    ExpectTextDrawn("Busted!");
    ExpectTextDrawn("Try again");
    EXPECT_EQ(FindText("Continue"), nullptr);
}

} // namespace
