/*
 * Translates ability types to and from their asset names by scanning one table in either
 * direction.
 */
#include "game/data/AbilityType.h"

#include <array>
#include <utility>

namespace game {

namespace {
// The count is set by hand and must match the rows. If it were larger, the spare pairs would be
// None with an empty name, and empty text would then read as None.
constexpr std::array<std::pair<AbilityType, std::string_view>, 18> kNames{{
    {AbilityType::None, "None"},
    {AbilityType::Tnt, "Tnt"},
    {AbilityType::RunFast, "RunFast"},
    {AbilityType::Dodge, "Dodge"},
    {AbilityType::Bomb, "Bomb"},
    {AbilityType::CarRamp, "CarRamp"},
    {AbilityType::Donut, "Donut"},
    {AbilityType::Barrel, "Barrel"},
    {AbilityType::Molotov, "Molotov"},
    {AbilityType::HighJump, "HighJump"},
    {AbilityType::Basebat, "Basebat"},
    {AbilityType::ScooterVehicle, "ScooterVehicle"},
    {AbilityType::CarVehicle, "CarVehicle"},
    {AbilityType::TntTriple, "TntTriple"},
    {AbilityType::ToiletBarrel, "ToiletBarrel"},
    {AbilityType::SanitizerSplash, "SanitizerSplash"},
    {AbilityType::CashLoot, "CashLoot"},
    {AbilityType::StarLoot, "StarLoot"},
}};
} // namespace

// The match is exact, so "tnt" finds nothing. The name "None" gives a real value, unlike an
// unknown name.
std::optional<AbilityType> AbilityTypeFromName(std::string_view name) {
    for (const auto& [type, n] : kNames) {
        if (n == name) {
            return type;
        }
    }
    return std::nullopt;
}

std::string AbilityTypeName(AbilityType type) {
    for (const auto& [t, n] : kNames) {
        if (t == type) {
            return std::string(n);
        }
    }
    // A value of 21 has no row and prints as "21", which AbilityTypeFromName does not accept back.
    return std::to_string(static_cast<int32_t>(type));
}

} // namespace game
