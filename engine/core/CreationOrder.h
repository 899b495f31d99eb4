#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Entries kept in the order they were added, for lists the frame walks in
// creation order but that lose members one by one. Each entry is added with a
// key larger than any before it (the world's creation count), so the keys stay
// sorted and finding an entry to remove is a binary search over them: nothing is
// read through the entries, which for a crowd of tens of thousands of objects
// would be a cache miss each. A removed entry leaves a hole (a null entry, or
// for plain pointers a stand-in given at construction) that walks skip; once
// holes are a noticeable share they are squeezed out by one pass that moves
// entries and keys without looking at what they point to.
template <typename E> class CreationOrder {
    struct NoHole {};

public:
    CreationOrder() = default;
    // A list of plain pointers may fill holes with a stand-in that a walk can
    // read like any entry, instead of testing each entry for null.
    explicit CreationOrder(E hole) requires std::is_pointer_v<E> : hole_(hole) {}

    void Add(E entry, uint64_t key) {
        entries_.push_back(std::move(entry));
        keys_.push_back(key);
    }

    // Takes out the entry added with `key`, leaving a hole; false when there is
    // none. The entry is destroyed here (for owning entries, what it owns).
    bool Remove(uint64_t key) {
        const auto it = std::lower_bound(keys_.begin(), keys_.end(), key);
        if (it == keys_.end() || *it != key) {
            return false;
        }
        E& slot = entries_[static_cast<size_t>(it - keys_.begin())];
        if (IsHole(slot)) {
            return false;
        }
        ++holes_;
        slot = Hole();
        return true;
    }

    // Squeezes the holes out when they are more than an eighth of the entries, so
    // walks stay dense and the cost stays a fraction of the removals it follows.
    void CompactIfSparse() {
        if (holes_ > 0 && holes_ * 8 >= entries_.size()) {
            Compact();
        }
    }

    void Compact() {
        size_t w = 0;
        for (size_t r = 0; r < entries_.size(); ++r) {
            if (!IsHole(entries_[r])) {
                if (w != r) {
                    entries_[w] = std::move(entries_[r]);
                    keys_[w] = keys_[r];
                }
                ++w;
            }
        }
        entries_.resize(w);
        keys_.resize(w);
        holes_ = 0;
    }

    void clear() {
        entries_.clear();
        keys_.clear();
        holes_ = 0;
    }

    // Slots, holes included, for walks by index that must not see entries added
    // while they run.
    size_t slots() const { return entries_.size(); }
    const E& operator[](size_t i) const { return entries_[i]; }
    // Entries present.
    size_t size() const { return entries_.size() - holes_; }
    bool empty() const { return size() == 0; }

    // A hole, as operator[] shows it.
    E Hole() const {
        if constexpr (std::is_pointer_v<E>) {
            return hole_;
        } else {
            return E{};
        }
    }
    bool IsHole(const E& e) const {
        if constexpr (std::is_pointer_v<E>) {
            return e == hole_ || !e;
        } else {
            return !e;
        }
    }

    // The entries present, in order.
    class const_iterator {
    public:
        using value_type = E;
        using reference = const E&;
        using difference_type = std::ptrdiff_t;
        const_iterator(const CreationOrder& list, const E* at, const E* end)
            : list_(&list), at_(at), end_(end) {
            Skip();
        }
        reference operator*() const { return *at_; }
        const E* operator->() const { return at_; }
        const_iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator==(const const_iterator& o) const { return at_ == o.at_; }

    private:
        void Skip() {
            while (at_ != end_ && list_->IsHole(*at_)) {
                ++at_;
            }
        }
        const CreationOrder* list_;
        const E* at_;
        const E* end_;
    };
    const_iterator begin() const {
        return const_iterator(*this, entries_.data(), entries_.data() + entries_.size());
    }
    const_iterator end() const {
        const E* e = entries_.data() + entries_.size();
        return const_iterator(*this, e, e);
    }

private:
    [[no_unique_address]] std::conditional_t<std::is_pointer_v<E>, E, NoHole> hole_{};
    std::vector<E> entries_;
    std::vector<uint64_t> keys_;
    size_t holes_ = 0;
};

} // namespace engine
