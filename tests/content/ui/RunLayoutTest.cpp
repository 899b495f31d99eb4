#include "content/ContentRegistry.h"
#include "content/opponents/PoliceTemplates.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameplayUI.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheCamera.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AssetStore.h"
#include "game/data/LevelData.h"
#include "game/data/PlayerData.h"
#include "game/meta/AbilitySelectPanel.h"
#include "game/meta/EndGamePanel.h"
#include "game/opponents/Helico.h"
#include "game/opponents/Police.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <string>
#include <utility>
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

engine::Rect RectOf(const engine::World& world, const std::string& name) {
    for (const auto& o : world.objects()) {
        if (o->name() == name && o->activeInHierarchy()) {
            if (const auto* rect = o->GetComponent<engine::RectTransform>()) {
                return rect->screenRect();
            }
        }
    }
    ADD_FAILURE() << "nothing called " << name << " shows";
    return {};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// In jet mode its banner leaves every heart in sight, and the pick panel with
// two pages of abilities keeps on screen, whichever way the window is held.
TEST(RunLayoutTest, TheJetBannerLeavesTheHeartsAndThePickPanelFits) {
    const engine::Vec2 screens[] = {{540, 960}, {1280, 720},  {960, 540},
                                    {800, 800}, {2400, 1080}, {720, 1600}};
    for (const engine::Vec2 screen : screens) {
        SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
        test::FreshGame fresh;
        PlayerData::Load();
        for (const int32_t type : {5, 20, 22, 24, 26, 28, 30, 32, 50}) {
            PlayerData::Get()->GetAbilities().Set(static_cast<AbilityType>(type), 1);
        }
        engine::World world;
        content::RegisterAll(world);
        engine::ScriptedInput in(world);
        in.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        TheLevel::level_to_load = AssetStore::Find<LevelData>("city_1");
        world.LoadScene("Run_City");
        in.Seconds(1.0f);
        ASSERT_NE(AbilitySelectPanel::Get(), nullptr);
        EXPECT_TRUE(AbilitySelectPanel::Get()->IsVisible());
        EXPECT_EQ(AbilitySelectPanel::Get()->PageCount(), 2);
        EXPECT_EQ(OffScreen(world, screen), std::vector<std::string>{}) << "picking";

        TheGame::Get()->StartGameplay();
        TheGame::Get()->SetState(GameState::JetView);
        in.Seconds(0.5f);
        const engine::Rect banner = RectOf(world, "JetTitle");
        int hearts = 0;
        for (const auto& o : world.objects()) {
            if (o->name().starts_with("Life") && o->activeInHierarchy()) {
                ++hearts;
                EXPECT_FALSE(
                    Overlap(banner, o->GetComponent<engine::RectTransform>()->screenRect()))
                    << o->name();
            }
        }
        EXPECT_GE(hearts, 3);
    }
}

bool Within(const engine::GameObject& o, const std::string& ancestor) {
    for (const engine::Transform* t = &o.transform(); t; t = t->parent()) {
        if (t->gameObject().name() == ancestor) {
            return true;
        }
    }
    return false;
}

// The save banner (up for as long as saves fail) leaves every piece of the
// run's interface a player reads or taps in sight: the hearts, the takings,
// the ability buttons, the pause button, the first level's throw hint and
// the jet banner, whichever way the window is held.
TEST(RunLayoutTest, TheSaveBannerCoversNoneOfTheRunsInterface) {
    const engine::Vec2 screens[] = {{540, 960},  {1080, 1920}, {1280, 720}, {1920, 1080},
                                    {720, 1600}, {2400, 1080}, {600, 1600}, {800, 800}};
    for (const engine::Vec2 screen : screens) {
        SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
        test::FreshGame fresh;
        PlayerData::Load();
        engine::World world;
        content::RegisterAll(world);
        engine::ScriptedInput in(world);
        in.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        TheLevel::level_to_load = AssetStore::Find<LevelData>("intro_1");
        world.LoadScene("Run_City");
        in.Seconds(1.0f);
        const engine::Rect banner = RectOf(world, "SaveNotice");
        EXPECT_GT(banner.max.x - banner.min.x, 0.0f);

        std::vector<std::string> covered;
        int checked = 0;
        const auto check = [&] {
            for (const auto& o : world.objects()) {
                const std::string& n = o->name();
                const bool reads = n.starts_with("Life") || n.starts_with("Slot") ||
                                   n == "CashShade" || n == "StarShade" || n == "MenuButton" ||
                                   n == "JetTitle" || (n == "Back" && Within(*o, "ThrowHint"));
                if (reads && o->activeInHierarchy()) {
                    ++checked;
                    if (Overlap(banner, o->GetComponent<engine::RectTransform>()->screenRect())) {
                        covered.push_back(n);
                    }
                }
            }
        };
        check();
        TheGame::Get()->StartGameplay();
        TheGame::Get()->SetState(GameState::JetView);
        in.Seconds(0.5f);
        check();
        EXPECT_EQ(covered, std::vector<std::string>{});
        EXPECT_GE(checked, 10) << "the interface it is measured against was not found";
    }
}

// The news strip of a run's opening runs the screen's width, whichever way
// the window is held; the jet's banner, up while the jet flies, covers none
// of the HUD that shows with it.
TEST(RunLayoutTest, TheBannersSpanTheScreenAndCoverNoneOfTheHud) {
    const engine::Vec2 screens[] = {{540, 960},  {1080, 1920}, {1280, 720}, {1920, 1080},
                                    {720, 1600}, {2400, 1080}, {600, 1600}, {800, 800}};
    for (const engine::Vec2 screen : screens) {
        SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
        test::FreshGame fresh;
        PlayerData::Load();
        engine::World world;
        content::RegisterAll(world);
        engine::ScriptedInput in(world);
        in.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        TheLevel::level_to_load = AssetStore::Find<LevelData>("intro_1");
        world.LoadScene("Run_City");
        in.Frames(2);
        ASSERT_NE(GameplayUI::Get(), nullptr);
        ASSERT_GT(GameplayUI::Get()->breaking_news->alpha(), 0.0f) << "no opening news";
        const engine::Rect news = RectOf(world, "Banner");
        EXPECT_NEAR(news.min.x, 0.0f, 1.0f);
        EXPECT_NEAR(news.max.x, screen.x, 1.0f);
        EXPECT_GE(news.min.y, 0.0f);
        EXPECT_GT(news.max.y - news.min.y, 0.1f * std::min(screen.x, screen.y));

        in.Seconds(5.0f); // the opening over, the HUD up
        TheGame::Get()->StartGameplay();
        TheGame::Get()->SetState(GameState::JetView);
        in.Seconds(0.5f);
        const engine::Rect jet = RectOf(world, "JetTitle");
        std::vector<std::string> covered;
        int checked = 0;
        for (const auto& o : world.objects()) {
            const std::string& n = o->name();
            const bool part = n == "LevelPlate" || n == "Distance" || n == "CashShade" ||
                              n == "StarShade" || n == "Zorbels" || n == "Lives" ||
                              n == "MenuButton" || n == "Joystick";
            if (part && o->activeInHierarchy() && Within(*o, "GameplayUI") &&
                engine::AlphaGroup::CombinedAlpha(*o) > 0.0f) {
                ++checked;
                if (Overlap(jet, o->GetComponent<engine::RectTransform>()->screenRect())) {
                    covered.push_back(n);
                }
            }
        }
        EXPECT_EQ(covered, std::vector<std::string>{});
        EXPECT_EQ(checked, 8) << "the HUD it is measured against was not found";
    }
}

// Where the camera shows an object and everything drawn under it, in pixels;
// false when none of it is in front of the camera.
bool SeenAt(const engine::GameObject& root, engine::Rect& out, float* nearest = nullptr) {
    const engine::Camera* cam = engine::Camera::Current();
    std::vector<engine::ShapeRenderer*> parts;
    root.GetComponentsInChildren(parts, false);
    bool any = false;
    for (const engine::ShapeRenderer* part : parts) {
        if (!part->visible) {
            continue;
        }
        const engine::Vec3 half = part->size * 0.5f;
        for (int i = 0; i < 8; ++i) {
            const engine::Vec3 local =
                part->offset + engine::Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y,
                                            i & 4 ? half.z : -half.z);
            const engine::Vec3 s = cam->WorldToScreenPoint(part->transform().TransformPoint(local));
            if (s.z <= 0.0f) {
                return false;
            }
            if (nearest) {
                *nearest = any ? std::min(*nearest, s.z) : s.z;
            }
            const engine::Vec2 p(s.x, s.y);
            out =
                any ? engine::Rect{glm::min(out.min, p), glm::max(out.max, p)} : engine::Rect{p, p};
            any = true;
        }
    }
    return any;
}

