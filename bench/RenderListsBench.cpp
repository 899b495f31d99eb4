/*
 * Times two steps of preparing a frame, each on a scene that is built and stepped once before the
 * loop and then left alone. Every pass therefore gathers the same input again, into containers
 * that live outside the loop and can reuse their storage. No graphics backend is involved, and the
 * atlas answers with fixed figures.
 */
#include "InstantAtlas.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/InterfaceBatcher.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using Shape = engine::ShapeRenderer::Shape;

// The CPU half of drawing a frame, which the graphics backend waits on: gathering
// the world's shapes into instanced batches, and laying the interface out into
// one batch of quads. Both run every frame on a phone's main thread.

void BM_WorldDrawListCollect(benchmark::State& state) {
    engine::World world;
    world.input().SetScreenSize(540, 960);
    auto* camera = world.CreateObject("Camera");
    camera->transform().SetPosition({0.0f, 8.0f, -20.0f});
    camera->AddComponent<engine::Camera>();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* o = world.CreateObject("Shape");
        // Rows of ten, x from -5 to 4 and 3 units apart in depth: shape 27 stands at x = 2, z = 6.
        o->transform().SetPosition(
            {static_cast<float>(i % 10) - 5.0f, 0.0f, static_cast<float>(i / 10) * 3.0f});
        // Shape and opacity cycle at different lengths, 5 and 7, so the half-transparent ones are
        // spread over all five shapes. Of 200, the 29 whose index divides by 7 have alpha 0.5.
        o->AddComponent<engine::ShapeRenderer>(static_cast<Shape>(i % 5),
                                               Vec4(1.0f, 0.5f, 0.2f, i % 7 == 0 ? 0.5f : 1.0f));
    }
    world.Step(1.0f / 60.0f);
    engine::WorldDrawList list;
    for (auto _ : state) {
        list.Collect(world, {540.0f, 960.0f});
        benchmark::DoNotOptimize(list.instances().data());
    }
    // Read after the loop, so it describes the list left by the last Collect.
    state.counters["batches"] = static_cast<double>(list.batches().size());
}
BENCHMARK(BM_WorldDrawListCollect)->Arg(200)->Arg(1000);

void BM_InterfaceBatcherBuild(benchmark::State& state) {
    engine::World world;
    auto& ui = world.AddSystem<engine::UISystem>(world);
    world.input().SetScreenSize(540, 960);
    auto* root = world.CreateObject("Canvas");
    root->AddComponent<engine::Canvas>();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* o = world.CreateObject("Element", root);
        // Three columns at x offsets -320, 0 and 320 with rows 70 apart. Elements are 300 by 60,
        // so neighbours leave gaps of 20 and 10 and do not overlap.
        o->AddComponent<engine::RectTransform>()->SetFixed(
            Vec2(0.5f), Vec2(300.0f, 60.0f),
            Vec2(static_cast<float>(i % 3) * 320.0f - 320.0f, static_cast<float>(i / 3) * 70.0f));
        // Panels and texts alternate, so 60 elements give 30 of each and the batcher keeps
        // switching between the two kinds.
        if (i % 2 == 0) {
            o->AddComponent<engine::Image>("panel");
        } else {
            o->AddComponent<engine::Text>("Cash 1234 m", 36);
        }
    }
    world.Step(1.0f / 60.0f);
    std::vector<engine::UIDrawItem> items;
    bench::InstantAtlas atlas;
    engine::InterfaceBatcher batcher;
    for (auto _ : state) {
        ui.CollectDrawList(items);
        batcher.Build(items, atlas);
        benchmark::DoNotOptimize(batcher.vertices().data());
    }
    // A quad is two triangles, hence six indices.
    state.counters["quads"] = static_cast<double>(batcher.indices().size() / 6);
}
BENCHMARK(BM_InterfaceBatcherBuild)->Arg(60);

} // namespace
