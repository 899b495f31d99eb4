/*
 * Checks the shared nearest-target search on plain structs, so distances come straight from the
 * tables and no scene is needed. One test runs a table of lists through range, tie and refusal
 * cases; the other drops the common range and lets the keep callback decide from the distance it
 * is handed.
 */
#include "game/core/Nearest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::Nearest;

struct Member {
    int id;
    float distance;
    bool alive = true;
};

// The rule every target search shares, on members whose distance is given.
TEST(NearestTest, StrictlyWithinRangeEarliestOnTiesSkippingWhatKeepRefuses) {
    struct Case {
        const char* what;
        std::vector<Member> members;
        float range;
        int expected; // id, or -1 for none
    };
    const std::vector<Case> cases = {
        {"nothing to find", {}, 10.0f, -1},
        {"the nearest of several", {{1, 5.0f}, {2, 2.0f}, {3, 4.0f}}, 10.0f, 2},
        {"the earliest of equals", {{1, 3.0f}, {2, 3.0f}, {3, 3.0f}}, 10.0f, 1},
        {"exactly at the range is out of it", {{1, 10.0f}}, 10.0f, -1},
        {"just inside the range", {{1, 9.99f}}, 10.0f, 1},
        {"a refused member is passed over", {{1, 1.0f, false}, {2, 6.0f}}, 10.0f, 2},
        {"only refused members", {{1, 1.0f, false}}, 10.0f, -1},
    };
    for (const Case& c : cases) {
        std::vector<Member*> list;
        // The table is const, so the members are copied to get mutable pointers. The copy is
        // complete before its addresses are taken and does not grow afterwards, which keeps the
        // pointers valid.
        std::vector<Member> owned = c.members;
        for (Member& m : owned) {
            list.push_back(&m);
        }
        const Member* found = Nearest::By(
            list, c.range, [](const Member& m) { return m.distance; },
            [](const Member& m, float) { return m.alive; });
        EXPECT_EQ(found ? found->id : -1, c.expected) << c.what;
    }
}

TEST(NearestTest, KeepSeesTheDistanceForARangeOfTheMembersOwn) {
    // A member that only counts within its own reach (a donut's detect range).
    struct Lure {
        float distance;
        float reach;
    };
    // The first lure is nearer but refused, since 2.0 is not below its reach of 1.0. The second
    // passes with 5.0 < 8.0.
    std::vector<Lure> lures = {{2.0f, 1.0f}, {5.0f, 8.0f}};
    std::vector<Lure*> list = {&lures[0], &lures[1]};
    const Lure* found = Nearest::By(
        list, Nearest::kAnyRange, [](const Lure& l) { return l.distance; },
        [](const Lure& l, float d) { return d < l.reach; });
    EXPECT_EQ(found, &lures[1]);
}

} // namespace
