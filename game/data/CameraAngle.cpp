/*
 * Converts camera angles to and from their asset names by scanning one shared table, so both
 * directions use the same spelling; matching is case-sensitive.
 */
#include "game/data/CameraAngle.h"

#include <array>
#include <utility>

namespace game {

namespace {

// The size must equal the number of rows: a spare one would pair Front with an empty name.
constexpr std::array<std::pair<CameraAngle, std::string_view>, 7> kNames{{
    {CameraAngle::Front, "Front"},
    {CameraAngle::Front2, "Front2"},
    {CameraAngle::Front3, "Front3"},
    {CameraAngle::TopDown, "TopDown"},
    {CameraAngle::TopDown2, "TopDown2"},
    {CameraAngle::Side, "Side"},
    {CameraAngle::Behind, "Behind"},
}};

} // namespace

std::optional<CameraAngle> CameraAngleFromName(std::string_view name) {
    for (const auto& [angle, n] : kNames) {
        if (n == name) {
            return angle;
        }
    }
    return std::nullopt;
}

std::string_view CameraAngleName(CameraAngle angle) {
    for (const auto& [a, n] : kNames) {
        if (a == angle) {
            return n;
        }
    }
    return "";
}

} // namespace game
