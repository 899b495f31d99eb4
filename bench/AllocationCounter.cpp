/*
 * Replaces the global operator new and delete with versions over malloc and free that keep three
 * running totals. The counters are relaxed atomics: no update is lost between threads, but the
 * three are not read as one consistent snapshot.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {
std::atomic<uint64_t> g_allocations{0};
std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};

// Counts the block's usable size, not the size asked for, because Release can ask malloc for the
// same figure again and so subtract exactly what was added.
void Held(void* p) {
    const size_t live =
        g_live.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    size_t peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this thread's figure is stored or
    // another's is at least as high.
    while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

void Release(void* p) {
    if (p) {
        g_live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
        std::free(p);
    }
}
} // namespace

namespace bench {
uint64_t AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}
size_t LiveBytes() {
    return g_live.load(std::memory_order_relaxed);
}
size_t PeakBytes() {
    return g_peak.load(std::memory_order_relaxed);
}
void ResetPeakBytes() {
    g_peak.store(LiveBytes(), std::memory_order_relaxed);
}
} // namespace bench

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like running out of memory, so an empty request
    // takes one byte.
    if (void* p = std::malloc(size ? size : 1)) {
        Held(p);
        return p;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
