/*
 * Plays the Map scene through taps, waits and new launches, and checks its places, panels, daily
 * gift, level-up moment and the land its camera shows. A test builds a profile, EnterMap saves it
 * and starts a new process, and the scripted input then moves time on while the test reads the
 * live panels. Every Enter destroys the old world, so pointers to scene objects have to be fetched
 * again after it, while the fake services in the fixture keep their clock, events and log. Waits
 * matter throughout: panels and curtains take about half a second, and a tap sent too early is
 * ignored.
 */
#include "HubScene.h"

#include "content/scenes/MapSceneBuilder.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TheLevel.h"
#include "game/data/AssetStore.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/ShopData.h"
#include "game/meta/LevelUpPanel.h"
#include "game/meta/MapArrow.h"
#include "game/meta/MapLocation.h"
#include "game/meta/MapLocationUI.h"
#include "game/meta/MapScene.h"
#include "game/meta/MapUI.h"
#include "game/meta/RewardPanel.h"
#include "game/meta/ShopLocation.h"
#include "game/meta/ShopPanel.h"
#include "game/meta/SpecialLocation.h"
#include "game/services/TheAudio.h"
#include "game/ui/BlackPanel.h"
#include "game/ui/IconBar.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/WelcomePanel.h"

#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <string>

namespace {

using namespace game;

class MapSceneTest : public HubScene {
protected:
    void EnterMap(const PlayerData& p) {
        Save(p);
        Enter("Map");
    }
    MapLocation* Location(const std::string& id) {
        // The place must be in the scene: unlike ButtonNamed, this gives no null for an unknown
        // name.
        return Find("Location_" + id + "Top")->GetComponent<MapLocation>();
    }
    engine::Button* ButtonNamed(const std::string& name) {
        engine::GameObject* o = Find(name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    // A button of one panel, where several panels name theirs alike.
    static engine::Button* ButtonOf(const engine::Component& panel, const std::string& name) {
        std::vector<engine::Button*> buttons;
        panel.gameObject().GetComponentsInChildren(buttons);
        for (engine::Button* b : buttons) {
            if (b->gameObject().name() == name) {
                return b;
            }
        }
        return nullptr;
    }
};

TEST_F(MapSceneTest, TheFirstVisitGreetsOnceSendsOneEventAndSavesTheFlagAtOnce) {
    PlayerData p = Player(2);
    p.reached_map = false;
    EnterMap(p);
    EXPECT_EQ(Count("reached_map"), 1);
    EXPECT_TRUE(WelcomePanel::Get()->IsVisible());
    // Saved resets the save system and loads again, so this sees what was really written and not
    // the profile in memory.
    EXPECT_TRUE(Saved()->reached_map) << "saved when it changed, not at some later save";

    Enter("Map"); // the next launch
    EXPECT_EQ(Count("reached_map"), 1);
    EXPECT_FALSE(WelcomePanel::Get()->IsVisible());
}

TEST_F(MapSceneTest, TheTopBarShowsCashStarsAndTheWayToTheNextLevel) {
    const auto& table = GlobalData::Asset()->levels_stars;
    // Level n sits at index n - 1, so the size of the table is also its last level.
    const auto last = static_cast<int32_t>(table.size());
    struct Case {
        int32_t level, extra_stars;
        float value, max;
        std::string caption; // the bar's label; empty: its numbers
    };
    // The top level has nothing ahead: a full bar that says so, never a count
    // toward the table's sentinel.
    const Case cases[] = {
        {2, 2, 2.0f, static_cast<float>(StarsFor(3) - StarsFor(2)), ""},
        {last, 1, 1.0f, 1.0f, MapUI::kTopLevelCaption},
    };
    // The bar counts from the start of the current level, not from zero stars: at level 2 with 2
    // stars more than that level needs, it reads 2 out of the stars between levels 2 and 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerData p = Player(c.level, 1234);
        p.star += c.extra_stars;
        EnterMap(p);
        const MapUI* bar = Find("TopBar")->GetComponent<MapUI>();
        EXPECT_EQ(bar->cash->text, "$1234");
        EXPECT_EQ(bar->star->text, std::to_string(p.star));
        EXPECT_EQ(bar->level->text, "LEVEL " + std::to_string(c.level));
        EXPECT_EQ(bar->level_bar->value, c.value);
        EXPECT_EQ(bar->level_bar->value_max, c.max);
        EXPECT_EQ(bar->level_bar->caption, c.caption);
        // The number text is optional on a bar. Where there is one, it shows the caption if that
        // is set and otherwise the value and maximum as ProgressBar::Label writes them.
        if (bar->level_bar->amount) {
            EXPECT_EQ(bar->level_bar->amount->text,
                      c.caption.empty() ? ProgressBar::Label(c.value, c.max) : c.caption);
        }
    }
    EXPECT_TRUE(TheAudio::Get()->IsPlaying(TheAudio::kMusicChannel)) << "the map has its music";
}

TEST_F(MapSceneTest, TheDailyGiftComesAfterMoreThan22HoursAndOnceClaimedNotAgainThatDay) {
    struct Case {
        double seconds_since;
        bool gift;
    };
    // The limit itself is tested from both sides: exactly 22 hours, 79200 seconds, gives nothing,
    // and one second more gives the gift.
    const Case cases[] = {
        {3600.0, false}, {22 * 3600.0, false}, {22 * 3600.0 + 1.0, true}, {30 * 3600.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds_since);
        PlayerData p = Player(2, 500);
        // The time is counted back from the fake clock, which earlier cases may have moved on, so
        // each case starts with its own gap.
        p.last_reward = fresh.services.clock.Now().AddSeconds(-c.seconds_since);
        EnterMap(p);
        RewardPanel* gift = RewardPanel::Get();
        ASSERT_EQ(gift->IsVisible(), c.gift);
        if (!c.gift) {
            continue;
        }
        EXPECT_EQ(gift->cash_txt->text, "$1000");
        in->Seconds(0.6f);
        TapOn(*ButtonNamed("Claim"));
        // The player had 500 and the gift is 1000. The same sum is then read from the save, so a
        // claim survives the game being closed right after it.
        EXPECT_EQ(profile().cash, 1500);
        EXPECT_EQ(Saved()->cash, 1500);
        EXPECT_EQ(Saved()->last_reward.ticks, fresh.services.clock.Now().ticks);

        // The claim set last_reward to the present, so five hours on the gap is 5 hours, well
        // short of 22, and the cash stays at 1500.
        fresh.services.clock.Advance(5 * 3600.0); // later the same day
        Enter("Map");
        EXPECT_FALSE(RewardPanel::Get()->IsVisible());
        EXPECT_EQ(profile().cash, 1500);
    }
}

TEST_F(MapSceneTest, PlacesOpenAtTheirLevelAndTheArrowStandsOverTheNewestOnly) {
    const int32_t desert_at = AssetStore::Find<LocationData>("desert")->player_level_required;
    const int32_t shop_at = content::MapSceneBuilder::kShopLevel;
    const int32_t mansion_at = content::MapSceneBuilder::kMansionLevel;
    // A level at which nothing opens, just above the desert's.
    int32_t quiet = desert_at + 1;
    // Moves up past levels that are taken: with the desert at 4 the search starts at 5, and a
    // location that opens at 5 pushes it to 6.
    for (const LocationData* l : AssetStore::Folder<LocationData>(LocationData::kFolder)) {
        quiet = l->player_level_required == quiet ? quiet + 1 : quiet;
    }
    // The cases need shop, mansion and desert to open at three different levels in this order; if
    // two shared a level, the newest place would not be a single one.
    ASSERT_GT(desert_at, mansion_at);
    ASSERT_GT(mansion_at, shop_at);
    struct Case {
        int32_t level;
        int32_t saved_level; // below `level`: the map raises it from the stars on entry
        int32_t city_progress;
        std::string arrow; // the place it stands over; "" hidden
    };
    const Case cases[] = {
        {1, 1, 0, "Location_cityTop"}, // never played, opened at 1
        {1, 1, 1, ""},
        {shop_at, shop_at, 1, "ShopTop"},
        {mansion_at, mansion_at, 1, "MansionTop"},
        {desert_at, desert_at - 1, 1, "Location_desertTop"},
        {quiet, quiet, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerData p = Player(c.level);
        // Player has already given the stars for c.level, so lowering only the saved level leaves
        // a profile whose stars are ahead of it. In the desert case the map has to raise the level
        // by one before it opens the place.
        p.player_level = c.saved_level;
        p.locations_progress.emplace().Set("city", c.city_progress);
        EnterMap(p);
        EXPECT_EQ(profile().player_level, c.level);
        MapLocation* desert = Location("desert");
        const bool open = c.level >= desert_at;
        EXPECT_EQ(desert->unlocked, open);
        // The lock picture and the locked look are shown exactly when the title and bar are
        // hidden, so a place is never half open.
        EXPECT_EQ(desert->locked_img->activeSelf(), !open);
        EXPECT_EQ(desert->locked_look->activeSelf(), !open);
        EXPECT_EQ(desert->title->gameObject().activeSelf(), open);
        EXPECT_EQ(desert->bar->gameObject().activeSelf(), open);
        if (open) {
            EXPECT_EQ(desert->title->text, "Red Canyon");
            // No case gives the desert any progress, so its bar starts at 0 out of its number of
            // levels.
            EXPECT_EQ(desert->bar->value, 0.0f);
            EXPECT_EQ(desert->bar->value_max, static_cast<float>(desert->location->levels.size()));
        }
        EXPECT_EQ(ShopLocation::Get()->unlocked, c.level >= shop_at);
        EXPECT_EQ(Find("MansionTop")->GetComponent<SpecialLocation>()->unlocked,
                  c.level >= mansion_at);

        MapArrow* arrow = MapArrow::Get();
        // This has to stop the test on a mismatch, since the position of the arrow means something
        // only while it is shown.
        ASSERT_EQ(arrow->gameObject().activeSelf(), !c.arrow.empty());
        if (!c.arrow.empty()) {
            const engine::Vec3 over = Find(c.arrow)->transform().position() + engine::math::kUp;
            EXPECT_LT(glm::distance(arrow->transform().position(), over), 1e-3f);
        }
    }
}

TEST_F(MapSceneTest, ATapOnAnOpenLocationOffersItsCurrentLevelAndALockedOneNothing) {
    struct Case {
        int32_t progress;
        const char* level;
        int level_index;
    };
    const int n = static_cast<int>(AssetStore::Find<LocationData>("city")->levels.size());
    // These strings must outlive the loop, because the cases keep bare pointers into them.
    const std::string last = "Level " + std::to_string(n);
    const std::string last_won = last + ", " + MapLocationUI::kReplay;
    // Progress is the number of levels won, which is also the index of the next one: 0 offers
    // Level 1, n - 1 offers the last. At n there is no next level, so the last is offered again
    // and marked as a replay.
    for (const Case c : {Case{0, "Level 1", 0}, Case{n - 1, last.c_str(), n - 1},
                         Case{n, last_won.c_str(), n - 1}}) {
        SCOPED_TRACE(c.progress);
        PlayerData p = Player(content::MapSceneBuilder::kShopLevel);
        p.locations_progress.emplace().Set("city", c.progress);
        EnterMap(p);
        // The locked place is tapped first, while no panel is open. After the city's panel opens,
        // places ignore taps and this check would prove nothing.
        TapPlace("Location_desertTop"); // not open yet
        EXPECT_FALSE(MapLocationUI::Get()->IsVisible());

        TapPlace("Location_cityTop");
        MapLocationUI* panel = MapLocationUI::Get();
        ASSERT_TRUE(panel->IsVisible());
        EXPECT_EQ(panel->title->text, "Downtown");
        EXPECT_EQ(panel->level->text, c.level);
        const LevelData* offered = AssetStore::Find<LocationData>("city")->GetLevel(c.level_index);
        EXPECT_EQ(panel->level_title->text, offered->title);
        EXPECT_EQ(panel->heist->gameObject().activeSelf(), !offered->scene_puzzle.empty());
        EXPECT_EQ(panel->cash->text, "$" + std::to_string(offered->cash_reward));
        EXPECT_EQ(panel->difficulty->value, offered->difficulty);
    }
}

// A player who cannot beat a location's current level goes back to the ones he
// won, for their pay and stars; a locked place says when it opens.
TEST_F(MapSceneTest, TheArrowsOfferTheLevelsAlreadyWonAndALockedPlaceSaysWhenItOpens) {
    PlayerData p = Player(content::MapSceneBuilder::kShopLevel);
    // Two levels won makes index 2, Level 3, the current one. The scores give the two won levels
    // different token counts, 1 and 3, so that the record line can be seen both with and without
    // text.
    p.locations_progress.emplace().Set("city", 2);
    p.levels_score.emplace().Set("city_1", 1);
    p.levels_score->Set("city_2", 3);
    EnterMap(p);
    TapPlace("Location_desertTop");
    EXPECT_FALSE(MapLocationUI::Get()->IsVisible());
    EXPECT_EQ(MapUI::Get()->title_text->text, MapUI::OpensAt(4));
    // The notice about the locked place takes over the map's title for a while, then the usual
    // invitation comes back without any tap.
    in->Seconds(MapUI::kNoticeSeconds + 0.1f);
    EXPECT_EQ(MapUI::Get()->title_text->text, MapUI::Get()->invitation);

    TapPlace("Location_cityTop");
    MapLocationUI* panel = MapLocationUI::Get();
    ASSERT_TRUE(panel->IsVisible());
    const LocationData* city = AssetStore::Find<LocationData>("city");
    EXPECT_EQ(panel->level->text, "Level 3");
    EXPECT_TRUE(panel->previous_button->activeSelf());
    EXPECT_FALSE(panel->next_button->activeSelf()) << "nothing opens beyond the current level";
    // Here k is the index from zero: the panel goes back from index 2 to 1 and then 0, while its
    // label counts from one, so k = 1 reads "Level 2" with the replay mark.
    for (const int k : {1, 0}) {
        panel->OnClickPrevious();
        EXPECT_EQ(panel->CurrentLevel(), city->GetLevel(k));
        EXPECT_EQ(panel->level->text,
                  "Level " + std::to_string(k + 1) + ", " + MapLocationUI::kReplay);
        EXPECT_EQ(panel->level_title->text, city->GetLevel(k)->title);
        // A won level names its token best while a star is left to win in it.
        EXPECT_EQ(panel->record->text, k == 0 ? "Best 1 of 3 tokens: beat it for stars" : "");
    }
    EXPECT_FALSE(panel->previous_button->activeSelf());
    panel->OnClickPrevious(); // past the first: stays there
    EXPECT_EQ(panel->CurrentLevel(), city->GetLevel(0));
    // One step more than there is room for: index 0 goes to 1, then 2, and the third call stays at
    // 2, the current level.
    panel->OnClickNext();
    panel->OnClickNext();
    panel->OnClickNext();
    EXPECT_EQ(panel->CurrentLevel(), city->GetLevel(2));
    EXPECT_EQ(panel->level->text, "Level 3");
    EXPECT_EQ(panel->record->text, "") << "a level not yet won has no record to beat";
}

TEST_F(MapSceneTest, TheStartButtonSleepsHalfASecondThenTheLevelLoadsBehindTheCurtain) {
    EnterMap(Player(1));
    TapPlace("Location_cityTop");
    MapLocationUI* panel = MapLocationUI::Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->button, nullptr);
    // Only a frame or so has passed since the panel opened, so the button is still asleep.
    EXPECT_FALSE(panel->button->IsInteractable());
    TapOn(*panel->button);
    // A tap let through too early would have left the map, and the panel with
    // it: nothing below may touch the map's objects then.
    ASSERT_EQ(world->activeSceneName(), "Map");
    ASSERT_NE(BlackPanel::Get(), nullptr);
    EXPECT_FALSE(BlackPanel::Get()->IsVisible()) << "a tap in the first half second is ignored";

    // Together with the frames already played, this takes the panel past its half second of sleep.
    in->Seconds(0.5f);
    ASSERT_EQ(world->activeSceneName(), "Map");
    // The pointer from before the wait is used again below, so the panel must still be the same
    // object.
    ASSERT_EQ(MapLocationUI::Get(), panel);
    TapOn(*panel->button);
    ASSERT_NE(BlackPanel::Get(), nullptr);
    EXPECT_TRUE(BlackPanel::Get()->IsVisible());
    EXPECT_EQ(world->activeSceneName(), "Map");
    in->Seconds(0.6f);
    const LevelData* level = LocationData::Get("city")->GetLevel(0);
    // A level may start with a puzzle scene instead of its run. The expected scene follows from
    // whether the world has that puzzle scene registered, so the test holds for both kinds, and
    // TheLevel is checked only when the run starts directly.
    const bool heist = world->HasScene(level->scene_puzzle);
    EXPECT_EQ(world->activeSceneName(), heist ? level->scene_puzzle : level->scene);
    if (!heist) {
        ASSERT_NE(TheLevel::GetLevel(), nullptr);
        EXPECT_EQ(TheLevel::GetLevel()->level_id, level->level_id);
        EXPECT_EQ(TheLevel::GetLocation()->location_id, "city");
    }
}

TEST_F(MapSceneTest, ALevelWhoseRunSceneIsMissingIsRefusedAndThePlayerStaysOnTheMap) {
    EnterMap(Player(1));
    LevelData ghost;
    ghost.level_id = "ghost_town";
    ghost.scene = "Run_Nowhere";
    LocationData nowhere;
    nowhere.location_id = "nowhere";
    nowhere.title = "Nowhere";
    // The location and its level live on the test's stack. The panel is handed their addresses, so
    // they have to stay alive until the last frame below is played.
    nowhere.levels = {&ghost};
    MapLocationUI* panel = MapLocationUI::Get();
    ASSERT_TRUE(panel->ShowLocation(&nowhere));
    in->Seconds(0.6f);
    TapOn(*panel->button);
    // Long enough for the curtain to come down, the load to be refused and the curtain to lift
    // again.
    in->Seconds(1.5f);

    EXPECT_EQ(world->activeSceneName(), "Map");
    EXPECT_FALSE(BlackPanel::Get()->IsVisible()) << "the curtain lifts again";
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(panel->level->text, MapLocationUI::kUnavailable);
    EXPECT_FALSE(panel->button->IsInteractable());
    // The refusal must leave a log line that names the scene, so a missing scene can be found from
    // the log.
    const auto& lines = fresh.services.log.lines;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Run_Nowhere") != std::string::npos;
    }));
}

