/*
 * Picks a tap or swipe for the bot while the map or the mansion is up. Decide tells the two scenes
 * apart and counts map visits; Map then hands over to Shop while that panel shows, works the level
 * panel, or picks a place to tap in the order shop, mansion, location. Counts of taps and swipes
 * kept between calls stop the bot from repeating without end a tap that has no effect. They are
 * spent as an intent is returned, so the caller has to pass `ready` as false while it cannot carry
 * one out.
 */
#include "autoplay/MapPilot.h"

#include "autoplay/PanelPilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UISystem.h"
#include "game/data/PlayerData.h"
#include "game/data/ShopData.h"
#include "game/meta/MansionScene.h"
#include "game/meta/MapLocation.h"
#include "game/meta/MapLocationUI.h"
#include "game/meta/MapScene.h"
#include "game/meta/ShopItem.h"
#include "game/meta/ShopLocation.h"
#include "game/meta/ShopPanel.h"
#include "game/meta/SpecialLocation.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {

// Every few map visits the mansion is worth a look.
constexpr int kMansionEvery = 4;
constexpr double kMansionLook = 2.0; // seconds
constexpr int kPlaceTries = 3;
// Swipes in one shop visit before giving up on a tile that will not come into
// view.
constexpr int kMaxSwipes = 24;

const Sight::Target* Named(const std::vector<Sight::Target>& buttons, const std::string& name) {
    for (const Sight::Target& b : buttons) {
        if (b.name == name) {
            return &b;
        }
    }
    return nullptr;
}

// Reads cash and price afresh on each call, so one purchase can rule out the other tiles within
// the same visit. Without a profile or an item the answer is no.
bool Affordable(const game::ShopItem& tile) {
    const game::PlayerData* profile = game::PlayerData::Get();
    return tile.item && profile && !tile.IsLocked() && !game::ShopItem::IsMaxedOut(*tile.item) &&
           profile->cash >= tile.item->PriceFor(profile);
}

bool AnythingAffordable() {
    for (const game::ShopItem* tile : game::ShopItem::GetAll()) {
        if (tile && Affordable(*tile)) {
            return true;
        }
    }
    return false;
}

} // namespace

MapPilot::Intent MapPilot::Decide(const engine::World& world,
                                  const std::vector<Sight::Target>& buttons, int arrests,
                                  bool ready) {
    if (game::MansionScene::Get()) {
        in_map_ = false;
        return Mansion(world, buttons);
    }
    in_mansion_ = false;
    if (!game::MapScene::Get()) {
        in_map_ = false;
        return {};
    }
    // The shop and the level panel open over the map without clearing this flag, so closing them
    // starts no new visit. Coming back from the mansion or a level does.
    if (!in_map_) {
        in_map_ = true;
        ++map_visits_;
        shopped_ = false;
        place_taps_.clear();
    }
    return Map(world, buttons, arrests, ready);
}

std::optional<engine::Vec2> MapPilot::TapPlace(const engine::World& world,
                                               const engine::GameObject& place) {
    const auto point = Sight::OnScreen(world, place.transform().position());
    // A place off the screen or under UI costs no try: the count goes up just for a tap that is
    // handed out.
    if (!point || world.ui().IsPointerOverElement(*point)) {
        return std::nullopt;
    }
    ++place_taps_[&place];
    return point;
}

