#pragma once

#include "engine/core/Behaviour.h"
#include "game/abilities/LootType.h"

#include <cstdint>
#include <string>

namespace game {

// The loot of a burst box flying to the hero. It chases him wherever he goes,
// pause or not, and is counted into the run the moment it reaches him.
class CollectLootFX : public engine::Behaviour {
public:
    float move_speed = 25.0f;
    std::string collect_fx; // optional arrival effects
    std::string collect_fx2;
    LootType type = LootType::None; // both set by the box
    int32_t value = 0;

    static constexpr float kArriveDistance = 0.1f;

    // Counts loot into the run. A hero already caught gets nothing more: his
    // run's takings were wiped when he went down.
    static void Credit(LootType type, int32_t value);

    void Update() override;
};

} // namespace game
