#include "content/ContentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/TheLevel.h"
#include "game/data/AssetStore.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveSystem.h"
#include "game/data/ShopData.h"
#include "game/meta/AbilityNewPanel.h"
#include "game/meta/AbilitySelectPanel.h"
#include "game/meta/EndGamePanel.h"
#include "game/meta/LevelUpPanel.h"
#include "game/meta/MapLocationUI.h"
#include "game/meta/RewardPanel.h"
#include "game/meta/ShopPanel.h"
#include "game/ui/GameMenuPanel.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/TroublePanel.h"
#include "game/ui/WelcomePanel.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

struct Shown {
    std::string name;
    engine::Rect rect;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlack = 1.0f; // pixels of rounding
    return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
           b.min.y + kSlack < a.max.y;
}

// About where a text's words show in its rectangle: the game's font runs
// near 0.55 of its size a letter, lines wrap at the box and stand 1.2 sizes
// apart, no text is drawn under 16 pixels, and the alignment places the
// block. Texts' boxes are laid out roomy; their words are what must not meet.
engine::Rect WordsOf(const engine::Text& text, const engine::RectTransform& rect) {
    const engine::Rect box = rect.screenRect();
    const engine::Canvas* canvas = rect.canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const float size = std::max(static_cast<float>(text.font_size) * scale, 16.0f);
    const float box_w = box.max.x - box.min.x;
    const float box_h = box.max.y - box.min.y;
    float widest = 0.0f;
    float lines = 0.0f;
    std::istringstream paragraphs(text.text);
    for (std::string line; std::getline(paragraphs, line);) {
        const float w = 0.55f * size * static_cast<float>(line.size());
        const float wrapped = std::max(1.0f, std::ceil(w / std::max(box_w, 1.0f)));
        lines += wrapped;
        widest = std::max(widest, std::min(w, box_w));
    }
    const float h = std::min(box_h, lines * 1.2f * size);
    const int a = static_cast<int>(text.alignment);
    const float x0 = a % 3 == 0   ? box.min.x
                     : a % 3 == 1 ? (box.min.x + box.max.x - widest) / 2.0f
                                  : box.max.x - widest;
    const float y0 = a / 3 == 0   ? box.max.y - h
                     : a / 3 == 1 ? (box.min.y + box.max.y - h) / 2.0f
                                  : box.min.y;
    return {{x0, y0}, {x0 + widest, y0 + h}};
}

// The words and buttons a player reads or taps on a panel, where they show:
// a button counts as a whole (its caption is inside it), a text only when it
// says something; what a list's view scrolls out of sight is left out.
std::vector<Shown> PartsOf(const engine::GameObject& box) {
    std::vector<Shown> out;
    std::function<void(const engine::GameObject&, const engine::Rect*)> walk =
        [&](const engine::GameObject& o, const engine::Rect* view) {
            for (const engine::Transform* c : o.transform().children()) {
                const engine::GameObject& child = c->gameObject();
                if (!child.activeInHierarchy() ||
                    engine::AlphaGroup::CombinedAlpha(child) <= 0.0f) {
                    continue;
                }
                const auto* rect = child.GetComponent<engine::RectTransform>();
                if (!rect) {
                    walk(child, view);
                    continue;
                }
                const engine::Rect r = rect->screenRect();
                if (view && (r.min.y < view->min.y || r.max.y > view->max.y)) {
                    continue; // scrolled out of sight, wholly or in part
                }
                const auto* text = child.GetComponent<engine::Text>();
                if (child.GetComponent<engine::Button>()) {
                    out.push_back({child.name(), r});
                    continue;
                }
                if (text && text->enabled() && !text->text.empty()) {
                    out.push_back({child.name(), WordsOf(*text, *rect)});
                }
                if (child.GetComponent<engine::ScrollView>()) {
                    walk(child, &r);
                } else {
                    walk(child, view);
                }
            }
        };
    walk(box, nullptr);
    return out;
}