// The police helicopter, waiting aside or down on its lane, shows whole in
// the street's part of the screen or not at all: never across an edge, never
// under a counter, a heart or an ability button, and never in front of the
// hero.
TEST(RunLayoutTest, TheHelicopterShowsWholeAndClearOfTheHudAndTheHero) {
    const engine::Vec2 screens[] = {{540, 960},  {600, 1600},  {720, 1600},
                                    {1280, 720}, {2400, 1080}, {800, 800}};
    struct Street {
        const char* scene;
        const char* level; // null for the scene's own
        bool flies = true; // false: it waits out of the picture all along
    };
    // The trial street's camera close in front of the hero, and desert_2's
    // from far behind him, which puts the helicopter between the two; in
    // intro_1, whose hint stands under the top bar, it never flies, and must
    // keep out of the picture all along.
    const Street streets[] = {{"Run_Trial_Helicopter", nullptr},
                              {"Run_Desert", "desert_2"},
                              {"Run_City", "intro_1", false}};
    for (const Street& street : streets) {
        for (const engine::Vec2 screen : screens) {
            SCOPED_TRACE(::testing::Message()
                         << street.scene << " at " << screen.x << "x" << screen.y);
            test::FreshGame fresh;
            PlayerData::Load();
            engine::World world;
            content::RegisterAll(world);
            engine::ScriptedInput in(world);
            in.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
            if (street.level) {
                TheLevel::level_to_load = AssetStore::Find<LevelData>(street.level);
            }
            world.LoadScene(street.scene);
            // The intro shot, then the helicopter's climb and first move aside.
            in.Seconds(6.0f);
            ASSERT_NE(TheGame::Get(), nullptr);
            int looked = 0;
            std::set<std::string> faults;
            for (int i = 0; i < 60 && Helico::Get() && !TheGame::Get()->ended; ++i) {
                in.Seconds(0.25f);
                if (TheCamera::Get()->shake_timer > 0.0f) {
                    continue; // a shake moves the whole picture
                }
                engine::Rect heli;
                engine::Rect hero;
                float heli_near = 0.0f;
                float hero_near = 0.0f;
                if (!SeenAt(Helico::Get()->gameObject(), heli, &heli_near) ||
                    !SeenAt(PlayerCharacter::Get()->gameObject(), hero, &hero_near)) {
                    faults.insert("behind the camera");
                    continue;
                }
                if (!Overlap(heli, {{0.0f, 0.0f}, screen})) {
                    continue; // out of the picture altogether
                }
                ++looked;
                if (!street.flies) {
                    faults.insert("in the picture where it never flies");
                }
                constexpr float kSlack = 1.0f; // pixels of rounding
                if (heli.min.x < -kSlack || heli.min.y < -kSlack ||
                    heli.max.x > screen.x + kSlack || heli.max.y > screen.y + kSlack) {
                    faults.insert("across the screen's edge");
                }
                if (heli_near < hero_near && Overlap(heli, hero)) {
                    faults.insert("over the hero");
                }
                for (const auto& o : world.objects()) {
                    const std::string& n = o->name();
                    const bool hud = n.starts_with("Life") || n.starts_with("Slot") ||
                                     n == "CashShade" || n == "StarShade" || n == "MenuButton" ||
                                     n == "Zorbels" || n == "Distance" || n == "LevelPlate" ||
                                     (n == "Back" && Within(*o, "ThrowHint"));
                    if (hud && o->activeInHierarchy() && Within(*o, "Play") &&
                        Overlap(heli, o->GetComponent<engine::RectTransform>()->screenRect())) {
                        faults.insert("under " + n);
                    }
                }
            }
            if (!street.level) {
                // Close in front of the hero it always has room to show.
                EXPECT_GE(looked, 12) << "the helicopter was not seen long enough";
            }
            EXPECT_EQ(faults, std::set<std::string>{});
        }
    }
}

