#pragma once

#include "game/ui/UIPanel.h"

#include "engine/core/SceneSingleton.h"
#include "engine/math/MathUtil.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class ScrollView;
class Text;
} // namespace engine

namespace game {

class AbilityData;
class ShopData;

// The shop: a scrolling list of item tiles and a detail page with the chosen
// item's price, level and buy button. A press and release on the list that
// moves less than kTapDistance is a tap on the nearest tile; a longer one is a
// scroll and picks nothing.
class ShopPanel : public UIPanel, public engine::SceneSingleton<ShopPanel> {
public:
    UIPanel* main_panel = nullptr; // the list page
    UIPanel* item_panel = nullptr; // the detail page
    engine::ScrollView* scroll = nullptr;
    engine::RectTransform* scroll_content = nullptr;
    engine::Image* arrow = nullptr; // more tiles lie below
    engine::Text* title = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* level = nullptr;        // LevelText of the item
    engine::Text* level_effect = nullptr; // optional: what that level does better in a run
    engine::Image* acquired = nullptr;
    engine::Text* description = nullptr;
    engine::Text* cost = nullptr;
    engine::Button* buy_button = nullptr;
    engine::Text* refusal = nullptr;  // over the buy button: why it is asleep
    engine::Canvas* canvas = nullptr; // found when created
    const ShopData* current_item = nullptr;
    engine::Vec2 click_pos{0.0f}; // where the present press on the list began

    static constexpr float kTapDistance = 10.0f; // screen pixels
    static constexpr float kArrowAbove = 0.1f;   // scroll position under which the hint goes

    void Show(bool instant) override;
    void RefreshPanel();
    void RefreshItem();
    // Whether a purchase can go through now: an item on the page, not at its
    // maximum, and cash enough.
    bool CanBuy() const;
    // Why the item on the page cannot be bought now, or nothing when it can
    // (or when it is all owned, which its tick says).
    std::string RefusalText() const;
    static bool IsMaxedOut(const ShopData& item);
    static int32_t GetNextLevel(const ShopData& item);
    // "Blast 20 % wider": what `level` does better than the first, or at the
    // first level what the second will ("Then level 2: ..."); empty when
    // levels change nothing.
    static std::string LevelEffect(const AbilityData& ability, int32_t level);
    // The detail page's level line: the next level of an ability, how many of
    // a pile are owned, or nothing.
    static std::string LevelText(const ShopData& item);

    void OnClickDown(const engine::Vec2& screen_point);
    void OnClickUp(const engine::Vec2& screen_point);
    void OnClick(const engine::Vec2& screen_point);
    void OnClickItem(const ShopData* item);
    void OnClickBuy();
    void OnClickBack();
    void OnClickClose();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
