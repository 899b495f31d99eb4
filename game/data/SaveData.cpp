/*
 * Compares two saves in depth: an absent slot map differs from an empty one, and maps match only
 * when equal keys and profiles stand in the same order.
 */
#include "game/data/SaveData.h"

namespace game {

bool operator==(const SaveData& a, const SaveData& b) {
    if (a.last_save != b.last_save || a.saved_games.has_value() != b.saved_games.has_value()) {
        return false;
    }
    if (!a.saved_games) {
        return true;
    }
    if (a.saved_games->size() != b.saved_games->size()) {
        return false;
    }
    // Equal sizes, checked above, keep ib valid through the loop.
    auto ib = b.saved_games->begin();
    for (const auto& e : *a.saved_games) {
        const auto& pa = e.value;
        const auto& pb = ib->value;
        if (e.key != ib->key || static_cast<bool>(pa) != static_cast<bool>(pb) ||
            (pa && !(*pa == *pb))) {
            return false;
        }
        ++ib;
    }
    return true;
}

} // namespace game