// The run's HUD: no part of it over another, whichever way the window is
// held, with either tutorial hint up and the helicopter's word with it.
TEST(RunLayoutTest, NoPartOfTheHudCoversAnother) {
    const engine::Vec2 screens[] = {{540, 960},  {1080, 1920}, {1280, 720}, {1920, 1080},
                                    {720, 1600}, {2400, 1080}, {600, 1600}, {800, 800}};
    for (const int tutorial : {1, 2}) {
        for (const engine::Vec2 screen : screens) {
            SCOPED_TRACE(::testing::Message()
                         << "hint " << tutorial << " at " << screen.x << "x" << screen.y);
            test::FreshGame fresh;
            PlayerData::Load();
            engine::World world;
            content::RegisterAll(world);
            engine::ScriptedInput in(world);
            in.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
            TheLevel::level_to_load = AssetStore::Find<LevelData>("intro_1");
            world.LoadScene("Run_City");
            in.Seconds(5.0f);
            GameplayUI* hud = GameplayUI::Get();
            ASSERT_NE(hud, nullptr);
            hud->show_tuto = tutorial;
            hud->helicopter_hint->Show(true);
            in.Seconds(1.0f);
            // Each part as a whole: a shade with what it holds, a row of
            // icons, the button column, a hint's plate.
            std::vector<std::pair<std::string, engine::Rect>> parts;
            for (const auto& o : world.objects()) {
                const std::string& n = o->name();
                const bool hint =
                    n == "Back" && (Within(*o, "ThrowHint") || Within(*o, "Tutorial2") ||
                                    Within(*o, "HelicopterHint"));
                const bool part = hint || n == "LevelPlate" || n == "Distance" ||
                                  n == "CashShade" || n == "StarShade" || n == "Zorbels" ||
                                  n == "Lives" || n == "MenuButton" || n == "Joystick" ||
                                  (n == "Abilities" && Within(*o, "Play"));
                if (part && o->activeInHierarchy() && Within(*o, "GameplayUI") &&
                    engine::AlphaGroup::CombinedAlpha(*o) > 0.0f) {
                    parts.emplace_back(hint ? o->transform().parent()->gameObject().name() : n,
                                       o->GetComponent<engine::RectTransform>()->screenRect());
                }
            }
            EXPECT_GE(parts.size(), 10u) << "the HUD it is measured on was not found";
            std::vector<std::string> over;
            for (size_t i = 0; i < parts.size(); ++i) {
                for (size_t j = i + 1; j < parts.size(); ++j) {
                    if (Overlap(parts[i].second, parts[j].second)) {
                        over.push_back(parts[i].first + " over " + parts[j].first);
                    }
                }
            }
            EXPECT_EQ(over, std::vector<std::string>{});
        }
    }
}

