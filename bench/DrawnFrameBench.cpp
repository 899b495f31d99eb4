#include "AllocationCounter.h"
#include "InstantAtlas.h"

#include "content/ContentRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/InterfaceBatcher.h"
#include "engine/render/WorldDrawList.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The game's own share of a drawn frame of the first introductory level, as a
// player starting the game sees it: the frame's hooks, then gathering the world
// into batches and laying the HUD out into quads, which the graphics backend
// waits on. Counts the heap allocations per frame and the share of frames that
// make none (officers and loot spawning do allocate; a steady frame must not).
void BM_DrawnIntroFrame(benchmark::State& state) {
    engine::ScopedTestServices services;
    engine::World world;
    content::RegisterAll(world);
    auto* ui = world.GetSystem<engine::UISystem>();
    if (!ui) {
        ui = &world.AddSystem<engine::UISystem>(world);
    }
    world.input().SetScreenSize(540, 960);
    world.LoadScene("Start");
    // Into the level and past its first seconds, shaders and glyphs aside.
    for (int i = 0; i < 120; ++i) {
        world.Step(kFrame);
    }
    engine::WorldDrawList list;
    std::vector<engine::UIDrawItem> items;
    bench::InstantAtlas atlas;
    engine::InterfaceBatcher batcher;
    const auto draw = [&] {
        list.Collect(world, {540.0f, 960.0f});
        ui->CollectDrawList(items);
        batcher.Build(items, atlas);
        benchmark::DoNotOptimize(batcher.vertices().data());
    };
    draw();
    uint64_t frames = 0, quiet = 0, total = 0;
    for (auto _ : state) {
        const uint64_t before = bench::AllocationCount();
        world.Step(kFrame);
        draw();
        const uint64_t made = bench::AllocationCount() - before;
        total += made;
        quiet += made == 0 ? 1 : 0;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(total) / static_cast<double>(frames);
    state.counters["frames_without_allocs"] =
        static_cast<double>(quiet) / static_cast<double>(frames);
    state.counters["layouts_made"] = static_cast<double>(batcher.layoutsMade());
}
BENCHMARK(BM_DrawnIntroFrame);

} // namespace
