#pragma once

#include <cstdint>

namespace game {

// What a loot box holds, and so which of the run's counters its loot feeds.
// The values are fixed: templates and saved tallies refer to them by number.
enum class LootType : int32_t {
    None = 0,   // credited nowhere
    Cash = 5,   // the run's cash
    ZORBEL = 10 // the run's Zorbel tokens
};

} // namespace game
