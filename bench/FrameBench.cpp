/*
 * Sets the engine's frame over many behaviours beside a plain loop of virtual calls over as many
 * objects. Both do the same counter bump, so the two results can be compared only while their
 * Update bodies and counts stay equal.
 */
#include "SteadyFrames.h"

#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The same trivial per-frame work in both benchmarks: a counter bump through a
// virtual call, so the difference is what the engine's frame adds.
struct Work {
    virtual ~Work() = default;
    virtual void Update() = 0;
};

struct PlainWork final : Work {
    int counter = 0;
    // DoNotOptimize keeps the compiler from dropping a counter that nobody reads.
    void Update() override { benchmark::DoNotOptimize(++counter); }
};

struct BehaviourWork final : engine::Behaviour {
    int counter = 0;
    void Update() override { benchmark::DoNotOptimize(++counter); }
};

void BM_FrameHooks(benchmark::State& state) {
    engine::World world;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        world.CreateObject("b")->AddComponent<BehaviourWork>();
    }
    bench::RunSteadyFrames(state, world, n);
}
BENCHMARK(BM_FrameHooks)->Arg(10000);

void BM_BareVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Work>> items;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        // Each item is its own heap object reached through a pointer, so the loop pays for the
        // indirection too.
        items.push_back(std::make_unique<PlainWork>());
    }
    for (auto _ : state) {
        for (auto& w : items) {
            w->Update();
        }
    }
    // Scaling by n makes the reported rate one per Update, not one per pass over the list.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * n);
}
BENCHMARK(BM_BareVirtualLoop)->Arg(10000);

} // namespace
