/*
 * Sorts small lists with SmallStableSort and with std::stable_sort and expects the same result.
 */
#include "engine/core/SmallStableSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

TEST(SmallStableSort, OrdersByKeyAndKeepsEqualKeysInTheirOrder) {
    using Item = std::pair<int, char>; // key, then where it came from
    const std::vector<std::vector<Item>> cases = {
        {},
        {{1, 'a'}},
        {{2, 'a'}, {1, 'b'}, {2, 'c'}, {0, 'd'}, {1, 'e'}, {2, 'f'}},
        {{5, 'a'}, {4, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}},
        {{7, 'a'}, {7, 'b'}, {7, 'c'}},
    };
    // Compares the number alone, so the letters show whether ties kept their order: the third list
    // must become 0d, 1b, 1e, 2a, 2c, 2f.
    const auto by_key = [](const Item& x, const Item& y) { return x.first < y.first; };
    for (const auto& input : cases) {
        std::vector<Item> ours = input;
        std::vector<Item> expected = input;
        engine::SmallStableSort(ours.begin(), ours.end(), by_key);
        std::stable_sort(expected.begin(), expected.end(), by_key);
        EXPECT_EQ(ours, expected);
    }
}

} // namespace
