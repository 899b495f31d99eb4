#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// A box wider than this many typical ones stays out of the grid.
constexpr float kBigOverTypical = 3.0f;
// Cells per box the dense cell table may hold before the cells grow.
constexpr size_t kCellsPerBox = 4;

} // namespace

template <bool kFilter>
[[gnu::always_inline]] inline size_t BroadPhase::TestRange(const Slot& a, const Slot* from,
                                                           const Slot* to, Pair* out, size_t hits) {
    for (const Slot* b = from; b != to; ++b) {
        bool overlap = (a.f.min_u <= b->f.max_u) & (b->f.min_u <= a.f.max_u) &
                       (a.f.min_v <= b->f.max_v) & (b->f.min_v <= a.f.max_v) &
                       (a.f.min_w <= b->f.max_w) & (b->f.min_w <= a.f.max_w);
        if constexpr (kFilter) {
            overlap = overlap & Meet(a.filter, b->filter);
        }
        out[hits] = Pair{a.box, b->box};
        hits += overlap ? 1 : 0;
    }
    return hits;
}

void BroadPhase::FindPairs(const std::vector<Aabb>& boxes, std::vector<Pair>& pairs) {
    all_meet_.resize(boxes.size());
    FindPairs(boxes, all_meet_, pairs);
}

void BroadPhase::FindPairs(const std::vector<Aabb>& boxes, const std::vector<Filter>& filters,
                           std::vector<Pair>& pairs) {
    pairs.clear();
    assert(filters.size() == boxes.size() && "BroadPhase: one filter per box");
    if (filters.size() != boxes.size()) {
        // Nothing could say which pairs the missing filters allow.
        return;
    }
    if (method_ == Method::AllPairs) {
        AllPairs(boxes, filters, pairs);
    } else {
        Grid(boxes, filters, pairs);
    }
}

void BroadPhase::AllPairs(const std::vector<Aabb>& boxes, const std::vector<Filter>& filters,
                          std::vector<Pair>& pairs) const {
    const auto n = static_cast<uint32_t>(boxes.size());
    for (uint32_t i = 0; i < n; ++i) {
        for (uint32_t j = i + 1; j < n; ++j) {
            if (Meet(filters[i], filters[j]) && boxes[i].Overlaps(boxes[j])) {
                pairs.emplace_back(i, j);
            }
        }
    }
}

