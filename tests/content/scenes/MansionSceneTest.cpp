/*
 * Plays the Mansion scene from saved profiles and checks which furnishings are on view, what a
 * purchase made in the room changes, what the first visit does, and that the furniture stays
 * inside windows of several shapes. Each test writes its profile with Save before Enter, because
 * Enter starts a new process and the scene starts from what was saved. After that the scripted
 * input drives the screen, and the results are read from the live scene objects or, through Saved,
 * from a fresh load of the save.
 */
#include "HubScene.h"

#include "game/data/AssetStore.h"
#include "game/data/ShopData.h"
#include "game/meta/MansionObject.h"
#include "game/meta/ShopItem.h"
#include "game/meta/ShopPanel.h"
#include "game/services/TheAudio.h"
#include "game/ui/BlackPanel.h"
#include "game/ui/WelcomePanel.h"

#include <vector>

namespace {

using namespace game;

class MansionSceneTest : public HubScene {
protected:
    // The furnishings of `item` that show, by their thresholds.
    std::vector<int32_t> Shown(const std::string& item) {
        std::vector<int32_t> out;
        // The thresholds come out in the order of GetAll, and the tests compare whole vectors, so
        // {1, 2, 3} checks that order too. Objects tied to no shop item are passed over.
        for (MansionObject* o : MansionObject::GetAll()) {
            if (o->shop_item && o->shop_item->item_id == item && o->gameObject().activeSelf()) {
                out.push_back(o->level_required);
            }
        }
        return out;
    }
};

TEST_F(MansionSceneTest, FurnishingsShowOnceTheirItemIsBoughtOftenEnough) {
    struct Case {
        int32_t bars_bought;
        std::vector<int32_t> bars_shown;
        int32_t sofas_bought;
        bool sofa;
    };
    const Case cases[] = {
        {0, {}, 0, false},
        {1, {1}, 1, true},
        {3, {1, 2, 3}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bars_bought);
        PlayerData p = Player(3);
        p.shop_purchases.emplace();
        // A count of 0 is left out rather than stored, so the first case runs on a purchase record
        // that exists but is empty.
        if (c.bars_bought > 0) {
            p.shop_purchases->Set("gold_bars", c.bars_bought);
        }
        if (c.sofas_bought > 0) {
            p.shop_purchases->Set("sofa", c.sofas_bought);
        }
        Save(p);
        Enter("Mansion");
        // Thresholds add up: three stacks bought show the furnishings of 1, 2 and 3 together, not
        // just the last.
        EXPECT_EQ(Shown("gold_bars"), c.bars_shown);
        EXPECT_EQ(Shown("sofa").size(), c.sofa ? 1u : 0u);
    }
}

TEST_F(MansionSceneTest, AFurnishingBoughtInTheMansionShopShowsAtOnce) {
    const ShopData* bars = AssetStore::Find<ShopData>("gold_bars");
    PlayerData p = Player(3);
    p.shop_purchases.emplace().Set("gold_bars", 1);
    // The first stack must be in the profile before the price is asked, since PriceFor reads the
    // profile. The cash then covers exactly one purchase.
    p.cash = bars->PriceFor(&p); // the second stack, dearer than the first
    Save(p);
    Enter("Mansion");
    in->Seconds(0.6f);
    TapOn(*Find("BuyButton")->GetComponent<engine::Button>());
    ShopPanel* shop = ShopPanel::Get();
    ASSERT_TRUE(shop->IsVisible());
    in->Seconds(0.6f);
    // The item is picked by a direct call, so the test does not depend on where the shop lists it;
    // the purchase itself goes through a real tap.
    shop->OnClickItem(bars);
    in->Seconds(0.6f);
    TapOn(*shop->buy_button);
    EXPECT_EQ(Shown("gold_bars"), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(world->activeSceneName(), "Mansion");
}

TEST_F(MansionSceneTest, TheFirstVisitGreetsOnceAndTheMapButtonFadesBackToTheMap) {
    PlayerData p = Player(3);
    p.reached_mansion = false;
    Save(p);
    Enter("Mansion");
    EXPECT_EQ(Count("reached_mansion"), 1);
    EXPECT_TRUE(WelcomePanel::Get()->IsVisible());
    EXPECT_TRUE(Saved()->reached_mansion);
    ASSERT_NE(TheAudio::Get()->GetChannel(TheAudio::kMusicChannel), nullptr);
    EXPECT_TRUE(TheAudio::Get()->IsPlaying(TheAudio::kMusicChannel));

    // Nothing is saved by the test here, so this launch runs on what the first visit saved. The
    // recorded events outlast Enter, so a count still at 1 means that no second event was sent.
    Enter("Mansion");
    EXPECT_EQ(Count("reached_mansion"), 1);
    EXPECT_FALSE(WelcomePanel::Get()->IsVisible());
    in->Seconds(0.6f); // the opening curtain has cleared
    TapOn(*Find("MapButton")->GetComponent<engine::Button>());
    EXPECT_TRUE(BlackPanel::Get()->IsVisible());
    // The curtain is down but the scene must not change yet: the map may load only between about
    // 0.7 and 0.9 seconds after the tap.
    in->Seconds(0.7f);
    EXPECT_EQ(world->activeSceneName(), "Mansion");
    in->Seconds(0.2f);
    EXPECT_EQ(world->activeSceneName(), "Map");
}

// Every furnishing bought shows across the window, however narrow or wide it
// is: a tall phone widens the view rather than cut the room's sides off.
TEST_F(MansionSceneTest, EveryFurnishingShowsAcrossAnyWindow) {
    PlayerData p = Player(3);
    p.shop_purchases.emplace();
    for (const char* item : {"sofa", "gold_bars", "big_tv", "aquarium", "grand_piano", "chandelier",
                             "pool_table", "golden_statue", "gold_throne"}) {
        p.shop_purchases->Set(item, 6);
    }
    Save(p);
    const engine::Vec2 screens[] = {{540, 960}, {600, 1600}, {720, 1600}, {1280, 720}};
    for (const engine::Vec2 screen : screens) {
        SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
        Enter("Mansion");
        // Enter puts the screen back to 540 x 960, so the size is set after it, and two frames let
        // the view follow.
        in->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        in->Frames(2);
        int seen = 0;
        for (MansionObject* o : MansionObject::GetAll()) {
            if (!o->gameObject().activeSelf()) {
                continue;
            }
            ++seen;
            const engine::Vec2 at = ScreenOf(o->transform().position());
            EXPECT_TRUE(at.x >= 0.0f && at.x <= screen.x && at.y >= 0.0f && at.y <= screen.y)
                << o->gameObject().name() << " at " << at.x << "," << at.y;
        }
        // Without this the loop would pass on a room with nothing in it.
        EXPECT_GE(seen, 5);
    }
}

} // namespace