// Every framing a level can ask for, near or far, shows the whole hero in
// the street's part of the screen, clear of the top bar and the ability
// buttons, in a phone held either way, a tall one and a desktop window.
TEST(RunLayoutTest, EveryCameraKeepsTheHeroInSightAndClearOfTheHud) {
    const engine::Vec2 screens[] = {{540, 960}, {600, 1600}, {1280, 720}, {2400, 1080}};
    // One level of each camera angle, the default's included.
    const char* levels[] = {"city_1", "desert_4", "docks_4", "desert_1",
                            "city_2", "docks_2",  "desert_2"};
    for (const char* id : levels) {
        for (const engine::Vec2 screen : screens) {
            SCOPED_TRACE(::testing::Message() << id << " at " << screen.x << "x" << screen.y);
            test::FreshGame fresh;
            PlayerData::Load();
            engine::World world;
            content::RegisterAll(world);
            engine::ScriptedInput in(world);
            in.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
            const LevelData* level = AssetStore::Find<LevelData>(id);
            ASSERT_NE(level, nullptr);
            TheLevel::level_to_load = level;
            world.LoadScene(level->scene);
            in.Seconds(1.0f);
            if (AbilitySelectPanel::Get() && AbilitySelectPanel::Get()->IsVisible()) {
                TheGame::Get()->StartGameplay();
            }
            in.Seconds(5.0f);
            engine::Rect hero;
            ASSERT_TRUE(SeenAt(PlayerCharacter::Get()->gameObject(), hero));
            EXPECT_TRUE(hero.min.x >= 0.0f && hero.min.y >= 0.0f && hero.max.x <= screen.x &&
                        hero.max.y <= screen.y)
                << "the hero at " << hero.min.x << "," << hero.min.y << " - " << hero.max.x << ","
                << hero.max.y;
            for (const auto& o : world.objects()) {
                const std::string& n = o->name();
                const bool hud = n.starts_with("Life") || n.starts_with("Slot") ||
                                 n == "CashShade" || n == "StarShade" || n == "MenuButton" ||
                                 n == "Zorbels" || n == "Distance" || n == "LevelPlate";
                if (hud && o->activeInHierarchy() && Within(*o, "Play")) {
                    EXPECT_FALSE(
                        Overlap(hero, o->GetComponent<engine::RectTransform>()->screenRect()))
                        << "the hero under " << n;
                }
            }
        }
    }
}

