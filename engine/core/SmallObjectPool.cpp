#include "engine/core/SmallObjectPool.h"

#include <array>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kMaxPooled = 512;
constexpr std::size_t kClasses = kMaxPooled / kGranule;
constexpr std::size_t kChunkBytes = 64 * 1024;
// Chunks are carved out of blocks of one huge page each. A crowd's objects and
// components spread over some megabytes that the frame walks in full; in 4 KiB
// pages that is thousands of pages, more than the processor's address cache
// holds, and the misses came to half a frame at two thousand officers.
constexpr std::size_t kBlockBytes = 2 * 1024 * 1024;
static_assert(kBlockBytes % kChunkBytes == 0 && kChunkBytes % 64 == 0);

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBypass = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kBypass = true;
#else
constexpr bool kBypass = false;
#endif
#else
constexpr bool kBypass = false;
#endif

struct FreeNode {
    FreeNode* next;
};

struct Pools {
    std::array<FreeNode*, kClasses> free{};
    std::array<char*, kClasses> cursor{};
    std::array<char*, kClasses> end{};
};

// The next chunk, from the current block; every arena and size class shares
// the blocks, so a small scene still takes only one.
void* NewChunk() {
    static char* cursor = nullptr;
    static char* end = nullptr;
    if (cursor == end) {
        void* block = std::aligned_alloc(kBlockBytes, kBlockBytes);
        if (!block) {
            throw std::bad_alloc();
        }
#if defined(MADV_HUGEPAGE)
        // Advice only: where the system has no huge pages to give, the block is
        // ordinary memory and works the same.
        madvise(block, kBlockBytes, MADV_HUGEPAGE);
#endif
        cursor = static_cast<char*>(block);
        end = cursor + kBlockBytes;
    }
    void* chunk = cursor;
    cursor += kChunkBytes;
    return chunk;
}

Pools& GetPools(SmallObjectPool::Arena arena) {
    // Never destroyed: components of objects that outlive static destruction
    // (a world held in a static) must still be able to give their memory back.
    static auto* pools =
        new std::array<Pools, static_cast<std::size_t>(SmallObjectPool::Arena::kCount)>();
    return (*pools)[static_cast<std::size_t>(arena)];
}

} // namespace

void* SmallObjectPool::Allocate(std::size_t size, Arena arena) {
    if (kBypass || size == 0 || size > kMaxPooled) {
        return ::operator new(size);
    }
    const std::size_t cls = (size - 1) / kGranule;
    const std::size_t bytes = (cls + 1) * kGranule;
    Pools& p = GetPools(arena);
    if (FreeNode* node = p.free[cls]) {
        p.free[cls] = node->next;
        return node;
    }
    if (p.cursor[cls] == nullptr || p.cursor[cls] + bytes > p.end[cls]) {
        // Chunks start on a cache line (they start on a page): a block whose
        // size is a whole number of lines (a game object) then starts on a
        // line, with its hot head in one.
        void* chunk = NewChunk();
        p.cursor[cls] = static_cast<char*>(chunk);
        p.end[cls] = p.cursor[cls] + kChunkBytes;
    }
    void* out = p.cursor[cls];
    p.cursor[cls] += bytes;
    return out;
}

void SmallObjectPool::Deallocate(void* ptr, std::size_t size, Arena arena) noexcept {
    if (!ptr) {
        return;
    }
    if (kBypass || size == 0 || size > kMaxPooled) {
        ::operator delete(ptr);
        return;
    }
    const std::size_t cls = (size - 1) / kGranule;
    Pools& p = GetPools(arena);
    auto* node = static_cast<FreeNode*>(ptr);
    node->next = p.free[cls];
    p.free[cls] = node;
}

} // namespace engine
