/*
 * Three untimed steps run before the allocation counter is read, so what the world allocates while
 * settling stays out of the per-frame average.
 */
#include "SteadyFrames.h"

#include "AllocationCounter.h"

#include "engine/core/World.h"

#include <cstdint>

namespace bench {

void RunSteadyFrames(benchmark::State& state, engine::World& world, int items_per_frame) {
    constexpr float kFrame = 1.0f / 60.0f;
    for (int i = 0; i < 3; ++i) {
        world.Step(kFrame);
    }
    const uint64_t before = AllocationCount();
    uint64_t frames = 0;
    for (auto _ : state) {
        world.Step(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
    // Widened to 64 bits before multiplying; 100 frames of 50 items count as 5000.
    state.SetItemsProcessed(static_cast<int64_t>(frames) * items_per_frame);
}

} // namespace bench
