/*
 * Checks the broad phase's pair lists by running the same boxes through a BroadPhase set to test
 * all pairs and taking that slower answer as the truth. The order of the pairs and which index
 * comes first are not compared, so lists pass through Sorted first. Scenes are random but seeded,
 * so a failure repeats. Filters are checked the same way, with the truth thinned by hand, and the
 * last test covers lists too short to hold a pair.
 */
#include "engine/physics/BroadPhase.h"

#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Aabb;
using engine::BroadPhase;
using engine::Vec3;

// Each pair once, whichever way round it came.
std::vector<BroadPhase::Pair> Sorted(std::vector<BroadPhase::Pair> p) {
    // The references write the swap back into p. Duplicates are kept: a pair reported as both (1,
    // 4) and (4, 1) ends as two equal entries, so reporting it twice fails the comparison.
    for (auto& [a, b] : p) {
        if (b < a) {
            std::swap(a, b);
        }
    }
    std::sort(p.begin(), p.end());
    return p;
}

TEST(BroadPhase, GridFindsExactlyThePairsThatTestingAllPairsFinds) {
    engine::SeededRandom random(7);
    BroadPhase grid;
    BroadPhase all;
    all.SetMethod(BroadPhase::Method::AllPairs);
    std::vector<Aabb> boxes;
    for (int i = 0; i < 400; ++i) {
        const Vec3 c(random.Range(-10.0f, 10.0f), random.Range(0.0f, 2.0f),
                     random.Range(0.0f, 100.0f));
        const Vec3 h(random.Range(0.1f, 1.0f), random.Range(0.1f, 1.0f), random.Range(0.1f, 1.0f));
        boxes.push_back(Aabb::FromCenterHalf(c, h));
    }
    // Identical boxes and boxes that only touch count too, and a ground and a
    // wall far larger than the rest.
    boxes.push_back(boxes[0]);
    boxes.push_back(Aabb{boxes[1].max, boxes[1].max + Vec3(1.0f)});
    boxes.push_back(Aabb{Vec3(-20.0f, -1.0f, -10.0f), Vec3(20.0f, 0.5f, 110.0f)});
    boxes.push_back(Aabb{Vec3(-0.1f, 0.0f, 0.0f), Vec3(0.1f, 3.0f, 60.0f)});

    std::vector<BroadPhase::Pair> expected;
    std::vector<BroadPhase::Pair> found;
    // Rounds of small moves, then a turn of the whole crowd that changes the
    // axes the grid lies across, then a thinning out.
    for (int round = 0; round < 12; ++round) {
        // Both objects live through all the rounds, so anything they keep between calls has to
        // cope with boxes that have moved, been renumbered or gone.
        all.FindPairs(boxes, expected);
        grid.FindPairs(boxes, found);
        // Keeps the comparison from passing on two nearly empty lists.
        ASSERT_GT(expected.size(), 50u);
        ASSERT_EQ(Sorted(found), Sorted(expected)) << "round " << round;
        for (Aabb& b : boxes) {
            const Vec3 d(random.Range(-0.3f, 0.3f), 0.0f, random.Range(-0.3f, 0.3f));
            // Round 6 maps a centre (x, z) to (0.1x + 0.9z, 0.1z): one at (2, 50) lands at (45.2,
            // 5). The crowd, up to 100 long in z and 20 wide in x, becomes long in x instead.
            b = b.Translated(
                round == 6 ? Vec3(b.Center().z - b.Center().x, 0.0f, -b.Center().z) * 0.9f : d);
        }
        if (round == 9) {
            // Reversing puts the last four special boxes first, so cutting the 404 boxes to 300
            // keeps the ground and the wall and drops what were boxes 0 to 103. Every box that
            // stays gets a new index as well.
            std::reverse(boxes.begin(), boxes.end());
            boxes.resize(300);
        }
    }
}

TEST(BroadPhase, FiltersDropThePairsTheyRuleOutAndNoOthers) {
    // Four layers: the first meets all, the second not itself, the third not
    // the fourth; a big ground on the first and a big wall on the second.
    const uint32_t meets[4] = {0xF, 0xF & ~0x2u, 0xF & ~0x8u, 0xF & ~0x4u};
    engine::SeededRandom random(11);
    std::vector<Aabb> boxes;
    std::vector<BroadPhase::Filter> filters;
    // Boxes and filters grow together, because an index in a pair is used to look up both.
    auto add = [&](const Aabb& box, int layer) {
        boxes.push_back(box);
        filters.push_back(BroadPhase::Filter{1u << layer, meets[layer]});
    };
    for (int i = 0; i < 600; ++i) {
        const Vec3 c(random.Range(-5.0f, 5.0f), random.Range(0.0f, 2.0f),
                     random.Range(0.0f, 60.0f));
        add(Aabb::FromCenterHalf(c, Vec3(random.Range(0.2f, 0.8f))), random.Range(0, 4));
    }
    add(Aabb{Vec3(-20.0f, -1.0f, -10.0f), Vec3(20.0f, 0.5f, 70.0f)}, 0);
    add(Aabb{Vec3(-0.1f, 0.0f, 0.0f), Vec3(0.1f, 3.0f, 40.0f)}, 1);
    add(Aabb{Vec3(-0.1f, 0.0f, 10.0f), Vec3(0.1f, 3.0f, 50.0f)}, 1);

    BroadPhase all;
    all.SetMethod(BroadPhase::Method::AllPairs);
    std::vector<BroadPhase::Pair> expected;
    all.FindPairs(boxes, expected);
    const size_t unfiltered = expected.size();
    // Both sides must accept. Layers 2 and 3 give 0x7 & 0x8 = 0, so the pair goes; layer 1 with
    // itself gives 0xD & 0x2 = 0 and goes too.
    std::erase_if(expected, [&](const BroadPhase::Pair& p) {
        const BroadPhase::Filter& a = filters[p.first];
        const BroadPhase::Filter& b = filters[p.second];
        return !(a.meets & b.layer) || !(b.meets & a.layer);
    });
    // The filters must remove something, and enough must remain for the comparison to mean
    // anything.
    ASSERT_LT(expected.size(), unfiltered);
    ASSERT_GT(expected.size(), 200u);
    for (const BroadPhase::Method method :
         {BroadPhase::Method::AllPairs, BroadPhase::Method::UniformGrid}) {
        BroadPhase phase;
        phase.SetMethod(method);
        std::vector<BroadPhase::Pair> found;
        phase.FindPairs(boxes, filters, found);
        EXPECT_EQ(Sorted(found), Sorted(expected)) << static_cast<int>(method);
        // All on one layer that does not meet itself: nothing at all.
        const std::vector<BroadPhase::Filter> loners(boxes.size(), BroadPhase::Filter{2u, ~2u});
        // The list still holds the pairs of the call before, so an empty result also shows that
        // old entries are cleared.
        phase.FindPairs(boxes, loners, found);
        EXPECT_TRUE(found.empty()) << static_cast<int>(method);
    }
}