// An officer coming up the pavement behind the first ability button shows
// through it, and the button comes back whole once he is past; it takes the
// finger all the while.
TEST(RunLayoutTest, AnAbilityButtonShowsWhatPassesBehindIt) {
    // Shapes where the button stands over the road (in a taller one it stands
    // against the sky).
    const engine::Vec2 screens[] = {{540, 960}, {1280, 720}, {800, 800}};
    for (const engine::Vec2 screen : screens) {
        SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
        test::FreshGame fresh;
        PlayerData::Load();
        engine::World world;
        content::RegisterAll(world);
        engine::ScriptedInput in(world);
        in.SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        TheLevel::level_to_load = AssetStore::Find<LevelData>("intro_1");
        world.LoadScene("Run_City");
        in.Seconds(5.0f);
        const engine::GameObject* slot = nullptr;
        for (const auto& o : world.objects()) {
            if (o->name() == "Slot0" && o->activeInHierarchy()) {
                slot = o.get();
            }
        }
        ASSERT_NE(slot, nullptr);
        engine::GameObject* officer =
            world.Instantiate(content::PoliceTemplates::kRunner, engine::Vec3(0.0f));
        ASSERT_NE(officer, nullptr);
        ASSERT_NE(officer->GetComponent<Police>(), nullptr);
        const auto* rect = slot->GetComponent<engine::RectTransform>();
        // Held where the road shows under the button's middle, as the
        // camera runs on with the hero.
        const auto hold = [&](engine::Vec3 away, float seconds) {
            for (int f = 0; f < static_cast<int>(seconds * 60.0f); ++f) {
                const engine::math::Ray ray =
                    engine::Camera::Current()->ScreenPointToRay(rect->screenRect().centre());
                float along = 0.0f;
                ASSERT_TRUE(engine::math::Plane{}.Raycast(ray, along));
                officer->transform().SetPosition(ray.GetPoint(along) + away);
                in.Frames(1);
            }
        };
        EXPECT_FLOAT_EQ(engine::AlphaGroup::CombinedAlpha(*slot), 1.0f);
        hold(engine::Vec3(0.0f), 0.5f);
        EXPECT_LT(engine::AlphaGroup::CombinedAlpha(*slot), 0.5f) << "with him behind it";
        EXPECT_TRUE(engine::AlphaGroup::CombinedInteractable(*slot));
        hold(engine::Vec3(0.0f, 0.0f, 200.0f), 0.5f);
        EXPECT_FLOAT_EQ(engine::AlphaGroup::CombinedAlpha(*slot), 1.0f) << "once he is past";
    }
}

} // namespace
} // namespace game::testing