// What is wrong with a panel's box on this screen: off the screen, parts
// outside it or over one another, or a portrait column in a landscape window.
std::string Faults(const engine::GameObject& box, engine::Vec2 screen, bool big) {
    std::ostringstream out;
    const engine::Rect r = box.GetComponent<engine::RectTransform>()->screenRect();
    if (r.min.x < -1.0f || r.min.y < -1.0f || r.max.x > screen.x + 1.0f ||
        r.max.y > screen.y + 1.0f) {
        out << "the box runs off the screen; ";
    }
    const float w = r.max.x - r.min.x;
    const float h = r.max.y - r.min.y;
    if (big && screen.x >= 1.3f * screen.y && w <= h) {
        out << "a narrow column " << w << " x " << h << " px; ";
    }
    const std::vector<Shown> parts = PartsOf(box);
    for (size_t i = 0; i < parts.size(); ++i) {
        const engine::Rect& p = parts[i].rect;
        if (p.min.x < r.min.x - 1.0f || p.max.x > r.max.x + 1.0f || p.min.y < r.min.y - 1.0f ||
            p.max.y > r.max.y + 1.0f) {
            out << parts[i].name << " leaves the box; ";
        }
        for (size_t j = i + 1; j < parts.size(); ++j) {
            if (Overlap(p, parts[j].rect)) {
                out << parts[i].name << " over " << parts[j].name << "; ";
            }
        }
    }
    return out.str();
}

const engine::GameObject* BoxOf(const engine::Component& panel) {
    for (const engine::Transform* c : panel.gameObject().transform().children()) {
        if (c->gameObject().name() == "Box") {
            return &c->gameObject();
        }
    }
    return nullptr;
}

class PanelLayoutTest : public ::testing::TestWithParam<engine::Vec2> {
protected:
    void Enter(const std::string& scene) {
        world = std::make_unique<engine::World>();
        content::RegisterAll(*world);
        in = std::make_unique<engine::ScriptedInput>(*world);
        in->SetScreenSize(static_cast<int>(GetParam().x), static_cast<int>(GetParam().y));
        world->LoadScene(scene);
        in->Seconds(1.0f);
    }
    // A panel with much to read or pick from (a list, a page of choices, a
    // run's outcome, a greeting, a question) must also take a landscape shape
    // in a landscape window; a small dialog of a few buttons may stay upright.
    void Check(const engine::Component& panel, const std::string& what, bool big = true) {
        const engine::GameObject* box = BoxOf(panel);
        ASSERT_NE(box, nullptr) << what;
        EXPECT_EQ(Faults(*box, GetParam(), big), "") << what;
    }

    test::FreshGame fresh;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::ScriptedInput> in;
};

// The map's panels: the level panel with its arrows back through won levels,
// the shop's list and an item page with a long description.
TEST_P(PanelLayoutTest, TheMapsPanelsFitTheScreenWithNothingOverAnother) {
    auto p = std::make_shared<PlayerData>();
    p->version = PlayerData::VERSION;
    p->level = 2;
    p->player_level = 6;
    p->star = 60;
    p->cash = 100;
    p->reached_map = true;
    p->reached_mansion = true;
    SaveSystem::Save("player", p);
    game::test::FreshGame::NewProcess();
    Enter("Map");

    MapLocationUI* level = MapLocationUI::Get();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->ShowLocation(AssetStore::Find<LocationData>("city")));
    in->Seconds(1.0f);
    Check(*level, "the level panel");
    level->Hide(true);

    for (UIPanel* dialog :
         std::initializer_list<UIPanel*>{SettingsPanel::Get(), RewardPanel::Get()}) {
        ASSERT_NE(dialog, nullptr);
        dialog->Show(true);
        in->Seconds(0.5f);
        Check(*dialog, dialog->gameObject().name(), false);
        dialog->Hide(true);
        in->Frames(1);
    }

    ASSERT_NE(WelcomePanel::Get(), nullptr);
    WelcomePanel::Get()->Show(true);
    in->Seconds(0.5f);
    Check(*WelcomePanel::Get(), "the map's greeting");
    WelcomePanel::Get()->Hide(true);
    in->Frames(1);

    // The level-up banner with a new place and the longest list it opens.
    LevelUpPanel* level_up = LevelUpPanel::Get();
    ASSERT_NE(level_up, nullptr);
    level_up->Celebrate(1, 6);
    in->Seconds(0.5f);
    ASSERT_TRUE(level_up->Celebrating());
    Check(*level_up, "the level-up banner");
    level_up->OnClick();
    in->Seconds(1.0f);

    ShopPanel* shop = ShopPanel::Get();
    ASSERT_NE(shop, nullptr);
    shop->Show(false);
    in->Seconds(1.0f);
    Check(*shop, "the shop's list");
    for (const char* item : {"sprint_upgrade", "gold_bars"}) {
        shop->OnClickItem(AssetStore::Find<ShopData>(item));
        in->Seconds(1.0f);
        Check(*shop, std::string("the item page of ") + item);
        shop->OnClickBack();
        in->Seconds(1.0f);
    }
}

