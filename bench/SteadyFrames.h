#pragma once

#include <benchmark/benchmark.h>

namespace engine {
class World;
}

namespace bench {

// Times the world's frames once it has settled (first-frame hooks run, lists
// at their working size), and reports the heap allocations a frame makes and
// `items_per_frame` items a second.
void RunSteadyFrames(benchmark::State& state, engine::World& world, int items_per_frame);

} // namespace bench
