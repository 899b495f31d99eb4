/*
 * Plays the map's shop through taps, drags and key presses and checks what it charges, shows,
 * saves and refuses. A test hands a player record to OpenShop, which stores it, enters the map and
 * keeps the open panel in shop; Tile and TapTile work on that panel, so OpenShop has to come
 * first. Results are read from the live profile, and for the double tap from the saved copy as
 * well. Expected prices and the ability's top level come from the shop data instead of being
 * written out here.
 */
#include "HubScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/AbilityData.h"
#include "game/data/AssetStore.h"
#include "game/data/ShopData.h"
#include "game/meta/ShopItem.h"
#include "game/meta/ShopPanel.h"

namespace {

using namespace game;

// The shop opened from its place on the map, played through the screen.
class MapShopTest : public HubScene {
protected:
    // The record is saved before the map is entered, so the scene starts from it. The panel is
    // fetched again on each call, so a loop that reopens the shop does not keep the pointer from
    // its last pass.
    void OpenShop(const PlayerData& p) {
        Save(p);
        Enter("Map");
        TapPlace("ShopTop");
        shop = ShopPanel::Get();
        ASSERT_TRUE(shop->IsVisible());
        in->Seconds(0.6f);
    }
    // Gives null when no tile carries the id; tiles without an item are passed over.
    ShopItem* Tile(const std::string& id) {
        for (ShopItem* t : ShopItem::GetAll()) {
            if (t->item && t->item->item_id == id) {
                return t;
            }
        }
        return nullptr;
    }
    // Brings the tile into the list's view, then taps it.
    void TapTile(const std::string& id) {
        ShopItem* tile = Tile(id);
        ASSERT_NE(tile, nullptr) << id;
        const auto& items = ShopItem::GetAll();
        // The search cannot miss, because Tile found the pointer in this same list.
        const auto at = std::find(items.begin(), items.end(), tile) - items.begin();
        // Two tiles a row, about three rows in view: scroll the tile's row to the top.
        const float rows = static_cast<float>((items.size() + 1) / 2);
        const float row = static_cast<float>(at / 2);
        // Position 1 is the top of the list and 0 the bottom. With 10 tiles there are 5 rows, of
        // which 2 can scroll away: tile 2 is in row 1 and gives 1 - 1/2 = 0.5, while tile 7 in row
        // 3 gives -0.5, clamped to 0. The inner max keeps a list of three rows or fewer from
        // dividing by zero.
        shop->scroll->SetVerticalPosition(
            std::clamp(1.0f - row / std::max(1.0f, rows - 3.0f), 0.0f, 1.0f));
        // A frame passes so that the tap is aimed at the tile's place after the scroll.
        in->Frames(1);
        TapOn(*tile);
        in->Seconds(0.6f);
    }

