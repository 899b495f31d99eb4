#pragma once

#include <cstdint>
#include <vector>

namespace game {
class AssetParser;
}

namespace content {

// Checks that template tuning shares: a value that reads but cannot be used
// is reported with its field, and replaced by one that can.
class TuningChecks {
public:
    // Three channels from 0 to 255; otherwise reported and made mid grey.
    static void Colour(game::AssetParser& in, const char* field, std::vector<int32_t>& rgb);
};

} // namespace content
