/*
 * Prints by length, since a string_view need not be null-terminated.
 */
#include "engine/services/DebugLog.h"

#include <cstdio>

namespace engine {

void StdErrLog::Write(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace engine
