#pragma once

#include "engine/physics/Aabb.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Finds the pairs of boxes that overlap, so the exact tests run only where
// something can touch. Sort-and-sweep along the axis where the boxes spread the
// most; the order of the previous step is kept, so a scene that moves a little
// each step re-sorts in about linear time. All-pairs is kept as the reference
// the sweep is measured and checked against.
class BroadPhase {
public:
    enum class Method { SortAndSweep, AllPairs };
    using Pair = std::pair<uint32_t, uint32_t>; // indices into the boxes, first < second

    void SetMethod(Method m) { method_ = m; }
    Method method() const { return method_; }

    // Replaces `pairs` with every overlapping pair. The order of the pairs is not
    // meaningful; callers sort what they keep.
    void FindPairs(const std::vector<Aabb>& boxes, std::vector<Pair>& pairs);

private:
    struct Entry {
        float min;
        float max;
        uint32_t index;
    };

    void AllPairs(const std::vector<Aabb>& boxes, std::vector<Pair>& pairs) const;
    void SortAndSweep(const std::vector<Aabb>& boxes, std::vector<Pair>& pairs);
    int ChooseAxis(const std::vector<Aabb>& boxes) const;
    void Sort();

    Method method_ = Method::SortAndSweep;
    int axis_ = 0;
    std::vector<Entry> entries_;  // sorted along axis_, reused between calls
    std::vector<uint32_t> order_; // the sorted indices of the previous call
};

} // namespace engine
