#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// What an ability is. The numbers are stored in save files, so they never
// change; the gaps leave room next to related abilities.
enum class AbilityType : int32_t {
    None = 0,
    Tnt = 5,
    RunFast = 10,
    Dodge = 11,
    Bomb = 20,
    CarRamp = 22,
    Donut = 24,
    Barrel = 26,
    Molotov = 28,
    HighJump = 30,
    Basebat = 32,
    ScooterVehicle = 40,
    CarVehicle = 42,
    TntTriple = 50,
    ToiletBarrel = 101,
    SanitizerSplash = 105,
    CashLoot = 200,
    StarLoot = 202,
};

// Assets name abilities by these names ("Tnt", "CashLoot"); a value with no
// name (a newer save file, say) prints as its number.
std::optional<AbilityType> AbilityTypeFromName(std::string_view name);
std::string AbilityTypeName(AbilityType type);

} // namespace game