TEST_F(MapSceneTest, AnOpenSpecialPlaceFadesIntoItsSceneAndAMissingSceneIsRefused) {
    struct Case {
        const char* scene;
        bool enters;
    };
    for (const Case c : {Case{"Mansion", true}, Case{"Nowhere", false}}) {
        SCOPED_TRACE(c.scene);
        EnterMap(Player(content::MapSceneBuilder::kMansionLevel));
        // The scene name is swapped in the live map, after entering and before the tap, so both
        // cases use the same place and differ only in where it leads.
        Find("MansionTop")->GetComponent<SpecialLocation>()->scene = c.scene;
        TapPlace("MansionTop");
        // A missing scene is refused before any curtain comes down, unlike a level's missing run,
        // where the curtain falls and lifts again.
        EXPECT_EQ(BlackPanel::Get()->IsVisible(), c.enters);
        // After 0.7 seconds the map must still be there; only the next 0.2 may bring the new
        // scene.
        in->Seconds(0.7f);
        EXPECT_EQ(world->activeSceneName(), "Map");
        in->Seconds(0.2f);
        EXPECT_EQ(world->activeSceneName(), c.enters ? c.scene : "Map");
    }
    const auto& lines = fresh.services.log.lines;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("'Nowhere'") != std::string::npos;
    }));
}

