#pragma once

#include "game/data/SaveData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Writes a SaveData as the save file's binary object graph, record for record
// as the runtime that defined the format writes the same graph: the same
// record kinds, the same object ids, the same reuse of class records and the
// same type names (our classes under the library "GameLib"). Anything that
// reads the format reads our files; and a profile read from a file and
// written back comes out as the very bytes it came from.
class SaveFileWriter {
public:
    // Appends the file's bytes to `out`.
    static void Write(const SaveData& data, std::vector<uint8_t>& out);
    static std::vector<uint8_t> Write(const SaveData& data);
    // The file's bytes only when the reader takes them back, by the very
    // limits it holds any file to (a record can grow on writing: what a file
    // shared, the writer spells out); else nothing, with `why` in the
    // player's words and `detail` in the reader's. What the game saves and
    // the save tool writes goes through here, so no profile is ever put on
    // disk that the next start would refuse.
    static std::optional<std::vector<uint8_t>> WriteReadable(const SaveData& data, std::string* why,
                                                             std::string* detail = nullptr);
};

} // namespace game
