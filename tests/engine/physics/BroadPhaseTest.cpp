#include "engine/physics/BroadPhase.h"

#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Aabb;
using engine::BroadPhase;
using engine::Vec3;

std::vector<BroadPhase::Pair> Sorted(std::vector<BroadPhase::Pair> p) {
    std::sort(p.begin(), p.end());
    return p;
}

TEST(BroadPhase, SweepFindsExactlyThePairsThatTestingAllPairsFinds) {
    engine::SeededRandom random(7);
    BroadPhase sweep;
    BroadPhase all;
    all.SetMethod(BroadPhase::Method::AllPairs);
    std::vector<Aabb> boxes;
    for (int i = 0; i < 400; ++i) {
        const Vec3 c(random.Range(-10.0f, 10.0f), random.Range(0.0f, 2.0f),
                     random.Range(0.0f, 100.0f));
        const Vec3 h(random.Range(0.1f, 1.0f), random.Range(0.1f, 1.0f), random.Range(0.1f, 1.0f));
        boxes.push_back(Aabb::FromCenterHalf(c, h));
    }
    // Identical boxes and boxes that only touch count too.
    boxes.push_back(boxes[0]);
    boxes.push_back(Aabb{boxes[1].max, boxes[1].max + Vec3(1.0f)});

    std::vector<BroadPhase::Pair> expected;
    std::vector<BroadPhase::Pair> found;
    // Several rounds of small moves, then a shuffle and a change of spread that
    // flips the sweep's axis: the reused order must never lose a pair.
    for (int round = 0; round < 12; ++round) {
        all.FindPairs(boxes, expected);
        sweep.FindPairs(boxes, found);
        ASSERT_GT(expected.size(), 50u);
        ASSERT_EQ(Sorted(found), Sorted(expected)) << "round " << round;
        for (Aabb& b : boxes) {
            const Vec3 d(random.Range(-0.3f, 0.3f), 0.0f, random.Range(-0.3f, 0.3f));
            b = b.Translated(
                round == 6 ? Vec3(b.Center().z - b.Center().x, 0.0f, -b.Center().z) * 0.9f : d);
        }
        if (round == 9) {
            std::reverse(boxes.begin(), boxes.end());
            boxes.resize(300);
        }
    }
}

TEST(BroadPhase, FewerThanTwoBoxesHaveNoPairs) {
    BroadPhase sweep;
    std::vector<BroadPhase::Pair> pairs{{0, 1}};
    sweep.FindPairs({}, pairs);
    EXPECT_TRUE(pairs.empty());
    sweep.FindPairs({Aabb{Vec3(0.0f), Vec3(1.0f)}}, pairs);
    EXPECT_TRUE(pairs.empty());
}

} // namespace
