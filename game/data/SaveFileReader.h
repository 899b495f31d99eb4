#pragma once

#include "game/data/SaveData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace game {

// Why a save file was refused: what failed, and the byte offset in the file at
// which the reader found it.
struct SaveFileError {
    std::string what;
    size_t offset = 0;

    // One line, kind first: "SaveFileError: <what> at byte <offset>".
    std::string Text() const;
};

// Reads the save file's binary object graph (header record, the records of the
// graph, end record) into a SaveData.
//
// The file is outside input, so the reader trusts nothing in it: every length
// is held against the bytes that remain, objects nest only so deep, shared data
// may not expand past a small multiple of the file's size, and the only classes
// it recognises are the game's three records, the dictionary and its pairs;
// anything else the file names is parsed as inert data and never acted upon.
// It accepts every record shape a writer may use for this graph: objects
// defined before or after their references, reused class records, negative
// ids, runs of nulls, shared strings and members in any order.
class SaveFileReader {
public:
    // A profile's file takes some 6 KB, a store of many slots a few times
    // that; a bigger file than this is refused unread. The limit is also
    // what bounds a hostile file's cost: a read holds a few tens of bytes of
    // memory per byte of file at most.
    static constexpr size_t kMaxFileSize = 1u << 20;

    // The record, or nothing with `error` (when given) saying why.
    static std::optional<SaveData> Read(std::span<const uint8_t> bytes,
                                        SaveFileError* error = nullptr);
};

// Replaces every ill-formed sequence of `text` by U+FFFD, as the format's own
// decoder does (one replacement per maximal ill-formed subpart).
std::string SanitizeUtf8(std::string_view text);

} // namespace game