void BroadPhase::Grid(const std::vector<Aabb>& boxes, const std::vector<Filter>& filters,
                      std::vector<Pair>& pairs) {
    const auto n = static_cast<uint32_t>(boxes.size());
    if (n < 2) {
        return;
    }

    // The grid lies across the two axes along which the box centres spread the
    // most; the third is only tested.
    Vec3 lo(1e30f);
    Vec3 hi(-1e30f);
    for (const Aabb& b : boxes) {
        const Vec3 c = b.Center();
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const Vec3 spread = hi - lo;
    const int w = spread.x <= spread.y && spread.x <= spread.z ? 0 : (spread.y <= spread.z ? 1 : 2);
    flat_.resize(n);
    auto flatten = [&](auto pick) {
        for (uint32_t i = 0; i < n; ++i) {
            flat_[i] = pick(boxes[i]);
        }
    };
    switch (w) {
    case 0:
        flatten([](const Aabb& b) {
            return Flat{b.min.y, b.max.y, b.min.z, b.max.z, b.min.x, b.max.x};
        });
        break;
    case 1:
        flatten([](const Aabb& b) {
            return Flat{b.min.x, b.max.x, b.min.z, b.max.z, b.min.y, b.max.y};
        });
        break;
    default:
        flatten([](const Aabb& b) {
            return Flat{b.min.x, b.max.x, b.min.y, b.max.y, b.min.z, b.max.z};
        });
        break;
    }

    // Boxes much wider than the typical one stay out of the grid. A spread-out
    // sample of the sizes is enough to find the typical one.
    const uint32_t stride = std::max(1u, n / 256);
    sizes_.clear();
    for (uint32_t i = 0; i < n; i += stride) {
        sizes_.push_back(
            std::max(flat_[i].max_u - flat_[i].min_u, flat_[i].max_v - flat_[i].min_v));
    }
    const auto middle = sizes_.begin() + static_cast<std::ptrdiff_t>(sizes_.size() / 2);
    std::nth_element(sizes_.begin(), middle, sizes_.end());
    const float big_size = kBigOverTypical * std::max(*middle, 1e-3f);

    // Each box is filed once, under the cell of its low corner, and cells are
    // at least as wide as any box filed: two boxes that overlap then sit in the
    // same cell or in neighbouring ones.
    big_.clear();
    std::vector<uint8_t>& is_big = big_flags_;
    is_big.assign(n, 0);
    float cell = 1e-3f;
    float lo_u = 1e30f;
    float lo_v = 1e30f;
    float hi_u = -1e30f;
    float hi_v = -1e30f;
    for (uint32_t i = 0; i < n; ++i) {
        const Flat& f = flat_[i];
        const float size = std::max(f.max_u - f.min_u, f.max_v - f.min_v);
        if (size > big_size) {
            big_.push_back(i);
            is_big[i] = 1;
            continue;
        }
        cell = std::max(cell, size);
        lo_u = std::min(lo_u, f.min_u);
        lo_v = std::min(lo_v, f.min_v);
        hi_u = std::max(hi_u, f.min_u);
        hi_v = std::max(hi_v, f.min_v);
    }

    const size_t small = n - big_.size();
    size_t cols = 0;
    size_t rows = 0;
    if (small > 0) {
        // A sparse world gets coarser cells rather than a huge, empty table.
        const double span_u = static_cast<double>(hi_u) - lo_u;
        const double span_v = static_cast<double>(hi_v) - lo_v;
        for (;;) {
            const double c = std::floor(span_u / cell) + 1.0;
            const double r = std::floor(span_v / cell) + 1.0;
            if (c * r <= static_cast<double>(kCellsPerBox * small + 64)) {
                cols = static_cast<size_t>(c);
                rows = static_cast<size_t>(r);
                break;
            }
            cell *= 2.0f;
        }
        const float inv = 1.0f / cell;
        const size_t cells = cols * rows;
        inv_cell_ = inv;

        // Counting sort by cell, carrying each box's extent along so that the
        // walk over the cells reads memory in order. Filed in order of layer,
        // so that each cell lists its boxes grouped by layer and a group that
        // cannot meet another is passed over whole: a crowd on a layer that
        // does not meet itself costs no tests among its members.
        order_.clear();
        const Filter first = filters[0];
        bool one_layer = true;
        bool one_filter = true; // the usual case when no layers are in use
        for (const Filter& f : filters) {
            one_layer = one_layer && f.layer == first.layer;
            one_filter = one_filter && f.layer == first.layer && f.meets == first.meets;
        }
        if (!one_layer) {
            constexpr size_t kKeys = 33; // the lowest layer bit, or none
            size_t starts[kKeys + 1] = {};
            for (uint32_t i = 0; i < n; ++i) {
                ++starts[static_cast<size_t>(std::countr_zero(filters[i].layer)) + 1];
            }
            for (size_t k = 0; k < kKeys; ++k) {
                starts[k + 1] += starts[k];
            }
            order_.resize(n);
            for (uint32_t i = 0; i < n; ++i) {
                order_[starts[static_cast<size_t>(std::countr_zero(filters[i].layer))]++] = i;
            }
        }
        entries_.resize(small);
        size_t filed = 0;
        cell_start_.assign(cells + 1, 0);
        auto file = [&](uint32_t i) {
            if (!is_big[i]) {
                const size_t c =
                    std::min(static_cast<size_t>((flat_[i].min_u - lo_u) * inv), cols - 1);
                const size_t r =
                    std::min(static_cast<size_t>((flat_[i].min_v - lo_v) * inv), rows - 1);
                entries_[filed++] = Entry{static_cast<uint32_t>(r * cols + c), i};
                ++cell_start_[r * cols + c + 1];
            }
        };
        if (one_layer) {
            for (uint32_t i = 0; i < n; ++i) {
                file(i);
            }
        } else {
            for (const uint32_t i : order_) {
                file(i);
            }
        }
        for (size_t c = 0; c < cells; ++c) {
            cell_start_[c + 1] += cell_start_[c];
        }
        slots_.resize(entries_.size());
        cell_fill_.assign(cell_start_.begin(), cell_start_.end() - 1);
        for (const Entry& e : entries_) {
            slots_[cell_fill_[e.cell]++] = Slot{flat_[e.box], e.box, filters[e.box]};
        }
        // The groups: runs of one layer within a cell. With one filter for
        // all, every cell is one group that meets itself or nothing does.
        runs_.clear();
        cell_runs_.assign(one_filter ? 0 : cells + 1, 0);
        for (size_t c = 0; c < cells && !one_filter; ++c) {
            cell_runs_[c] = static_cast<uint32_t>(runs_.size());
            for (uint32_t p = cell_start_[c]; p < cell_start_[c + 1]; ++p) {
                const Filter& f = slots_[p].filter;
                if (p == cell_start_[c] || f.layer != slots_[p - 1].filter.layer) {
                    runs_.push_back(Run{p, p + 1, f, true});
                } else {
                    Run& run = runs_.back();
                    run.end = p + 1;
                    run.uniform = run.uniform && f.meets == run.filter.meets;
                    run.filter.meets |= f.meets;
                }
            }
        }
        if (!one_filter) {
            cell_runs_[cells] = static_cast<uint32_t>(runs_.size());
        }
        const bool all_meet = one_filter && Meet(first, first);

        // Each cell against itself and the four neighbours ahead of it, so
        // every pair is met once. Boxes there overlap or not about as often as
        // not: test without branching and keep the hits by advancing the write
        // position only for them. Two groups whose boxes all share one filter
        // meet or not as a whole, so their boxes need no test of their own.
        size_t hits = 0;
        for (size_t row = 0; row < rows && (all_meet || !one_filter); ++row) {
            for (size_t col = 0; col < cols; ++col) {
                const size_t c = row * cols + col;
                const uint32_t begin = cell_start_[c];
                const uint32_t end = cell_start_[c + 1];
                if (begin == end) {
                    continue;
                }
                // The neighbours ahead: right, and the three below; their
                // boxes and their groups.
                uint32_t neighbours[4][4];
                int count = 0;
                size_t others = 0;
                auto add = [&](size_t r, size_t k) {
                    const size_t d = r * cols + k;
                    if (cell_start_[d] != cell_start_[d + 1]) {
                        neighbours[count][0] = cell_start_[d];
                        neighbours[count][1] = cell_start_[d + 1];
                        if (!one_filter) {
                            neighbours[count][2] = cell_runs_[d];
                            neighbours[count][3] = cell_runs_[d + 1];
                        }
                        others += cell_start_[d + 1] - cell_start_[d];
                        ++count;
                    }
                };
                if (col + 1 < cols) {
                    add(row, col + 1);
                }
                if (row + 1 < rows) {
                    if (col > 0) {
                        add(row + 1, col - 1);
                    }
                    add(row + 1, col);
                    if (col + 1 < cols) {
                        add(row + 1, col + 1);
                    }
                }
                const size_t here = end - begin;
                const size_t most = here * (here + others);
                if (buffer_.size() < hits + most) {
                    buffer_.resize(2 * (hits + most));
                }
                Pair* out = buffer_.data();
                const Slot* slots = slots_.data();
                if (one_filter) {
                    for (uint32_t p = begin; p < end; ++p) {
                        const Slot& a = slots[p];
                        hits = TestRange<false>(a, slots + p + 1, slots + end, out, hits);
                        for (int k = 0; k < count; ++k) {
                            hits = TestRange<false>(a, slots + neighbours[k][0],
                                                    slots + neighbours[k][1], out, hits);
                        }
                    }
                    continue;
                }
                for (uint32_t r = cell_runs_[c]; r < cell_runs_[c + 1]; ++r) {
                    const Run& run = runs_[r];
                    // What this group's boxes are tested against: the later
                    // groups of its cell and the neighbours' groups it meets.
                    targets_.clear();
                    bool exact = run.uniform;
                    auto consider = [&](uint32_t t) {
                        if (Meet(run.filter, runs_[t].filter)) {
                            targets_.push_back(t);
                            exact = exact && runs_[t].uniform;
                        }
                    };
                    for (uint32_t t = r + 1; t < cell_runs_[c + 1]; ++t) {
                        consider(t);
                    }
                    for (int k = 0; k < count; ++k) {
                        for (uint32_t t = neighbours[k][2]; t < neighbours[k][3]; ++t) {
                            consider(t);
                        }
                    }
                    const bool among_themselves = Meet(run.filter, run.filter);
                    if (!among_themselves && targets_.empty()) {
                        continue;
                    }
                    for (uint32_t p = run.begin; p < run.end; ++p) {
                        const Slot& a = slots[p];
                        if (among_themselves) {
                            hits =
                                exact
                                    ? TestRange<false>(a, slots + p + 1, slots + run.end, out, hits)
                                    : TestRange<true>(a, slots + p + 1, slots + run.end, out, hits);
                        }
                        for (const uint32_t t : targets_) {
                            const Slot* from = slots + runs_[t].begin;
                            const Slot* to = slots + runs_[t].end;
                            hits = exact ? TestRange<false>(a, from, to, out, hits)
                                         : TestRange<true>(a, from, to, out, hits);
                        }
                    }
                }
            }
        }
        pairs.assign(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(hits));
    }

    if (big_.empty()) {
        return;
    }
    // A big box meets only the small boxes filed in the cells it spans, and
    // those just before it by a cell's width, as no small box is wider; cars
    // and walls are then no dearer than the few boxes around them.
    auto index_of = [](float x, float lo, float inv, size_t count) {
        const float f = (x - lo) * inv;
        if (!(f > 0.0f)) {
            return size_t{0};
        }
        return f >= static_cast<float>(count - 1) ? count - 1 : static_cast<size_t>(f);
    };
    for (const uint32_t b : big_) {
        const Flat& a = flat_[b];
        const Filter& fa = filters[b];
        if (small == 0) {
            break;
        }
        if (!std::isfinite(a.min_u + a.max_u + a.min_v + a.max_v)) {
            // Nothing to place it by: test it the long way.
            for (uint32_t i = 0; i < n; ++i) {
                if (!is_big[i] && Meet(fa, filters[i]) && boxes[b].Overlaps(boxes[i])) {
                    pairs.emplace_back(b, i);
                }
            }
            continue;
        }
        // Two cells back rather than one, so rounding in a box's width never
        // hides it.
        const size_t c0 = index_of(a.min_u - 2.0f * cell, lo_u, inv_cell_, cols);
        const size_t c1 = index_of(a.max_u, lo_u, inv_cell_, cols);
        const size_t r0 = index_of(a.min_v - 2.0f * cell, lo_v, inv_cell_, rows);
        const size_t r1 = index_of(a.max_v, lo_v, inv_cell_, rows);
        for (size_t r = r0; r <= r1; ++r) {
            const uint32_t from = cell_start_[r * cols + c0];
            const uint32_t to = cell_start_[r * cols + c1 + 1];
            for (uint32_t q = from; q < to; ++q) {
                const Slot& o = slots_[q];
                if (a.min_u <= o.f.max_u && o.f.min_u <= a.max_u && a.min_v <= o.f.max_v &&
                    o.f.min_v <= a.max_v && a.min_w <= o.f.max_w && o.f.min_w <= a.max_w &&
                    Meet(fa, o.filter)) {
                    pairs.emplace_back(b, o.box);
                }
            }
        }
    }
    // Big boxes among themselves: swept along v in order of their low edge, so
    // a row of cars meets only its neighbours. Each pair keeps the lower index
    // first.
    // Volumes are listed in the order they were made, and a row of cars made
    // along the course stays nearly in order of its low edges: sorting by
    // insertion is then all but free. A list far out of order is handed to the
    // general sort before insertion costs more than it would.
    by_v_.clear();
    for (const uint32_t i : big_) {
        const float v = flat_[i].min_v;
        by_v_.emplace_back(std::isnan(v) ? -std::numeric_limits<float>::infinity() : v, i);
    }
    const size_t budget = 8 * by_v_.size() + 64;
    size_t moves = 0;
    for (size_t k = 1; k < by_v_.size() && moves <= budget; ++k) {
        const std::pair<float, uint32_t> item = by_v_[k];
        size_t at = k;
        for (; at > 0 && item < by_v_[at - 1] && moves <= budget; --at, ++moves) {
            by_v_[at] = by_v_[at - 1];
        }
        by_v_[at] = item;
    }
    if (moves > budget) {
        std::sort(by_v_.begin(), by_v_.end());
    }
    for (size_t k = 0; k < by_v_.size(); ++k) {
        const uint32_t x = by_v_[k].second;
        const Aabb& box = boxes[x];
        const float reach = flat_[x].max_v;
        const bool sweepable = !std::isnan(flat_[x].min_v) && !std::isnan(reach);
        for (size_t l = k + 1; l < by_v_.size(); ++l) {
            const uint32_t y = by_v_[l].second;
            if (sweepable && !std::isnan(flat_[y].min_v) && flat_[y].min_v > reach) {
                break;
            }
            if (Meet(filters[x], filters[y]) && box.Overlaps(boxes[y])) {
                pairs.emplace_back(std::min(x, y), std::max(x, y));
            }
        }
    }
}

} // namespace engine
