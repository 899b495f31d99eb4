#pragma once

#include "engine/physics/Aabb.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Finds the pairs of boxes that overlap, so the exact tests run only where
// something can touch. A uniform grid over the two axes along which the boxes
// spread the most: each box is filed once, in the cell of its low corner, with
// cells as wide as the widest box filed, so a box need only be tested against
// those in its own cell and the neighbouring ones. That keeps the cost about
// linear in the number of boxes. Boxes far wider than the typical one (the
// ground, long walls) stay out of the grid and are tested against everything.
// All-pairs is kept as the reference the grid is measured and checked against.
// Boxes may carry a collision filter; pairs it rules out are dropped in the same
// test as the overlap, so they cost no more than two boxes far apart.
class BroadPhase {
public:
    enum class Method { UniformGrid, AllPairs };
    using Pair = std::pair<uint32_t, uint32_t>; // indices into two boxes, in either order
    // A box's layer as a bit, and the layers it meets as bits: two boxes pair
    // only when each meets the other's layer.
    struct Filter {
        uint32_t layer = 1;
        uint32_t meets = ~0u;
    };

    void SetMethod(Method m) { method_ = m; }
    Method method() const { return method_; }

    // Replaces `pairs` with every overlapping pair, each once. The order of the
    // pairs is not meaningful; callers sort what they keep.
    void FindPairs(const std::vector<Aabb>& boxes, std::vector<Pair>& pairs);
    // The same, with one filter per box.
    void FindPairs(const std::vector<Aabb>& boxes, const std::vector<Filter>& filters,
                   std::vector<Pair>& pairs);

private:
    // A box in one grid cell.
    struct Entry {
        uint32_t cell;
        uint32_t box;
    };
    // A box's extent on the two grid axes (u, v) and on the third (w).
    struct Flat {
        float min_u, max_u, min_v, max_v, min_w, max_w;
    };
    // A box as its cell lists it: all a pair test needs, in order.
    struct Slot {
        Flat f;
        uint32_t box;
        Filter filter;
    };

    // Boxes of one layer side by side in one cell; its filter is the layer and
    // every layer that any of them meets.
    struct Run {
        uint32_t begin;
        uint32_t end;
        Filter filter;
        bool uniform; // every box in it has this very filter
    };

    static bool Meet(const Filter& a, const Filter& b) {
        return ((a.meets & b.layer) != 0) & ((b.meets & a.layer) != 0);
    }
    // Tests a against each box in [from, to), writing the pairs that overlap
    // (and, with kFilter, meet) at out[hits...]; returns the new count.
    template <bool kFilter>
    static size_t TestRange(const Slot& a, const Slot* from, const Slot* to, Pair* out,
                            size_t hits);
    void AllPairs(const std::vector<Aabb>& boxes, const std::vector<Filter>& filters,
                  std::vector<Pair>& pairs) const;
    void Grid(const std::vector<Aabb>& boxes, const std::vector<Filter>& filters,
              std::vector<Pair>& pairs);

    Method method_ = Method::UniformGrid;
    // Scratch kept between calls so a step allocates nothing.
    std::vector<Flat> flat_;
    std::vector<uint32_t> big_;
    std::vector<uint8_t> big_flags_;
    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
    std::vector<Pair> buffer_;
    std::vector<uint32_t> cell_start_;
    std::vector<uint32_t> cell_fill_;
    std::vector<float> sizes_;
    std::vector<std::pair<float, uint32_t>> by_v_; // big boxes by their low edge on v
    std::vector<Filter> all_meet_;
    std::vector<uint32_t> order_;
    std::vector<Run> runs_;
    std::vector<uint32_t> cell_runs_;
    std::vector<uint32_t> targets_;
    float inv_cell_ = 1.0f;
};

} // namespace engine
