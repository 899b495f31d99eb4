#pragma once

#include "game/data/SaveData.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The save file as one line of JSON, for people: support staff read a
// player's profile with it and write a repaired one back.
//
//   {"saved_games": [[name, profile], ...], "last_save": string|null}
//
// A profile lists its members in file order, date-times as {"ticks", "kind"},
// maps as [key, value] pairs in enumeration order (abilities by number), and
// null for a member that is absent. Text outside printable ASCII is escaped
// as \uXXXX, so the dump is the same bytes on every machine.
std::string DumpSave(const SaveData& data);

// Reads the dump form back. Every member must be present with its type;
// `error` names the first one that is not.
std::optional<SaveData> ParseSaveDump(std::string_view json, std::string* error);

} // namespace game
