#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"
#include "game/abilities/LootType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A crate of cash or Zorbel tokens lying on the course. Running into it does
// nothing: only a blast, a rolling barrel or a splash bursts it, and its loot
// then flies to the hero and counts when it reaches him. Every box that exists
// is in `loot_boxes`, in creation order.
class LootBox : public engine::Behaviour {
public:
    LootType type = LootType::None;
    int32_t value_min = 25; // the amount is drawn from min to max, both included
    int32_t value_max = 75;
    std::string explode_fx; // optional burst effects
    std::string explode_fx2;
    std::string collect_fx; // optional: carries the CollectLootFX that flies to the hero

    bool dead = false; // burst; set once

    static inline std::vector<LootBox*> loot_boxes;

    void Explode();
    bool IsDead() const { return dead; }

    // Bursts every unopened box near `pos`. A blast reaches the whole course
    // ahead of it within `range` sideways; behind it, only past its first unit.
    static void ExplodeInRange(const engine::Vec3& pos, float range);
    static const std::vector<LootBox*>& GetAll() { return loot_boxes; }

    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace game
