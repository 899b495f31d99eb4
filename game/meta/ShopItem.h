#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class ShopData;

// One tile of the shop's list. It re-reads its lock and acquired marks every
// frame, so a purchase that raises the player level opens tiles at once.
class ShopItem : public engine::Behaviour {
public:
    const ShopData* item = nullptr; // may be none: the tile hides itself
    engine::Image* icon = nullptr;
    engine::Text* title = nullptr;
    engine::Image* acquired_icon = nullptr; // when maxed out
    engine::Image* icon_lock = nullptr;     // while locked
    engine::Text* text_lock = nullptr;      // "Level Required: n" while locked
    engine::Text* price = nullptr;          // the next purchase's price; hidden when maxed out
    engine::RectTransform* rect = nullptr;  // the tile's place in the list

    static inline std::vector<ShopItem*> items_list; // live, in creation order

    bool IsLocked() const;
    static bool IsMaxedOut(const ShopData& item);
    // White for most goods; an outfit's picture is tinted its shirt's colour,
    // so each look shows as itself from one drawing.
    static engine::Vec4 IconColour(const ShopData& item);
    // The live tile with an item whose centre is nearest `pos` (in the canvas
    // plane, canvas units), closer than 999; the earlier tile on a tie.
    static ShopItem* GetNearest(const engine::Vec2& pos);
    static const std::vector<ShopItem*>& GetAll() { return items_list; }
    // The tile's centre in the canvas plane, in canvas units.
    engine::Vec2 CanvasCentre() const;

    static constexpr float kSearchRange = 999.0f;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
