#pragma once

#include "game/data/DataMap.h"
#include "game/data/PlayerData.h"

#include <memory>
#include <optional>
#include <string>

namespace game {

using SaveSlots = DataMap<std::string, std::shared_ptr<PlayerData>>;

// The save file's root record: every stored profile by save name, and the name
// written last. Slots hold the very profiles the game plays with, so a change
// to the live profile is in here at once. Either member may be absent in a
// file written by someone else; the store treats that as empty.
class SaveData {
public:
    std::optional<SaveSlots> saved_games = SaveSlots{};
    std::optional<std::string> last_save = std::string();
};

// Deep equality: profiles compared member by member, slots in order.
bool operator==(const SaveData& a, const SaveData& b);

} // namespace game
