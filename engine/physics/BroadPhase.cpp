#include "engine/physics/BroadPhase.h"

#include <algorithm>

namespace engine {

namespace {

bool Before(float a_min, uint32_t a_index, float b_min, uint32_t b_index) {
    return a_min < b_min || (a_min == b_min && a_index < b_index);
}

} // namespace

void BroadPhase::FindPairs(const std::vector<Aabb>& boxes, std::vector<Pair>& pairs) {
    pairs.clear();
    if (method_ == Method::AllPairs) {
        AllPairs(boxes, pairs);
    } else {
        SortAndSweep(boxes, pairs);
    }
}

void BroadPhase::AllPairs(const std::vector<Aabb>& boxes, std::vector<Pair>& pairs) const {
    const auto n = static_cast<uint32_t>(boxes.size());
    for (uint32_t i = 0; i < n; ++i) {
        for (uint32_t j = i + 1; j < n; ++j) {
            if (boxes[i].Overlaps(boxes[j])) {
                pairs.emplace_back(i, j);
            }
        }
    }
}

int BroadPhase::ChooseAxis(const std::vector<Aabb>& boxes) const {
    Vec3 sum(0.0f);
    Vec3 sum2(0.0f);
    for (const Aabb& b : boxes) {
        const Vec3 c = b.Center();
        sum += c;
        sum2 += c * c;
    }
    const float n = static_cast<float>(boxes.size());
    const Vec3 variance = sum2 / n - (sum / n) * (sum / n);
    int best = 0;
    for (int k = 1; k < 3; ++k) {
        if (variance[k] > variance[best]) {
            best = k;
        }
    }
    // Keep the current axis unless another is clearly better: switching throws
    // away the order that makes re-sorting cheap.
    return variance[best] > 1.5f * variance[axis_] ? best : axis_;
}

void BroadPhase::Sort() {
    // Insertion sort from the previous order is linear when little moved; give
    // up on it once it does more work than a full sort would.
    const size_t n = entries_.size();
    size_t budget = 8 * n + 64;
    for (size_t i = 1; i < n; ++i) {
        const Entry e = entries_[i];
        size_t j = i;
        while (j > 0 && Before(e.min, e.index, entries_[j - 1].min, entries_[j - 1].index)) {
            entries_[j] = entries_[j - 1];
            --j;
            if (--budget == 0) {
                entries_[j] = e;
                std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
                    return Before(a.min, a.index, b.min, b.index);
                });
                return;
            }
        }
        entries_[j] = e;
    }
}

void BroadPhase::SortAndSweep(const std::vector<Aabb>& boxes, std::vector<Pair>& pairs) {
    const auto n = static_cast<uint32_t>(boxes.size());
    if (n < 2) {
        order_.clear();
        return;
    }
    axis_ = ChooseAxis(boxes);
    const int axis = axis_;

    entries_.resize(n);
    if (order_.size() == n) {
        for (uint32_t k = 0; k < n; ++k) {
            const uint32_t i = order_[k];
            entries_[k] = Entry{boxes[i].min[axis], boxes[i].max[axis], i};
        }
    } else {
        for (uint32_t i = 0; i < n; ++i) {
            entries_[i] = Entry{boxes[i].min[axis], boxes[i].max[axis], i};
        }
    }
    Sort();
    order_.resize(n);
    for (uint32_t k = 0; k < n; ++k) {
        order_[k] = entries_[k].index;
    }

    const int a1 = (axis + 1) % 3;
    const int a2 = (axis + 2) % 3;
    for (uint32_t k = 0; k < n; ++k) {
        const Entry& e = entries_[k];
        const Aabb& box = boxes[e.index];
        for (uint32_t m = k + 1; m < n && entries_[m].min <= e.max; ++m) {
            const uint32_t j = entries_[m].index;
            const Aabb& other = boxes[j];
            if (box.min[a1] <= other.max[a1] && other.min[a1] <= box.max[a1] &&
                box.min[a2] <= other.max[a2] && other.min[a2] <= box.max[a2]) {
                pairs.emplace_back(std::min(e.index, j), std::max(e.index, j));
            }
        }
    }
}

} // namespace engine