MapPilot::Intent MapPilot::Map(const engine::World& world,
                               const std::vector<Sight::Target>& buttons, int arrests, bool ready) {
    Intent intent;
    intent.active = true;
    const game::ShopPanel* shop = game::ShopPanel::Get();
    if (shop && shop->IsVisible()) {
        return Shop(buttons, ready);
    }
    if (const game::MapLocationUI* level = game::MapLocationUI::Get();
        level && level->IsVisible()) {
        const Sight::Target* start = Named(buttons, "Start");
        // Until the button can be used or the level is refused, the pilot waits here without a
        // tap. Closing a refused level leaves its location's tap count standing, so after three
        // taps the search below moves on to an older one.
        if (start && level->button && level->button->IsInteractable()) {
            intent.tap = start->point;
            intent.what = "starts the level";
        } else if (const Sight::Target* close = Named(buttons, "Close"); close && level->refused) {
            intent.tap = close->point; // this level cannot be entered
        }
        return intent;
    }
    if (game::MapScene::IsUIOpen()) {
        intent.active = false; // the gift, the greeting: the panel pilot's
        return intent;
    }
    // With no panel up the shop visit is over, so its counts start afresh. This stands before the
    // `ready` check so that busy hands don't delay it.
    tile_taps_.clear();
    shop_cash_ = -1;
    scroll_swipes_ = 0;
    if (!ready) {
        return intent;
    }
    // The shop, while there is something to buy and it has not been visited.
    const game::ShopLocation* shop_place = game::ShopLocation::Get();
    // Shop sets `shopped_` once the panel is seen, not this tap, so a tap that opens nothing is
    // tried again.
    if (!shopped_ && shop_place && shop_place->unlocked && AnythingAffordable() &&
        place_taps_[&shop_place->gameObject()] < kPlaceTries) {
        if (auto point = TapPlace(world, shop_place->gameObject())) {
            intent.tap = point;
            intent.what = "goes shopping";
            return intent;
        }
    }
    // The mansion, now and then.
    if (map_visits_ - last_mansion_visit_ >= kMansionEvery) {
        for (const auto& owned : world.objects()) {
            const engine::GameObject& o = *owned;
            const auto* special = o.destroyed() ? nullptr : o.GetComponent<game::SpecialLocation>();
            if (special && special->unlocked && place_taps_[&o] < kPlaceTries) {
                if (auto point = TapPlace(world, o)) {
                    intent.tap = point;
                    intent.what = "calls at the mansion";
                    return intent;
                }
            }
        }
    }
    // The newest open location, where the campaign's next level is; after a
    // string of arrests there, one further back for each few.
    const auto& places = game::MapLocation::location_list;
    // With 7 arrests in a row skip is 7 / 3 = 2: of five open locations the third newest is
    // picked. The remainder keeps skip below the number open, so with two open it wraps to 0, the
    // newest again.
    int skip = arrests / PanelPilot::kArrestsBeforeMap;
    int open = 0;
    for (const game::MapLocation* place : places) {
        open += place && place->unlocked ? 1 : 0;
    }
    skip = open > 0 ? skip % open : 0;
    for (auto it = places.rbegin(); it != places.rend(); ++it) {
        const game::MapLocation* place = *it;
        if (!place || !place->unlocked) {
            continue;
        }
        if (skip > 0) {
            --skip;
            continue;
        }
        // If the chosen location is out of tries or cannot be tapped, the walk goes on to older
        // ones, as skip is 0 by now.
        if (place_taps_[&place->gameObject()] < kPlaceTries) {
            if (auto point = TapPlace(world, place->gameObject())) {
                intent.tap = point;
                intent.what = "picks a level";
                return intent;
            }
        }
    }
    // This also forgets the tries on the shop and the mansion.
    place_taps_.clear(); // tried them all: try again
    return intent;
}

