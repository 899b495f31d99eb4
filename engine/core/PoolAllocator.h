#pragma once

#include "engine/core/SmallObjectPool.h"

#include <cstddef>

namespace engine {

// A standard allocator over one arena of the small-object pool, for the
// engine's own small shared blocks (an object's lifetime record), so that they
// sit together rather than strewn through the heap. Main thread only, like the
// pool.
template <typename T, SmallObjectPool::Arena A> class PoolAllocator {
public:
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t), "PoolAllocator: over-aligned type");

    PoolAllocator() = default;
    template <typename U> struct rebind { using other = PoolAllocator<U, A>; };
    template <typename U> PoolAllocator(const PoolAllocator<U, A>&) noexcept {}

    T* allocate(std::size_t n) {
        return static_cast<T*>(SmallObjectPool::Allocate(n * sizeof(T), A));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        SmallObjectPool::Deallocate(p, n * sizeof(T), A);
    }

    template <typename U> bool operator==(const PoolAllocator<U, A>&) const noexcept {
        return true;
    }
};

} // namespace engine