// The run's panels: the pick panel with two pages of abilities, then the end
// panel after an escape (its pay line by line) and after an arrest.
TEST_P(PanelLayoutTest, TheRunsPanelsFitTheScreenWithNothingOverAnother) {
    PlayerData::Load();
    for (const int32_t type : {5, 20, 22, 24, 26, 28, 30, 32, 50}) {
        PlayerData::Get()->GetAbilities().Set(static_cast<AbilityType>(type), 1);
    }
    TheLevel::level_to_load = AssetStore::Find<LevelData>("city_1");
    Enter("Run_City");
    ASSERT_NE(AbilitySelectPanel::Get(), nullptr);
    ASSERT_TRUE(AbilitySelectPanel::Get()->IsVisible());
    Check(*AbilitySelectPanel::Get(), "the pick panel");
    AbilitySelectPanel::Get()->Hide(true);

    GameMenuPanel* menu = GameMenuPanel::Get();
    ASSERT_NE(menu, nullptr);
    menu->Show(true);
    in->Seconds(0.5f);
    Check(*menu, "the pause menu", false);
    menu->Hide(true);
    in->Frames(1);

    AbilityNewPanel* offer = AbilityNewPanel::Get();
    ASSERT_NE(offer, nullptr);
    offer->ShowPanel(AssetStore::Find<LevelData>("city_1"));
    in->Seconds(1.0f);
    Check(*offer, "the new abilities' offer");
    offer->Hide(true);
    in->Frames(1);

    for (const bool won : {true, false}) {
        EndGamePanel::Get()->ShowPanel(won);
        in->Seconds(2.0f);
        Check(*EndGamePanel::Get(), won ? "the escape's panel" : "the arrest's panel");
    }
}

// The mansion's greeting, and the question a trouble asks over any scene
// with its longest words.
TEST_P(PanelLayoutTest, TheGreetingAndTheTroubleFitTheScreen) {
    PlayerData::Load();
    Enter("Mansion");
    ASSERT_NE(WelcomePanel::Get(), nullptr);
    WelcomePanel::Get()->Show(true);
    in->Seconds(0.5f);
    Check(*WelcomePanel::Get(), "the mansion's greeting");
    WelcomePanel::Get()->Hide(true);
    in->Frames(1);

    TroublePanel::Raise(
        {"Your progress could not be read",
         "The file that holds your progress, /home/player/.local/share/getaway/player.json, "
         "is damaged or is not a profile of this game, so it cannot be loaded.\n\nStart "
         "fresh, and it is kept as player.json.damaged in the same folder, for support to "
         "look at. Quit, and it stays as it is.",
         "Start fresh", "Quit"});
    in->Seconds(1.0f);
    const auto* trouble = world->FindObjectOfType<TroublePanel>();
    ASSERT_NE(trouble, nullptr);
    ASSERT_TRUE(trouble->IsVisible());
    Check(*trouble, "the trouble's question");
    TroublePanel::Reset();
}

std::string ShapeName(const ::testing::TestParamInfo<engine::Vec2>& info) {
    return std::to_string(static_cast<int>(info.param.x)) + "x" +
           std::to_string(static_cast<int>(info.param.y));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, PanelLayoutTest,
                         ::testing::Values(engine::Vec2(540, 960), engine::Vec2(1080, 1920),
                                           engine::Vec2(600, 1600), engine::Vec2(800, 800),
                                           engine::Vec2(1280, 720), engine::Vec2(1920, 1080),
                                           engine::Vec2(2400, 1080)),
                         ShapeName);

} // namespace
} // namespace game::testing
