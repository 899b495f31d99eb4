#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Copies `from` into `to`, growing `to` by doubling: assign() alone grows to
// the exact size, so a count that creeps up (a busy scene's shapes, the
// interface's triangles) would take the heap again at every new high.
template <typename T> void KeepCopy(std::vector<T>& to, const std::vector<T>& from) {
    if (from.size() > to.capacity()) {
        to.reserve(std::max(from.size(), 2 * to.capacity()));
    }
    to.assign(from.begin(), from.end());
}

} // namespace engine
