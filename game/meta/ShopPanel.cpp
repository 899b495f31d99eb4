#include "game/meta/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/data/AbilityData.h"
#include "game/data/PlayerData.h"
#include "game/data/ShopData.h"
#include "game/meta/MansionObject.h"
#include "game/meta/MapLocation.h"
#include "game/meta/ShopItem.h"
#include "game/meta/ShopLocation.h"
#include "game/services/Analytics.h"

#include <cctype>
#include <string>

namespace game {

void ShopPanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
    canvas = engine::Canvas::RootOf(gameObject());
    if (!scroll) {
        // The search is only a fallback; a scroll view assigned beforehand is kept.
        scroll = gameObject().GetComponentInChildren<engine::ScrollView>(true);
    }
    if (scroll) {
        scroll->AddPressHandler([this](const engine::Vec2& p) { OnClickDown(p); });
        scroll->AddReleaseHandler([this](const engine::Vec2& p) { OnClickUp(p); });
    }
}

void ShopPanel::OnDestroy() {
    Release();
}

void ShopPanel::Show(bool instant) {
    UIPanel::Show(instant);
    // Makes each opening start on the list page, even if the panel was closed from the detail
    // page.
    RefreshPanel();
}

void ShopPanel::RefreshPanel() {
    if (item_panel) {
        item_panel->Hide(false);
    }
    if (main_panel) {
        main_panel->Show(false);
    }
}

void ShopPanel::Update() {
    UIPanel::Update();
    // Back steps out as the buttons do: from an item to the list, then out.
    if (visible && TakeBack(world())) {
        if (item_panel && item_panel->IsVisible()) {
            OnClickBack();
        } else {
            OnClickClose();
        }
    }
    if (arrow && scroll) {
        arrow->SetEnabled(scroll->verticalPosition() > kArrowAbove);
    }
}

void ShopPanel::OnClickDown(const engine::Vec2& screen_point) {
    click_pos = screen_point;
}

void ShopPanel::OnClickUp(const engine::Vec2& screen_point) {
    // A drag that scrolls the list ends farther from its start and picks nothing. Both points are
    // in screen coordinates here; OnClick converts to canvas units.
    if (glm::distance(screen_point, click_pos) < kTapDistance) {
        OnClick(screen_point);
    }
}

void ShopPanel::OnClick(const engine::Vec2& screen_point) {
    // Only the list page picks tiles; a release while the detail page is up
    // (or fading in over the list) selects nothing behind it.
    if (!main_panel || !main_panel->IsVisible() || !canvas) {
        return;
    }
    ShopItem* tile = ShopItem::GetNearest(canvas->ScreenToCanvasPoint(screen_point));
    // A locked tile still counts as the nearest, so tapping it does nothing rather than picking
    // its neighbour.
    if (tile && !tile->IsLocked()) {
        OnClickItem(tile->item);
    }
}

void ShopPanel::OnClickItem(const ShopData* item) {
    current_item = item;
    // Filled before the page is shown, so the item viewed earlier does not appear while it fades
    // in.
    RefreshItem();
    if (item_panel) {
        item_panel->Show(false);
    }
    if (main_panel) {
        main_panel->Hide(false);
    }
}

bool ShopPanel::IsMaxedOut(const ShopData& item) {
    return ShopItem::IsMaxedOut(item);
}

int32_t ShopPanel::GetNextLevel(const ShopData& item) {
    const PlayerData* p = PlayerData::Get();
    if (!p) {
        return 0;
    }
    const int32_t now =
        item.ability ? p->GetAbilityLevel(item.ability->type) : p->GetPurchaseLevel(item.item_id);
    // The level a purchase would lead to: at 1 of 3 it gives 2, and at 3 of 3 it stays 3.
    return now + (IsMaxedOut(item) ? 0 : 1);
}

std::string ShopPanel::LevelEffect(const AbilityData& ability, int32_t level) {
    // The page's level label already names the level on sale, so the line
    // under it says only what that level brings; a level it does not name is
    // spelled out.
    std::string better = ability.LevelText(level);
    if (!better.empty()) {
        better[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(better[0])));
        return better;
    }
    // A first level is the ability itself; say what the next one would bring.
    if (level < ability.level_max) {
        const std::string next = ability.LevelText(level + 1);
        if (!next.empty()) {
            return "Then level " + std::to_string(level + 1) + ": " + next;
        }
    }
    return "";
}

bool ShopPanel::CanBuy() const {
    const PlayerData* p = PlayerData::Get();
    return current_item && p && !IsMaxedOut(*current_item) && p->cash >= current_item->PriceFor(p);
}

std::string ShopPanel::RefusalText() const {
    const PlayerData* p = PlayerData::Get();
    if (!current_item || !p || IsMaxedOut(*current_item)) {
        return "";
    }
    const int64_t short_by = static_cast<int64_t>(current_item->PriceFor(p)) - p->cash;
    return short_by > 0 ? "You need $" + std::to_string(short_by) + " more" : "";
}

std::string ShopPanel::LevelText(const ShopData& item) {
    if (item.ability) {
        return "Level " + std::to_string(GetNextLevel(item));
    }
    // A pile bought again and again says how far it has grown.
    const PlayerData* p = PlayerData::Get();
    if (item.level_max > 1 && p) {
        return "Owned " + std::to_string(p->GetPurchaseLevel(item.item_id)) + " of " +
               std::to_string(item.level_max);
    }
    return "";
}

void ShopPanel::RefreshItem() {
    const ShopData* it = current_item;
    if (!it) {
        return;
    }
    if (title) {
        title->text = it->title;
    }
    if (icon) {
        icon->sprite = it->icon;
        icon->colour = ShopItem::IconColour(*it);
    }
    if (description) {
        description->text = it->desc;
    }
    if (cost) {
        cost->text = "$" + std::to_string(it->PriceFor(PlayerData::Get()));
    }
    if (level) {
        level->text = LevelText(*it);
    }
    if (level_effect) {
        level_effect->text = it->ability ? LevelEffect(*it->ability, GetNextLevel(*it)) : "";
    }
    const bool maxed = IsMaxedOut(*it);
    if (acquired) {
        acquired->SetEnabled(maxed);
    }
    if (buy_button) {
        buy_button->interactable = CanBuy();
    }
    if (refusal) {
        refusal->text = RefusalText();
    }
}

void ShopPanel::OnClickBuy() {
    // One tap buys once: a tap that lands while the detail page is already on
    // its way out, or after the item has been taken off the page, buys
    // nothing. An item at its maximum is never sold again.
    PlayerData* p = PlayerData::Get();
    if (!p || !item_panel || !item_panel->IsVisible() || !CanBuy()) {
        return;
    }
    const ShopData* it = current_item;
    current_item = nullptr;
    if (buy_button) {
        buy_button->interactable = false;
    }
    p->AddCash(-it->PriceFor(p));
    p->AddStars(it->renown);
    p->CheckLevelUp();
    p->AddPurchase(it->item_id);
    if (it->ability) {
        p->AddAbility(it->ability->type);
    }
    p->CheckLevelUp();
    p->Save();
    OnClickBack();
    MansionObject::RefreshAll();
    MapLocation::RefreshAll();
    ShopLocation::RefreshShopAll();
    Analytics::RegisterEvent("purchased_" + it->item_id);
}

void ShopPanel::OnClickBack() {
    if (item_panel) {
        item_panel->Hide(false);
    }
    if (main_panel) {
        main_panel->Show(false);
    }
}

void ShopPanel::OnClickClose() {
    Hide(false);
}

} // namespace game
