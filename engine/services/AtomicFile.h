#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Replaces `path` with `bytes` so that the file is, at every moment, either
// all of the old content or all of the new: the bytes go to a temporary file
// of this writer's own in the same folder ("<name>.tmp.<process>.<n>", so two
// writers never share one), reach the disk, and the temporary then takes the
// file's name in one step. A failure leaves the old file as it was and says
// why in `error`; `error_number` (when given) gets the system's code for it.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         std::string* error, int* error_number = nullptr);

// Removes the temporaries that writers of `path` killed mid-write left
// behind. Only for one who holds the folder's lock: a live writer's
// temporary would go too.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// Appends `bytes` (whole lines) to `path` whole or not at all: a write that
// fails part way is cut back off, and a line an earlier crash left half
// written is cut off before the new ones go on, so every line in the file is
// one that was written whole.
bool AppendLinesWhole(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error);

} // namespace engine