TEST_F(MapSceneTest, ALocationWithoutLevelsOpensNoPanel) {
    EnterMap(Player(1));
    LocationData empty;
    empty.location_id = "empty";
    empty.title = "Empty Lot";
    MapLocation* city = Location("city");
    city->location = &empty;
    // The location was replaced after the scene had set itself up, so the place has to work out
    // its lock again by hand.
    city->RefreshLock(); // open at 1, never played: the arrow is over it
    TapPlace("Location_cityTop");
    in->Frames(2);
    EXPECT_FALSE(MapLocationUI::Get()->IsVisible());
    EXPECT_FALSE(MapLocationUI::Get()->gameObject().activeSelf());
    // The arrow shows that the place counts as open, so the panel stayed shut because there are no
    // levels and not because of a lock.
    EXPECT_TRUE(MapArrow::Get()->gameObject().activeSelf());
}

TEST_F(MapSceneTest, EachPanelClosesAndWhileOneIsOpenPlacesIgnoreTaps) {
    EnterMap(Player(2));
    TapPlace("ShopTop");
    ShopPanel* shop = ShopPanel::Get();
    ASSERT_TRUE(shop->IsVisible());
    // The panel gets time to open fully, so a place that stays quiet is held back by the open
    // panel and not by its opening.
    in->Seconds(0.6f);
    TapPlace("Location_cityTop");
    EXPECT_FALSE(MapLocationUI::Get()->IsVisible());

    TapOn(*ButtonOf(*shop, "Close"));
    in->Seconds(0.6f);
    // Closing takes time: only after the wait is the panel's object switched off, and only then is
    // the next place tapped.
    EXPECT_FALSE(shop->gameObject().activeSelf());
    TapPlace("Location_cityTop");
    MapLocationUI* panel = MapLocationUI::Get();
    ASSERT_TRUE(panel->IsVisible());
    in->Seconds(0.6f);
    // The same rule the other way round: the location panel holds back the shop, so neither kind
    // of panel can open over the other.
    TapPlace("ShopTop");
    EXPECT_FALSE(shop->IsVisible());

    TapOn(*ButtonOf(*panel, "Close"));
    in->Seconds(0.6f);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    TapPlace("ShopTop");
    EXPECT_TRUE(shop->IsVisible());
}

