#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace game {

// Replaces `path` with `bytes` so that the file is, at every moment, either
// all of the old content or all of the new: the bytes go to a temporary file
// in the same folder, reach the disk, and the temporary then takes the file's
// name in one step. A failure leaves the old file as it was and says why in
// `error`.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error);

} // namespace game
