#include "engine/core/SmallObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using engine::SmallObjectPool;

struct Block {
    unsigned char* p;
    std::size_t size;
    SmallObjectPool::Arena arena;
};

// Enough blocks of each size to run through several chunks and past the end of
// more than one of the large blocks chunks are carved from: every block must be
// its own memory, aligned for any object, and keep what was written to it.
TEST(SmallObjectPool, BlocksNeverOverlapAcrossChunksArenasAndReuse) {
    const std::size_t sizes[] = {8, 16, 24, 184, 512, 513};
    const SmallObjectPool::Arena arenas[] = {SmallObjectPool::Arena::kComponents,
                                             SmallObjectPool::Arena::kObjects,
                                             SmallObjectPool::Arena::kLifetimes};
    std::vector<Block> blocks;
    for (const auto arena : arenas) {
        for (const std::size_t size : sizes) {
            for (int i = 0; i < 3000; ++i) {
                auto* p = static_cast<unsigned char*>(SmallObjectPool::Allocate(size, arena));
                ASSERT_NE(p, nullptr);
                ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
                blocks.push_back({p, size, arena});
            }
        }
    }
    // Hand half back and take as many again: freed blocks are reused, and must
    // not be handed out twice.
    for (std::size_t k = 0; k < blocks.size(); k += 2) {
        SmallObjectPool::Deallocate(blocks[k].p, blocks[k].size, blocks[k].arena);
        blocks[k].p =
            static_cast<unsigned char*>(SmallObjectPool::Allocate(blocks[k].size, blocks[k].arena));
        ASSERT_NE(blocks[k].p, nullptr);
    }

    for (std::size_t k = 0; k < blocks.size(); ++k) {
        std::memset(blocks[k].p, static_cast<int>(k % 251), blocks[k].size);
    }
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const auto* p = blocks[k].p;
        const bool intact = std::all_of(p, p + blocks[k].size, [&](unsigned char c) {
            return c == static_cast<unsigned char>(k % 251);
        });
        ASSERT_TRUE(intact) << "block " << k << " of " << blocks[k].size
                            << " bytes was overwritten by another";
    }

    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> spans;
    for (const Block& b : blocks) {
        const auto at = reinterpret_cast<std::uintptr_t>(b.p);
        spans.emplace_back(at, at + b.size);
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t k = 1; k < spans.size(); ++k) {
        ASSERT_LE(spans[k - 1].second, spans[k].first) << "two blocks share memory";
    }

    for (const Block& b : blocks) {
        SmallObjectPool::Deallocate(b.p, b.size, b.arena);
    }
}

} // namespace
