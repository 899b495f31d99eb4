#include "engine/animation/PoseFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace {

using engine::PoseFunction;

// Poses small enough to sit inside and too big to, each keeping a count of its
// own calls and holding a share of `owner`, so copies, moves and ends show.
struct Rig {
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    float last = 0.0f;

    PoseFunction Small() {
        return [this, keep = owner, calls = 0](float t, float n) mutable {
            last = t + n + static_cast<float>(++calls);
        };
    }
    PoseFunction Big() {
        std::array<float, 32> weights{};
        weights[31] = 100.0f;
        return [this, keep = owner, weights, calls = 0](float t, float n) mutable {
            last = t + n + static_cast<float>(++calls) + weights[31];
        };
    }
};

TEST(PoseFunction, CopiesKeepTheirOwnStateAndEveryCaptureIsReleasedOnce) {
    for (const bool big : {false, true}) {
        Rig rig;
        {
            PoseFunction pose = big ? rig.Big() : rig.Small();
            const float base = big ? 100.0f : 0.0f;
            ASSERT_TRUE(pose);
            pose(1.0f, 0.5f);
            EXPECT_FLOAT_EQ(rig.last, base + 2.5f);
            PoseFunction copy = pose; // carries the call count so far
            copy(0.0f, 0.0f);
            EXPECT_FLOAT_EQ(rig.last, base + 2.0f) << big;
            pose(0.0f, 0.0f);
            EXPECT_FLOAT_EQ(rig.last, base + 2.0f) << big;
            EXPECT_EQ(rig.owner.use_count(), 3);

            PoseFunction moved = std::move(pose);
            EXPECT_FALSE(pose); // NOLINT: a moved-from pose is empty
            moved(0.0f, 0.0f);
            EXPECT_FLOAT_EQ(rig.last, base + 3.0f) << big;
            copy = moved; // the old target ends, the new is a copy
            moved = PoseFunction();
            EXPECT_EQ(rig.owner.use_count(), 2);
            PoseFunction& same = copy;
            copy = std::move(same); // into itself: still the same pose
            copy(0.0f, 0.0f);
            EXPECT_FLOAT_EQ(rig.last, base + 4.0f) << big;
        }
        EXPECT_EQ(rig.owner.use_count(), 1) << big;
    }
}

TEST(PoseFunction, EmptyCallablesMakeAnEmptyPose) {
    void (*none)(float, float) = nullptr;
    EXPECT_FALSE(PoseFunction(none));
    EXPECT_FALSE(PoseFunction(std::function<void(float, float)>()));
    EXPECT_FALSE(PoseFunction(nullptr));
    EXPECT_FALSE(PoseFunction());
    static float seen = 0.0f;
    PoseFunction plain = +[](float t, float) { seen = t; };
    ASSERT_TRUE(plain);
    plain(3.0f, 0.0f);
    EXPECT_FLOAT_EQ(seen, 3.0f);
    PoseFunction wrapped = std::function<void(float, float)>([](float, float n) { seen = n; });
    ASSERT_TRUE(wrapped);
    wrapped(0.0f, 0.25f);
    EXPECT_FLOAT_EQ(seen, 0.25f);
}

} // namespace
