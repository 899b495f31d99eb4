#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// The hash of DataMap's lookup index. A map's keys may come from a save file,
// and the standard library's string hash has a fixed seed and steps that run
// backwards, so a file could fill a map with names that all hash alike and
// make each insertion walk all the earlier ones. Keys are hashed instead with
// SipHash-1-3 under a key drawn once per process, which a file cannot aim at.
struct KeyedHash {
    size_t operator()(const std::string& s) const { return Sip(s.data(), s.size()); }
    template <typename T> size_t operator()(const T& v) const {
        const auto raw = static_cast<uint64_t>(v);
        return Sip(&raw, sizeof raw);
    }

    static size_t Sip(const void* data, size_t size);
};

// The maps of the profile and the save file. They behave like the dictionary of
// the runtime that first wrote our save files, because the file and the game
// both see through to its internals:
//   - enumeration order is slot order, and a freed slot is reused by the next
//     insertion (last freed first), so the order the ability panel walks is the
//     order the player earned them in, exactly as stored;
//   - `version` counts modifications and `bucket_count` follows the prime
//     growth of the hash table; both are written to the file, so keeping them
//     makes a profile read and written back come out byte for byte the same.
template <typename K, typename V> class DataMap {
public:
    struct Slot {
        K key{};
        V value{};
        int32_t next_free = -1;
        bool used = false;
    };

    template <typename SlotT, typename VecT> class Iter {
    public:
        Iter(VecT* slots, size_t i) : slots_(slots), i_(i) { Skip(); }
        SlotT& operator*() const { return (*slots_)[i_]; }
        SlotT* operator->() const { return &(*slots_)[i_]; }
        Iter& operator++() {
            ++i_;
            Skip();
            return *this;
        }
        bool operator==(const Iter& o) const { return i_ == o.i_; }
        bool operator!=(const Iter& o) const { return i_ != o.i_; }

    private:
        void Skip() {
            while (i_ < slots_->size() && !(*slots_)[i_].used) {
                ++i_;
            }
        }
        VecT* slots_;
        size_t i_;
    };
    using iterator = Iter<Slot, std::vector<Slot>>;
    using const_iterator = Iter<const Slot, const std::vector<Slot>>;

    DataMap() = default;
    DataMap(const DataMap& o)
        : slots_(o.slots_), free_list_(o.free_list_), free_count_(o.free_count_),
          version_(o.version_), bucket_count_(o.bucket_count_) {}
    DataMap& operator=(const DataMap& o) {
        if (this != &o) {
            slots_ = o.slots_;
            free_list_ = o.free_list_;
            free_count_ = o.free_count_;
            version_ = o.version_;
            bucket_count_ = o.bucket_count_;
            index_.reset();
        }
        return *this;
    }
    DataMap(DataMap&&) noexcept = default;
    DataMap& operator=(DataMap&&) noexcept = default;

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

    size_t size() const { return slots_.size() - static_cast<size_t>(free_count_); }
    bool empty() const { return size() == 0; }
    int32_t version() const { return version_; }
    int32_t bucket_count() const { return bucket_count_; }

    V* Find(const K& key) {
        const int32_t i = IndexOf(key);
        return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)].value;
    }
    const V* Find(const K& key) const {
        const int32_t i = IndexOf(key);
        return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)].value;
    }
    bool Contains(const K& key) const { return IndexOf(key) >= 0; }

    // Inserts or overwrites, as the dictionary's indexer does.
    void Set(const K& key, V value) {
        const int32_t i = IndexOf(key);
        if (i >= 0) {
            slots_[static_cast<size_t>(i)].value = std::move(value);
            ++version_;
            return;
        }
        Insert(key, std::move(value));
    }

    // Inserts a new key; false (and no change) when the key is present.
    bool Add(K key, V value) {
        if (IndexOf(key) >= 0) {
            return false;
        }
        Insert(std::move(key), std::move(value));
        return true;
    }

    // Room for `n` slots, without touching the table size the file sees.
    void Reserve(size_t n) { slots_.reserve(n); }

    bool Remove(const K& key) {
        const int32_t i = IndexOf(key);
        if (i < 0) {
            return false;
        }
        Slot& s = slots_[static_cast<size_t>(i)];
        if (index_) {
            index_->erase(s.key);
        }
        s = Slot{};
        s.next_free = free_list_;
        free_list_ = i;
        ++free_count_;
        ++version_;
        return true;
    }

    void Clear() {
        slots_.clear();
        free_list_ = -1;
        free_count_ = 0;
        index_.reset();
        ++version_;
    }

    // The reader restores what the file says about a map: the table size it
    // was created with (before adding the entries, so growth follows the same
    // steps), then its modification count (after them).
    void PrepareBuckets(int32_t hash_size) {
        bucket_count_ = hash_size > 0 ? NextPrime(hash_size) : 0;
    }
    void RestoreVersion(int32_t version) { version_ = version; }

    // The table sizes the dictionary grows through (its own prime table).
    static int32_t NextPrime(int32_t min) {
        static constexpr int32_t kPrimes[] = {
            3,       7,       11,      17,      23,      29,      37,      47,      59,
            71,      89,      107,     131,     163,     197,     239,     293,     353,
            431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
            2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
            12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
            62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
            324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
            1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
        for (int32_t p : kPrimes) {
            if (p >= min) {
                return p;
            }
        }
        for (int64_t i = min | 1; i < std::numeric_limits<int32_t>::max(); i += 2) {
            if (IsPrime(i) && (i - 1) % 101 != 0) {
                return static_cast<int32_t>(i);
            }
        }
        return min;
    }

private:
    static bool IsPrime(int64_t n) {
        if ((n & 1) == 0) {
            return n == 2;
        }
        for (int64_t d = 3; d * d <= n; d += 2) {
            if (n % d == 0) {
                return false;
            }
        }
        return true;
    }

    void Insert(K key, V value) {
        int32_t i;
        if (free_count_ > 0) {
            i = free_list_;
            free_list_ = slots_[static_cast<size_t>(i)].next_free;
            --free_count_;
        } else {
            const auto count = static_cast<int32_t>(slots_.size());
            if (bucket_count_ == 0) {
                bucket_count_ = NextPrime(0);
            } else if (count == bucket_count_) {
                const int64_t doubled = 2 * static_cast<int64_t>(count);
                bucket_count_ =
                    doubled > 0x7FEFFFFD ? 0x7FEFFFFD : NextPrime(static_cast<int32_t>(doubled));
            }
            i = count;
            slots_.emplace_back();
        }
        Slot& s = slots_[static_cast<size_t>(i)];
        if (index_) {
            index_->emplace(key, i);
        }
        s.key = std::move(key);
        s.value = std::move(value);
        s.used = true;
        s.next_free = -1;
        ++version_;
    }

    int32_t IndexOf(const K& key) const {
        // Profiles hold a handful of entries: a scan beats hashing until a map
        // grows (a hostile save file may hold many).
        constexpr size_t kScanLimit = 16;
        if (slots_.size() <= kScanLimit) {
            for (size_t i = 0; i < slots_.size(); ++i) {
                if (slots_[i].used && slots_[i].key == key) {
                    return static_cast<int32_t>(i);
                }
            }
            return -1;
        }
        if (!index_) {
            index_ = std::make_unique<std::unordered_map<K, int32_t, KeyedHash>>();
            index_->reserve(slots_.size());
            for (size_t i = 0; i < slots_.size(); ++i) {
                if (slots_[i].used) {
                    index_->emplace(slots_[i].key, static_cast<int32_t>(i));
                }
            }
        }
        const auto it = index_->find(key);
        return it == index_->end() ? -1 : it->second;
    }

    std::vector<Slot> slots_;
    int32_t free_list_ = -1;
    int32_t free_count_ = 0;
    int32_t version_ = 0;
    int32_t bucket_count_ = 0;
    mutable std::unique_ptr<std::unordered_map<K, int32_t, KeyedHash>> index_;
};

} // namespace game