TEST_F(MapSceneTest, SoundAndVibrationSwitchedOffOnTheMapStayOff) {
    EnterMap(Player(2));
    TapOn(*ButtonNamed("MenuButton"));
    SettingsPanel* settings = SettingsPanel::Get();
    ASSERT_TRUE(settings->IsVisible());
    in->Seconds(0.6f);
    TapOn(*settings->audio_button);
    TapOn(*settings->vibration_button);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f) << "muted at once";
    TapOn(*ButtonNamed("OK"));
    // Both flags are read from a fresh load after OK is tapped, so by then the choice must be
    // written and not only held in memory.
    EXPECT_FALSE(Saved()->audio_on);
    EXPECT_FALSE(Saved()->vibration_on);

    Enter("Map");
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    TapOn(*ButtonNamed("MenuButton"));
    // The panel is fetched anew because the launch destroyed the one `settings` points to. Its
    // pictures must match the saved flags, not just the sound being off.
    EXPECT_EQ(SettingsPanel::Get()->audio_button->sprite, "audio_off");
    EXPECT_EQ(SettingsPanel::Get()->vibration_button->sprite, "vibrate_off");
}

} // namespace

// A level the player rose to since the last map is celebrated: the banner
// names it and all it opens, the view glides over the place it opens and
// back, the places wait meanwhile, and the moment ends by itself. The first
// map of a session only notes the level it finds.
TEST_F(MapSceneTest, ANewPlayerLevelIsCelebratedAndTheViewVisitsThePlaceItOpens) {
    const LocationData* desert = AssetStore::Find<LocationData>("desert");
    ASSERT_NE(desert, nullptr);
    const int32_t opens = desert->player_level_required;
    PlayerData p = Player(opens);
    p.last_reward = fresh.services.clock.Now(); // no gift in front of the moment
    EnterMap(p);
    in->Seconds(0.5f);
    EXPECT_FALSE(LevelUpPanel::Get()->IsVisible()) << "the session's first map only notes it";

    // Two levels risen at once: what both open is named.
    Save(p);
    Enter("Map");
    // Enter starts a new process, so the level last celebrated is put in by hand after it. With
    // the desert opening at 4, a value of 2 stands for a session that has yet to celebrate levels
    // 3 and 4.
    LevelUpPanel::celebrated_level = opens - 2;
    in->Frames(2);
    const LevelUpPanel* moment = LevelUpPanel::Get();
    ASSERT_TRUE(moment->IsVisible());
    EXPECT_EQ(moment->title->text, "LEVEL " + std::to_string(opens) + "!");
    EXPECT_EQ(moment->place->text, "New place: " + desert->title);
    for (const ShopData* item : ShopData::GetAll()) {
        // The title names only the level reached, but the list covers both levels passed: at level
        // 4 it must hold the items of 3 and of 4.
        if (item->level_required == opens || item->level_required == opens - 1) {
            EXPECT_NE(moment->opens->text.find(item->title), std::string::npos) << item->item_id;
        }
    }
    EXPECT_TRUE(MapScene::IsUIOpen()) << "the places wait for the moment";

    // This reference and `moment` belong to the present world and must not be used after the next
    // Enter.
    const engine::Transform& view = Find("View")->transform();
    const engine::Vec3 home = content::MapSceneBuilder::kCameraAt;
    const engine::Vec3 place = Location("desert")->transform().position();
    in->Seconds(LevelUpPanel::kShowSeconds / 2.0f);
    // The camera looks at a place from a distance and never stands on it, so the check asks only
    // that less than 70 percent of the way from home is left.
    EXPECT_LT(glm::distance(view.position(), place), glm::distance(home, place) * 0.7f)
        << "the view has gone over to the new place";
    // One and a half times the show time has now passed, so both the banner and the glide must be
    // over.
    in->Seconds(LevelUpPanel::kShowSeconds);
    EXPECT_FALSE(moment->IsVisible());
    EXPECT_LT(glm::distance(view.position(), home), 1e-3f) << "and come back";

    // Once shown, not again on the next map of the session.
    Enter("Map");
    // Stands for the level having been celebrated earlier in this session; with nothing above it,
    // the map stays quiet.
    LevelUpPanel::celebrated_level = opens;
    in->Frames(2);
    EXPECT_FALSE(LevelUpPanel::Get()->IsVisible());
}

