#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The run camera's set-up for a level. Numbered like the abilities, so that
// assets and tools agree on a value whatever order the names are listed in.
enum class CameraAngle : int32_t {
    Front = 0,
    Front2 = 1,
    Front3 = 2,
    TopDown = 5,
    TopDown2 = 7,
    Side = 15,
    Behind = 20,
};

std::optional<CameraAngle> CameraAngleFromName(std::string_view name);
std::string_view CameraAngleName(CameraAngle angle);

} // namespace game