MapPilot::Intent MapPilot::Shop(const std::vector<Sight::Target>& buttons, bool ready) {
    Intent intent;
    intent.active = true;
    shopped_ = true;
    const game::ShopPanel* shop = game::ShopPanel::Get();
    // A purchase is what takes cash: counted by the profile, not by the taps.
    if (const game::PlayerData* profile = game::PlayerData::Get()) {
        // Checked before `ready`, so a purchase is noticed while the hands are busy. Cash going
        // from 500 to 380 between two calls counts as one purchase; -1 means there is no earlier
        // amount to compare with.
        if (shop_cash_ >= 0 && profile->cash < shop_cash_) {
            ++purchases_;
        }
        shop_cash_ = profile->cash;
    }
    if (!ready) {
        return intent;
    }
    if (shop->item_panel && shop->item_panel->IsVisible()) {
        const Sight::Target* buy = Named(buttons, "Buy");
        if (buy && shop->CanBuy()) {
            intent.tap = buy->point;
            intent.what = "buys " + shop->current_item->item_id;
        } else if (const Sight::Target* back = Named(buttons, "Back")) {
            intent.tap = back->point;
        }
        return intent;
    }
    if (shop->main_panel && shop->main_panel->IsVisible() && shop->scroll) {
        const engine::RectTransform* view =
            shop->scroll->gameObject().GetComponent<engine::RectTransform>();
        const engine::Rect shown = view ? view->screenRect() : engine::Rect{};
        // The nearest tile worth a look out of the view, to scroll to when
        // none in it is.
        std::optional<float> away;
        for (const game::ShopItem* tile : game::ShopItem::GetAll()) {
            // Two looks per tile and shop visit, so an affordable tile that never gets bought
            // cannot keep the bot here.
            if (!tile || !tile->rect || !Affordable(*tile) || tile_taps_[tile] >= 2) {
                continue;
            }
            const engine::Vec2 centre = tile->rect->screenRect().centre();
            if (shown.Contains(centre)) {
                ++tile_taps_[tile];
                intent.tap = centre;
                intent.what = "looks at " + tile->item->item_id;
                return intent;
            }
            const float off = centre.y < shown.min.y   ? centre.y - shown.min.y
                              : centre.y > shown.max.y ? centre.y - shown.max.y
                                                       : 0.0f;
            // A tile outside the view only sideways has an offset of 0 and is passed over, since
            // the swipe below is vertical.
            if (off != 0.0f && (!away || std::abs(off) < std::abs(*away))) {
                away = off;
            }
        }
        if (away && !shown.empty() && scroll_swipes_ < kMaxSwipes) {
            // A finger drags the list the way the tile must come: up to bring
            // up a tile below the view. Half a view at a time, so a tile never
            // skips past it.
            ++scroll_swipes_;
            // The extra quarter view brings the tile's centre inside instead of onto the edge. For
            // a view from y 200 to 800 and a tile at y 150, away is -50 and reach is min(50 + 150,
            // 300) = 200, so the finger goes from y 400 to 600.
            const float reach =
                std::min(std::abs(*away) + shown.height() * 0.25f, shown.height() * 0.5f);
            const engine::Vec2 from = shown.centre();
            const float way = *away < 0.0f ? 1.0f : -1.0f;
            intent.swipe = std::make_pair(from - engine::Vec2(0.0f, way * reach * 0.5f),
                                          from + engine::Vec2(0.0f, way * reach * 0.5f));
            intent.what = "scrolls the shop";
            return intent;
        }
    }
    if (const Sight::Target* close = Named(buttons, "Close")) {
        intent.tap = close->point;
        intent.what = "leaves the shop";
    }
    return intent;
}

MapPilot::Intent MapPilot::Mansion(const engine::World& world,
                                   const std::vector<Sight::Target>& buttons) {
    Intent intent;
    intent.active = true;
    if (!in_mansion_) {
        in_mansion_ = true;
        ++mansion_visits_;
        // Noted on arrival, not at the tap on the map, so a tap that missed doesn't put off the
        // next call.
        last_mansion_visit_ = map_visits_;
        mansion_since_ = world.time().unscaledTime();
    }
    if (world.time().unscaledTime() - mansion_since_ < kMansionLook) {
        return intent;
    }
    if (const Sight::Target* map = Named(buttons, "MapButton")) {
        intent.tap = map->point;
        intent.what = "goes back to the map";
    } else {
        intent.active = false; // a panel over it: the panel pilot's
    }
    return intent;
}

} // namespace autoplay