// A purchase that lifts the player level is celebrated once the shop closes,
// and a level that opens no place keeps the view at home.
TEST_F(MapSceneTest, AShopPurchaseThatRaisesTheLevelIsCelebratedAfterTheShopCloses) {
    const GlobalData* global = GlobalData::Asset();
    // A level opening no location, one star short.
    int32_t level = 2;
    // Goes up from level 2 to the first level whose next one opens no location, so the celebration
    // has no place to visit.
    while (std::ranges::any_of(LocationData::GetAll(), [&](const LocationData* l) {
        return l->player_level_required == level + 1;
    })) {
        ++level;
    }
    PlayerData p = Player(level, 1000000);
    // The table holds level n at index n - 1, so index `level` is what the next level needs: at
    // level 2 this is the star count of level 3, less one.
    p.star = global->levels_stars.at(static_cast<size_t>(level)) - 1;
    p.last_reward = fresh.services.clock.Now();
    EnterMap(p);
    // The first map of the session notes the starting level in this time. The later rise is
    // measured against it.
    in->Seconds(0.5f);
    ShopPanel* shop = ShopPanel::Get();
    shop->Show(false);
    in->Seconds(0.6f);
    const ShopData* starry = nullptr;
    for (const ShopData* item : ShopData::GetAll()) {
        // Any item that gives renown will do, since one star is missing, but it must be open at
        // this level and still have a purchase left.
        if (item->renown > 0 && item->level_required <= level && !ShopPanel::IsMaxedOut(*item)) {
            starry = item;
            break;
        }
    }
    ASSERT_NE(starry, nullptr);
    shop->OnClickItem(starry);
    in->Seconds(0.6f);
    TapOn(*shop->buy_button);
    // The level rises at once with the purchase. Only the celebration waits, so the next check is
    // about its timing and not about a level still to come.
    ASSERT_EQ(profile().player_level, level + 1);
    in->Seconds(0.3f);
    EXPECT_FALSE(LevelUpPanel::Get()->IsVisible()) << "not over the open shop";
    shop->OnClickClose();
    in->Seconds(0.6f);
    ASSERT_TRUE(LevelUpPanel::Get()->IsVisible());
    EXPECT_EQ(LevelUpPanel::Get()->place->text, "");
    EXPECT_LT(
        glm::distance(Find("View")->transform().position(), content::MapSceneBuilder::kCameraAt),
        1e-3f);
}

