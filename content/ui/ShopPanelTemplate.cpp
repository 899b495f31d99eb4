/*
 * Builds the shop's object tree under a canvas and wires it to the component that runs it. The
 * goods come from the asset store in shop order, one tile each, and a tile's index alone fixes its
 * place in both the two-column and the five-column grid. Parts get an upright placement first,
 * then a landscape one where it differs. Build makes the tiles before it adds the panel, then
 * hands the panel pointers to the parts it works with.
 */
#include "content/ui/ShopPanelTemplate.h"

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/AssetStore.h"
#include "game/data/ShopData.h"
#include "game/meta/ShopItem.h"
#include "game/meta/ShopPanel.h"
#include "game/ui/LandscapeLayout.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::World;

namespace {

const Vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};
const Vec4 kPrice{0.55f, 1.0f, 0.55f, 1.0f};
const Vec2 kViewSize{920.0f, 1180.0f};
// A landscape window takes the list five tiles across, the item page as a
// picture beside its words.
const Vec2 kBoxSize{1000.0f, 1640.0f};
const Vec2 kWideBoxSize{2360.0f, 1640.0f};
// Five tiles and four gaps take 2220 of these 2280 units, so another column or a wider tile needs
// a wider view.
const Vec2 kWideViewSize{2280.0f, 1180.0f};
// Measured from the box's centre: the words run from -180 to 1020, clear of the 620-unit picture
// centred at -640, which ends at -330.
constexpr float kWords = 420.0f; // the item page's words, right of the picture
constexpr float kWordsWidth = 1200.0f;

// Where the tile `index` stands in a grid `columns` wide, from the list's top.
Vec2 TileAt(int index, int columns) {
    const int column = index % columns;
    const int row = index / columns;
    // Centres the row on x = 0: two columns stand at -225 and 225, five run from -900 to 900 in
    // steps of 450.
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2.0f) *
                    (ShopPanelTemplate::kTileWidth + 30.0f);
    const float y =
        -(ShopPanelTemplate::kTileHeight / 2.0f + 20.0f) -
        static_cast<float>(row) * (ShopPanelTemplate::kTileHeight + ShopPanelTemplate::kRowGap);
    return {x, y};
}

// Rounds the row count up so that a part-filled last row gets its full height: 7 items in 2
// columns make (7 + 2 - 1) / 2 = 4 rows and 40 + 4 * 370 = 1520 units. An empty list still gets
// 40. The row step must match the one in TileAt, or the last tiles fall outside the content.
float ListHeight(size_t items, int columns) {
    const int rows = static_cast<int>(items + static_cast<size_t>(columns) - 1) / columns;
    return 40.0f +
           static_cast<float>(rows) * (ShopPanelTemplate::kTileHeight + ShopPanelTemplate::kRowGap);
}

// The item must not be null: its id is read here for the node's name, and the tile keeps the
// pointer, so the item has to outlive the tile.
void BuildTile(World& world, GameObject* content, const game::ShopData* item, int index) {
    const Vec2 size{ShopPanelTemplate::kTileWidth, ShopPanelTemplate::kTileHeight};
    GameObject* o = UiKit::Node(world, content, "Tile_" + item->item_id, UiKit::kTop, size,
                                TileAt(index, ShopPanelTemplate::kColumns));
    // Same index, other grid: index 7 stands at column 1, row 3 upright and at column 2, row 1 in
    // landscape, counting from 0.
    UiKit::Landscape(o, UiKit::kTop, size, TileAt(index, ShopPanelTemplate::kWideColumns));
    o->AddComponent<engine::Image>("shop_tile")->raycast_target = false;
    auto* tile = o->AddComponent<game::ShopItem>();
    tile->item = item;
    // From the top: the price, the picture, the title, none over another.
    tile->icon = UiKit::Sticker(world, o, "Icon", "", UiKit::kCentre, {170, 170}, {0, 5});
    tile->title = UiKit::Label(world, o, "Title", "", 44, UiKit::kBottom, {400, 80}, {0, 55});
    tile->icon_lock = UiKit::Sticker(world, o, "Lock", "lock", UiKit::kCentre, {150, 150}, {0, 5});
    tile->text_lock = UiKit::Label(world, o, "LockText", "", 36, UiKit::kBottom, {400, 80}, {0, 55},
                                   Vec4(1.0f, 0.6f, 0.5f, 1.0f));
    tile->acquired_icon =
        UiKit::Sticker(world, o, "Acquired", "check", UiKit::kTopRight, {90, 90}, {-55, -55});
    tile->price = UiKit::Label(world, o, "Price", "", 36, UiKit::kTop, {400, 56}, {0, -46}, kPrice);
}

} // namespace

