/*
 * Reports a colour that is not exactly three channels from 0 to 255 and replaces it whole, so
 * {255, 300, 0} becomes {128, 128, 128}.
 */
#include "content/tuning/TuningChecks.h"

#include "game/data/AssetStore.h"

#include <string>

namespace content {

void TuningChecks::Colour(game::AssetParser& in, const char* field, std::vector<int32_t>& rgb) {
    bool ok = rgb.size() == 3;
    for (int32_t c : rgb) {
        ok = ok && c >= 0 && c <= 255;
    }
    if (!ok) {
        in.Problem(field, "wants three numbers from 0 to 255: red, green, blue");
        rgb = {128, 128, 128};
    }
}

} // namespace content