// What the map's camera shows at a screen point beyond the land, if anything:
// empty while the land (or fog thick enough to hide where it stops) fills
// it. A ray that meets the ground past the grass, or passes over the grass's
// end, shows that end unless the end lies where the fog is whole.
namespace {

std::string EdgeAt(const engine::Camera& cam, engine::Vec2 pixel, const engine::Rect& grass,
                   float fog_end) {
    const engine::math::Ray ray = cam.ScreenPointToRay(pixel);
    // From here on the work is done on the flat ground: the second part of each Vec2 holds the
    // world's z, as it does in the grass rectangle.
    const engine::Vec2 from(ray.origin.x, ray.origin.z);
    const engine::Vec2 along(ray.direction.x, ray.direction.z);
    const float flat = glm::length(along);
    // A ray that is almost vertical has no direction across the ground, and dividing by its length
    // would give useless numbers. Straight down counts as land, straight up as sky.
    if (flat < 1e-6f) {
        return ray.direction.y < 0.0f ? "" : "sky straight up";
    }
    const engine::Vec2 dir = along / flat;
    // How far across the ground, from under the camera, the grass goes this way.
    float out = std::numeric_limits<float>::max();
    // Takes the nearer of the two sides the ray heads for. From the middle of grass reaching 30
    // each way, direction (0.6, 0.8) meets one side after 50 and the other after 37.5, so the
    // grass ends at 37.5. An axis the ray hardly moves along is skipped, as it would divide by
    // nearly zero.
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(dir[axis]) > 1e-6f) {
            const float bound = dir[axis] > 0.0f ? grass.max[axis] : grass.min[axis];
            out = std::min(out, (bound - from[axis]) / dir[axis]);
        }
    }
    // A negative distance means the side the ray heads for already lies behind the camera.
    if (out < 0.0f) {
        return "the camera is off the land";
    }
    const float height = ray.origin.y;
    // Across the ground to where the ray meets it, if it comes down at all.
    const float meets = ray.direction.y < 0.0f ? height / -ray.direction.y * flat
                                               : std::numeric_limits<float>::max();
    if (meets <= out) {
        return "";
    }
    // Fog is measured along the line of sight, not across the ground: an end 40 away seen from a
    // height of 30 is at distance 50, and is hidden if the fog is whole at 50 or nearer.
    const float end_distance = std::sqrt(out * out + height * height);
    if (end_distance >= fog_end) {
        return "";
    }
    std::ostringstream what;
    what << "the land's end at (" << pixel.x << ", " << pixel.y << ")";
    return what.str();
}

} // namespace