    ShopPanel* shop = nullptr;
};

TEST_F(MapShopTest, ADoubleTappedPurchaseChargesOnceAndSavesOnePurchase) {
    struct Case {
        int32_t cash;
        int32_t bought;
    };
    // Gold bars sell three times over, so only the double tap stands between
    // the player and a second charge.
    const ShopData* bars = AssetStore::Find<ShopData>("gold_bars");
    ASSERT_NE(bars, nullptr);
    const int32_t cost = bars->cost;
    // Exact money, money for two, and one short. With twice the cost, a second charge would be
    // affordable, so the cash left over shows that the second tap bought nothing.
    for (const Case c : {Case{cost, 1}, Case{2 * cost, 1}, Case{cost - 1, 0}}) {
        SCOPED_TRACE(c.cash);
        OpenShop(Player(2, c.cash));
        TapTile("gold_bars");
        ASSERT_TRUE(shop->item_panel->IsVisible());
        EXPECT_EQ(shop->cost->text, "$" + std::to_string(cost));
        EXPECT_EQ(shop->buy_button->IsInteractable(), c.bought > 0);
        // A buy that is refused says why, over the button.
        EXPECT_EQ(shop->refusal->text, c.bought > 0 ? "" : "You need $1 more");
        // Read before the taps, since a purchase adds the item's renown to the stars and the check
        // below needs the starting count.
        const int32_t stars = profile().star;

        TapOn(*shop->buy_button);
        TapOn(*shop->buy_button);
        in->Seconds(0.6f);
        EXPECT_EQ(profile().cash, c.cash - c.bought * cost);
        EXPECT_EQ(profile().GetPurchaseLevel("gold_bars"), c.bought);
        EXPECT_EQ(profile().star, stars + c.bought * bars->renown);
        EXPECT_EQ(Saved()->GetPurchaseLevel("gold_bars"), c.bought);
        EXPECT_EQ(Saved()->cash, c.cash - c.bought * cost);
        EXPECT_EQ(Count("purchased_gold_bars"), c.bought);
        EXPECT_EQ(shop->main_panel->IsVisible(), c.bought > 0)
            << "a purchase goes back to the list";
        // The event log outlives a pass of the loop, so without this the purchase counted in one
        // case would be counted again in the next.
        fresh.services.analytics.events.clear();
    }
}

TEST_F(MapShopTest, BackStepsFromAnItemToTheListThenOutOfTheShop) {
    // No cash is needed: an item opens for a look even when it cannot be paid for.
    OpenShop(Player(2, 0));
    TapTile("gold_bars");
    ASSERT_TRUE(shop->item_panel->IsVisible());
    in->PressKey(engine::Key::Escape);
    in->Frames(1);
    EXPECT_FALSE(shop->item_panel->IsVisible());
    EXPECT_TRUE(shop->main_panel->IsVisible());
    EXPECT_TRUE(shop->IsVisible()) << "one press, one step";
    in->PressKey(engine::Key::Escape);
    in->Frames(1);
    EXPECT_FALSE(shop->IsVisible());
}

TEST_F(MapShopTest, AnItemAtItsMaximumShowsTheMarkAndCannotBeBought) {
    const ShopData* tnt = AssetStore::Find<ShopData>("tnt_upgrade");
    ASSERT_NE(tnt, nullptr);
    ASSERT_NE(tnt->ability, nullptr);
    const int32_t top = tnt->ability->level_max;
    struct Case {
        const char* item;
        int32_t have; // the ability's level, or the purchase count for a plain item
        bool maxed;
        const char* level;
    };
    const std::string below = "Level " + std::to_string(top);
    const std::string at = "Level " + std::to_string(top);
    const Case cases[] = {
        {"tnt_upgrade", top - 1, false, below.c_str()},
        {"tnt_upgrade", top, true, at.c_str()},
        {"sofa", 1, true, ""}, // bought as often as it sells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.have));
        PlayerData p = Player(2, 50000);
        const ShopData* item = AssetStore::Find<ShopData>(c.item);
        // An item with an ability is measured by that ability's level, a plain one by its purchase
        // count, so the starting state goes into a different record for each.
        if (item->ability) {
            if (c.have > 0) {
                p.abilities.emplace().Set(item->ability->type, c.have);
            }
        } else {
            p.shop_purchases.emplace().Set(c.item, c.have);
        }
        OpenShop(p);
        in->Frames(1);
        EXPECT_EQ(Tile(c.item)->acquired_icon->enabled(), c.maxed);
        TapTile(c.item);
        ASSERT_TRUE(shop->item_panel->IsVisible());
        EXPECT_EQ(shop->level->text, c.level);
        if (item->ability) {
            // The level is named once, by its label; the line under it says what it brings.
            EXPECT_FALSE(shop->level_effect->text.empty());
            EXPECT_EQ(shop->level_effect->text.find(c.level), std::string::npos)
                << shop->level_effect->text;
        }
        EXPECT_EQ(shop->acquired->enabled(), c.maxed);
        EXPECT_EQ(shop->buy_button->IsInteractable(), !c.maxed);

        // Calls the handler directly, past the disabled button, so the limit has to hold in the
        // purchase itself. At the maximum the cash stays at 50000; one level below, the cost is
        // taken and the level rises by one to the top.
        shop->OnClickBuy(); // a request that still arrives
        EXPECT_EQ(profile().cash, c.maxed ? 50000 : 50000 - item->cost);
        if (item->ability) {
            EXPECT_EQ(profile().GetAbilityLevel(item->ability->type), c.maxed ? top : c.have + 1);
        }
    }
}

TEST_F(MapShopTest, APressThatMovesLessThanTenPixelsPicksTheTileAndALongerOneScrolls) {
    struct Case {
        float drag; // pixels, straight up
        bool opens;
    };
    // The two drags lie on either side of the ten-pixel limit: 5 still counts as a tap, 12 does
    // not.
    for (const Case c : {Case{5.0f, true}, Case{12.0f, false}}) {
        SCOPED_TRACE(c.drag);
        OpenShop(Player(2, 5000));
        const engine::Vec2 at = CentreOf(*Tile("sofa"));
        in->Press(at).DragTo(at + engine::Vec2(0.0f, c.drag), 2).Release();
        in->Seconds(0.6f);
        EXPECT_EQ(shop->item_panel->IsVisible(), c.opens);
        EXPECT_EQ(shop->current_item != nullptr, c.opens);
    }
}

TEST_F(MapShopTest, TheHintArrowShowsWhileMoreLiesBelowAndALockedTileDoesNotOpen) {
    OpenShop(Player(2, 50000));
    shop->scroll->SetVerticalPosition(1.0f);
    in->Frames(1);
    EXPECT_TRUE(shop->arrow->enabled());
    shop->scroll->SetVerticalPosition(0.0f);
    in->Frames(1);
    EXPECT_FALSE(shop->arrow->enabled());

    // Lowered on the live profile with the shop already open; the frame that follows lets the tile
    // catch up. Cash is plentiful, so the level alone keeps the statue shut.
    profile().player_level = 1; // below the statue's level
    in->Frames(1);
    ShopItem* statue = Tile("golden_statue");
    ASSERT_TRUE(statue->IsLocked());
    EXPECT_TRUE(statue->icon_lock->enabled());
    EXPECT_EQ(statue->text_lock->text,
              "Level Required: " + std::to_string(statue->item->level_required));
    TapTile("golden_statue");
    EXPECT_FALSE(shop->item_panel->IsVisible());
}

} // namespace
