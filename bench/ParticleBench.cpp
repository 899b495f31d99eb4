#include "AllocationCounter.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/WorldDrawList.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using engine::Vec3;

// A busy street's effects in their steady state: trails that emit every frame
// (dust behind runners, smoke behind cars) each with its shadowed figure,
// aged, moved and gathered into the frame's instances. Once the pools and the
// draw list have grown to their working size, a frame must not allocate.
void BM_ParticleFrame(benchmark::State& state) {
    engine::World world;
    world.input().SetScreenSize(540, 960);
    auto* camera = world.CreateObject("Camera");
    camera->transform().SetPosition({0.0f, 8.0f, -20.0f});
    camera->AddComponent<engine::Camera>();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* o = world.CreateObject("Trail");
        o->transform().SetPosition(
            {static_cast<float>(i % 8) - 4.0f, 0.0f, static_cast<float>(i / 8) * 3.0f});
        o->AddComponent<engine::BlobShadow>(0.6f);
        auto* ps = o->AddComponent<engine::ParticleSystem>();
        engine::ParticleSystem::Emitter dust;
        dust.capacity = 16;
        dust.rate = 16.0f;
        dust.lifetime_min = 0.35f;
        dust.lifetime_max = 0.6f;
        dust.gravity = Vec3(0.0f, -2.0f, 0.0f);
        dust.spin = 2.0f;
        ps->AddEmitter(dust);
    }
    constexpr float kFrame = 1.0f / 60.0f;
    engine::WorldDrawList list;
    for (int i = 0; i < 120; ++i) { // two seconds: every pool at its working size
        world.Step(kFrame);
        list.Collect(world, {540.0f, 960.0f});
    }
    const uint64_t before = bench::AllocationCount();
    uint64_t frames = 0;
    for (auto _ : state) {
        world.Step(kFrame);
        list.Collect(world, {540.0f, 960.0f});
        benchmark::DoNotOptimize(list.instances().data());
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["instances"] = static_cast<double>(list.instances().size());
    state.SetItemsProcessed(static_cast<int64_t>(frames) * n);
}
BENCHMARK(BM_ParticleFrame)->Arg(20)->Arg(100);

} // namespace