// The land reaches past every side of the picture in every window shape, at
// the map's home view and all the way through the glide over to each place a
// level opens, the farthest and the widest among them.
TEST_F(MapSceneTest, TheLandFillsThePictureAtEveryWindowShapeAndEveryViewOfTheMap) {
    const engine::Vec2 screens[] = {{540, 960},   {1080, 1920}, {1280, 720}, {1920, 1080},
                                    {2400, 1080}, {600, 1600},  {800, 800},  {3440, 1440}};
    int places = 0;
    for (const LocationData* location : AssetStore::Folder<LocationData>(LocationData::kFolder)) {
        if (location->player_level_required <= 1) {
            continue; // open from the start: no glide over to it
        }
        ++places;
        for (const engine::Vec2 screen : screens) {
            SCOPED_TRACE(::testing::Message()
                         << location->location_id << " at " << screen.x << "x" << screen.y);
            PlayerData p = Player(location->player_level_required);
            p.last_reward = fresh.services.clock.Now(); // no gift in front of the moment
            Save(p);
            Enter("Map");
            // Set after Enter, which always starts at 540 x 960.
            in->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
            // One level below the location's own, so the moment starts and the view glides to this
            // place.
            LevelUpPanel::celebrated_level = location->player_level_required - 1;
            in->Frames(2);
            const engine::GameObject* grass_part = Find("Grass");
            ASSERT_NE(grass_part, nullptr);
            const auto* shape = grass_part->GetComponent<engine::ShapeRenderer>();
            const engine::Vec3 centre = grass_part->transform().position();
            // The rectangle is built from the part's position and the size of its shape alone, so
            // it holds as long as the grass is neither turned nor scaled.
            const engine::Rect grass{{centre.x - shape->size.x / 2, centre.z - shape->size.z / 2},
                                     {centre.x + shape->size.x / 2, centre.z + shape->size.z / 2}};
            const auto* look = world->FindObjectOfType<engine::RenderSettings>();
            ASSERT_NE(look, nullptr);
            // Without fog nothing hides the end of the land, so no distance may count as far
            // enough.
            const float fog_end = look->fog ? look->fog_end : std::numeric_limits<float>::max();
            // Without the moment there is no glide, and every view below would be the home view.
            ASSERT_TRUE(LevelUpPanel::Get()->IsVisible());

            std::set<std::string> edges;
            int views = 0;
            // Samples the view ten times a second through the whole moment and half a second past
            // it, so the way over, the stay and the way back are all looked at.
            for (float t = 0.0f; t < LevelUpPanel::kShowSeconds + 0.5f; t += 0.1f) {
                const engine::Camera* cam = engine::Camera::Current();
                ASSERT_NE(cam, nullptr);
                ++views;
                // Fractions of the window: its four corners and the middle of each side, where the
                // end of the land would come into the picture first.
                for (const engine::Vec2 f :
                     {engine::Vec2(0, 0), engine::Vec2(1, 0), engine::Vec2(0, 1),
                      engine::Vec2(1, 1), engine::Vec2(0.5f, 1), engine::Vec2(0, 0.5f),
                      engine::Vec2(1, 0.5f), engine::Vec2(0.5f, 0)}) {
                    const std::string edge = EdgeAt(*cam, f * screen, grass, fog_end);
                    if (!edge.empty()) {
                        // A set keeps one entry for each screen point, however many views show the
                        // edge there, so a failure prints a short list.
                        edges.insert(edge);
                    }
                }
                in->Seconds(0.1f);
            }
            // Makes sure the loop really covered a glide of some seconds, since with few views an
            // empty set would say little.
            EXPECT_GT(views, 30);
            EXPECT_EQ(edges, std::set<std::string>{});
        }
    }
    // If the folder gave no locations above level 1, the loop would check nothing and still pass.
    EXPECT_GE(places, 3) << "the places it glides over were not found";
}