TEST(BroadPhase, GridAgreesWithAllPairsOnAwkwardScenes) {
    struct Scene {
        const char* name;
        std::vector<Aabb> boxes;
    };
    engine::SeededRandom random(11);
    auto scatter = [&](int count, float extent, float size) {
        std::vector<Aabb> out;
        for (int i = 0; i < count; ++i) {
            const Vec3 c(random.Range(-extent, extent), random.Range(-extent, extent),
                         random.Range(-extent, extent));
            out.push_back(Aabb::FromCenterHalf(c, Vec3(size * random.Range(0.2f, 1.0f))));
        }
        return out;
    };
    std::vector<Aabb> pile(50, Aabb{Vec3(1.0f), Vec3(2.0f)});
    std::vector<Aabb> sizes = scatter(200, 10.0f, 0.5f);
    // The first of these has half size 0, a single point at the origin; the others are nested
    // cubes up to 18 wide.
    for (int i = 0; i < 10; ++i) {
        sizes.push_back(Aabb::FromCenterHalf(Vec3(0.0f), Vec3(static_cast<float>(i))));
    }
    // Around 3e38 adding 1 does not change a float, so those boxes have no width in x or z, and
    // the distance between them, 6e38, overflows to infinity.
    const Scene scenes[] = {
        {"far apart in a huge world", scatter(60, 5000.0f, 1.0f)},
        {"at the ends of the number line",
         {Aabb::FromCenterHalf(Vec3(-3e38f, 0.0f, 3e38f), Vec3(1.0f)),
          Aabb::FromCenterHalf(Vec3(3e38f, 0.0f, -3e38f), Vec3(1.0f)),
          Aabb::FromCenterHalf(Vec3(0.0f), Vec3(1.0f)),
          Aabb::FromCenterHalf(Vec3(0.5f), Vec3(1.0f))}},
        {"all in one spot", pile},
        {"only big ones", scatter(30, 5.0f, 20.0f)},
        {"a flat plane of boxes",
         [&] {
             std::vector<Aabb> flat = scatter(300, 15.0f, 0.6f);
             for (Aabb& b : flat) {
                 // Zero thickness at height 0: the boxes still overlap in y because touching
                 // counts.
                 b = Aabb{Vec3(b.min.x, 0.0f, b.min.z), Vec3(b.max.x, 0.0f, b.max.z)};
             }
             return flat;
         }()},
        {"every size from tiny to huge", sizes},
        // Far more big boxes than insertion would sort cheaply, backwards.
        {"a long row of big ones listed backwards",
         [&] {
             std::vector<Aabb> row = scatter(200, 10.0f, 0.5f);
             for (int i = 60; i > 0; --i) {
                 // Starts run from 90 down to -87 in steps of 3 with a length of 8, so each long
                 // box overlaps the next two in the row (6 < 8) but not the third (9 > 8).
                 const float z = 3.0f * static_cast<float>(i) - 90.0f;
                 row.push_back(Aabb{Vec3(-1.0f, -1.0f, z), Vec3(1.0f, 1.0f, z + 8.0f)});
             }
             return row;
         }()},
    };
    for (const Scene& scene : scenes) {
        BroadPhase grid;
        BroadPhase all;
        all.SetMethod(BroadPhase::Method::AllPairs);
        std::vector<BroadPhase::Pair> expected;
        std::vector<BroadPhase::Pair> found;
        all.FindPairs(scene.boxes, expected);
        grid.FindPairs(scene.boxes, found);
        EXPECT_EQ(Sorted(found), Sorted(expected)) << scene.name;
    }
}

TEST(BroadPhase, FewerThanTwoBoxesHaveNoPairs) {
    BroadPhase grid;
    // The made-up entry has to be gone after the first call, even though there are no boxes to
    // look at.
    std::vector<BroadPhase::Pair> pairs{{0, 1}};
    grid.FindPairs({}, pairs);
    EXPECT_TRUE(pairs.empty());
    grid.FindPairs({Aabb{Vec3(0.0f), Vec3(1.0f)}}, pairs);
    EXPECT_TRUE(pairs.empty());
}

} // namespace