game::ShopPanel* ShopPanelTemplate::Build(World& world, GameObject* canvas) {
    // The tiles exist before the panel, which binds the list's handlers when
    // it is created.
    GameObject* holder = UiKit::Fill(world, canvas, "ShopPanel");
    holder->AddComponent<engine::AlphaGroup>();
    holder->AddComponent<engine::Image>("", kDim);
    GameObject* box =
        &UiKit::Picture(world, holder, "Box", "panel", UiKit::kCentre, kBoxSize)->gameObject();
    UiKit::Landscape(box, UiKit::kCentre, kWideBoxSize);
    UiKit::Label(world, box, "Title", "Shop", 96, UiKit::kTop, {700, 130}, {0, -95}, UiKit::kGold);

    // The list page.
    GameObject* list_page = UiKit::Fill(world, box, "List");
    list_page->AddComponent<engine::AlphaGroup>();
    GameObject* view = UiKit::Node(world, list_page, "Scroll", UiKit::kCentre, kViewSize, {0, -70});
    UiKit::Landscape(view, UiKit::kCentre, kWideViewSize, {0, -70});
    view->AddComponent<engine::Image>("", Vec4(0.0f, 0.0f, 0.0f, 0.25f));
    auto* scroll = view->AddComponent<engine::ScrollView>();
    GameObject* content = world.CreateObject("Content", view);
    auto* content_rect = content->AddComponent<engine::RectTransform>();
    // Anchored to both sides of the view with a width delta of 0, the content stays as wide as the
    // view. Only its height is set, and with the pivot at the top it grows downwards.
    content_rect->anchor_min = {0.0f, 1.0f};
    content_rect->anchor_max = {1.0f, 1.0f};
    content_rect->pivot = {0.5f, 1.0f};
    // From the asset store, which is ready before the scene's creation hooks.
    const std::vector<const game::ShopData*> items = game::ShopData::InShopOrder(
        game::AssetStore::Folder<game::ShopData>(game::ShopData::kFolder));
    content_rect->size_delta = {0.0f, ListHeight(items.size(), kColumns)};
    // Five columns need fewer rows, so landscape has its own height: ten items take 1890 units in
    // two columns but 780 in five, and the upright height would leave 1110 units of blank scroll.
    content->AddComponent<game::LandscapeLayout>()->SetSizeOnly(
        {0.0f, ListHeight(items.size(), kWideColumns)});
    scroll->SetContent(content_rect);
    for (size_t i = 0; i < items.size(); ++i) {
        BuildTile(world, content, items[i], static_cast<int>(i));
    }
    engine::Image* more =
        UiKit::Sticker(world, list_page, "More", "arrow", UiKit::kBottom, {110, 90}, {0, 70});

    // The detail page.
    GameObject* detail = UiKit::Fill(world, box, "Detail");
    detail->AddComponent<engine::AlphaGroup>();

    // The panel finds its list and canvas as it is created.
    auto* panel = holder->AddComponent<game::ShopPanel>();
    // These fields are assigned once AddComponent has returned, so code run inside that call would
    // find them still at their defaults.
    panel->scroll_content = content_rect;
    panel->arrow = more;
    panel->main_panel = list_page->AddComponent<game::UIPanel>();
    panel->item_panel = detail->AddComponent<game::UIPanel>();
    panel->icon = UiKit::Sticker(world, detail, "Icon", "", UiKit::kCentre, {380, 380}, {0, 330});
    UiKit::Landscape(panel->icon, UiKit::kCentre, {620, 620}, {-640, 60});
    panel->acquired =
        UiKit::Sticker(world, detail, "Acquired", "check", UiKit::kCentre, {130, 130}, {170, 480});
    UiKit::Landscape(panel->acquired, UiKit::kCentre, {160, 160}, {-380, 320});
    panel->title =
        UiKit::Label(world, detail, "Title", "", 72, UiKit::kCentre, {900, 110}, {0, 60});
    UiKit::Landscape(panel->title, UiKit::kCentre, {kWordsWidth, 110}, {kWords, 420});
    panel->level = UiKit::Label(world, detail, "Level", "", 56, UiKit::kCentre, {900, 80}, {0, -25},
                                UiKit::kGold);
    UiKit::Landscape(panel->level, UiKit::kCentre, {kWordsWidth, 80}, {kWords, 310});
    panel->level_effect =
        UiKit::Label(world, detail, "LevelEffect", "", 40, UiKit::kCentre, {900, 110}, {0, -115});
    UiKit::Landscape(panel->level_effect, UiKit::kCentre, {kWordsWidth, 120}, {kWords, 190});
    panel->description =
        UiKit::Label(world, detail, "Description", "", 46, UiKit::kCentre, {860, 170}, {0, -250});
    UiKit::Landscape(panel->description, UiKit::kCentre, {kWordsWidth, 180}, {kWords, 30});
    panel->cost =
        UiKit::Label(world, detail, "Cost", "", 80, UiKit::kCentre, {600, 110}, {0, -420}, kPrice);
    UiKit::Landscape(panel->cost, UiKit::kCentre, {kWordsWidth, 110}, {kWords, -140});
    // The click handlers keep the raw panel pointer; the panel sits on the holder, an ancestor of
    // these buttons.
    panel->buy_button =
        UiKit::ButtonWith(world, detail, "Buy", "button_green", "Buy", UiKit::kBottom, {400, 150},
                          {-230, 150}, [panel] { panel->OnClickBuy(); });
    UiKit::Landscape(panel->buy_button, UiKit::kBottom, {400, 150}, {kWords - 230, 190});
    // Upright, this line runs from 230 to 294 above the bottom edge, just over the buttons, whose
    // tops are at 225. Moving either means checking the other.
    panel->refusal = UiKit::Label(world, detail, "Refusal", "", 44, UiKit::kBottom, {860, 64},
                                  {0, 262}, Vec4(1.0f, 0.6f, 0.3f, 1.0f));
    UiKit::Landscape(panel->refusal, UiKit::kBottom, {kWordsWidth, 64}, {kWords, 320});
    engine::Button* back =
        UiKit::ButtonWith(world, detail, "Back", "button_blue", "Back", UiKit::kBottom, {400, 150},
                          {230, 150}, [panel] { panel->OnClickBack(); });
    UiKit::Landscape(back, UiKit::kBottom, {400, 150}, {kWords + 230, 190});
    // A child of the box and not of a page, so hiding either page leaves it in place.
    UiKit::ButtonWith(world, box, "Close", "close", "", UiKit::kTopRight, {130, 130}, {-75, -75},
                      [panel] { panel->OnClickClose(); });
    return panel;
}

} // namespace content
