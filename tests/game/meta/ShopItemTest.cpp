#include "../ui/PanelScene.h"

#include "game/data/ShopData.h"
#include "game/meta/ShopItem.h"

namespace {

using engine::Vec2;

// Tiles on a bare canvas; the nearest-tile search measures in canvas units
// from each tile's centre.
class ShopItemTest : public PanelScene {
protected:
    game::ShopItem* AddTile(const game::ShopData* item, Vec2 at) {
        engine::GameObject* o = world.CreateObject("Tile", root);
        o->AddComponent<engine::RectTransform>()->SetFixed(Vec2(0.5f), {200, 200}, at);
        auto* tile = o->AddComponent<game::ShopItem>();
        tile->item = item;
        return tile;
    }
    game::ShopData sofa, lamp;
};

TEST_F(ShopItemTest, TheNearestTileSkipsTilesWithoutAnItemAndPrefersTheEarlierOnATie) {
    game::ShopItem* empty = AddTile(nullptr, {0, 0});
    game::ShopItem* left = AddTile(&sofa, {-300, 0});
    game::ShopItem* right = AddTile(&lamp, {300, 0});
    struct Case {
        Vec2 pos;
        game::ShopItem* nearest;
    };
    const Case cases[] = {
        {{0, 0}, left},   // on the empty tile, both others tie: the earlier wins
        {{10, 0}, right}, // the empty one is nearer still, and skipped
        {{-250, 40}, left},
        {{1400, 0}, nullptr}, // nothing within 999
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << "," << c.pos.y);
        EXPECT_EQ(game::ShopItem::GetNearest(c.pos), c.nearest);
    }
    Frames(1);
    EXPECT_FALSE(empty->gameObject().activeSelf()) << "an empty tile hides itself";
    EXPECT_EQ(game::ShopItem::GetNearest({0, 0}), left);
}

} // namespace
