/*
 * Keeps a shop tile in step with the player's profile and finds the tile a tap was meant for. Each
 * tile joins the static items_list on creation and leaves it on destruction, so GetNearest
 * searches only live tiles through plain pointers. Start writes what stays fixed, the picture and
 * the title's words; Update rewrites the price and the lock and acquired marks.
 */
#include "game/meta/ShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Nearest.h"
#include "game/data/AbilityData.h"
#include "game/data/PlayerData.h"
#include "game/data/ShopData.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

void ShowIf(engine::Image* image, bool shown) {
    if (image) {
        image->SetEnabled(shown);
    }
}

void ShowIf(engine::Text* text, bool shown) {
    if (text) {
        text->SetEnabled(shown);
    }
}

} // namespace

void ShopItem::OnCreate() {
    items_list.push_back(this);
    rect = gameObject().GetComponent<engine::RectTransform>();
}

void ShopItem::OnDestroy() {
    std::erase(items_list, this);
}

void ShopItem::Start() {
    if (!item) {
        // The hidden tile stays in items_list until it is destroyed, so GetNearest has to filter
        // it out itself.
        gameObject().SetActive(false);
        return;
    }
    if (icon) {
        icon->sprite = item->icon;
        icon->colour = IconColour(*item);
    }
    if (title) {
        title->text = item->title;
    }
}

void ShopItem::Update() {
    if (!item) {
        return;
    }
    const bool locked = IsLocked();
    ShowIf(icon_lock, locked);
    if (text_lock) {
        text_lock->text = "Level Required: " + std::to_string(item->level_required);
    }
    ShowIf(text_lock, locked);
    ShowIf(title, !locked);
    const bool maxed = IsMaxedOut(*item);
    ShowIf(acquired_icon, !locked && maxed);
    if (price) {
        price->text = "$" + std::to_string(item->PriceFor(PlayerData::Get()));
    }
    ShowIf(price, !maxed);
}

bool ShopItem::IsLocked() const {
    const PlayerData* p = PlayerData::Get();
    // With no item or no profile the tile counts as locked, so a tap on it opens nothing.
    return !item || !p || p->player_level < item->level_required;
}

bool ShopItem::IsMaxedOut(const ShopData& item) {
    const PlayerData* p = PlayerData::Get();
    if (!p) {
        return false;
    }
    if (item.ability) {
        // An ability is measured by its level in the profile, other goods by the purchases
        // recorded under their id.
        return p->GetAbilityLevel(item.ability->type) >= item.ability->level_max;
    }
    return p->GetPurchaseLevel(item.item_id) >= item.level_max;
}

engine::Vec4 ShopItem::IconColour(const ShopData& item) {
    if (!item.IsOutfit()) {
        return engine::Vec4(1.0f);
    }
    const auto linear = [&item](size_t i) {
        // Converts a 0 to 255 channel to linear light: 128 becomes about 0.22, not 0.5. The clamp
        // also keeps a negative channel out of pow, which would return NaN for it.
        return std::pow(static_cast<float>(std::clamp(item.outfit[i], 0, 255)) / 255.0f, 2.2f);
    };
    return {linear(0), linear(1), linear(2), 1.0f};
}

engine::Vec2 ShopItem::CanvasCentre() const {
    const engine::Canvas* canvas = engine::Canvas::RootOf(gameObject());
    if (!rect || !canvas) {
        return engine::Vec2(0.0f);
    }
    return canvas->ScreenToCanvasPoint(rect->screenRect().centre());
}

ShopItem* ShopItem::GetNearest(const engine::Vec2& pos) {
    return Nearest::By(
        items_list, kSearchRange,
        [&pos](const ShopItem& tile) { return glm::distance(tile.CanvasCentre(), pos); },
        [](const ShopItem& tile, float) {
            // A tile without an item has nothing to sell and hides itself; it
            // must never be what a tap lands on.
            return tile.item && tile.rect && tile.gameObject().activeInHierarchy();
        });
}

} // namespace game
