#include "content/opponents/PoliceTemplates.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/services/TheAudio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using engine::Vec3;

// One run frame with N officers and N/10 cars live on the course: the hero
// running, the officers closing in on their schedules, the cars coming up from
// behind, physics and the frame's hooks. The officers trail at spread follow
// distances, as a crowd gathered over a long run would, so the cost is the
// run's and not that of one pile-up. The scene is rebuilt before any officer's
// schedule runs out, so every timed frame has the same crowd.
class RunScene {
public:
    explicit RunScene(int officers) {
        content::PoliceTemplates::Register(world);
        world.Build([&] {
            engine::GameObject* floor = world.CreateObject("Floor");
            floor->SetTag("Floor");
            floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
            floor->AddComponent<engine::BoxCollider>(Vec3(80.0f, 1.0f, 4000.0f));
            world.CreateObject("Game")->AddComponent<game::TheGame>();
            world.CreateObject("Audio")->AddComponent<game::TheAudio>();
            engine::GameObject* h = world.CreateObject("Hero");
            h->SetTag("Player");
            h->AddComponent<engine::CapsuleCollider>()->SetTrigger(true);
            auto* hero = h->AddComponent<game::PlayerCharacter>();
            hero->life = 1 << 30;
        });
        for (int i = 0; i < officers; ++i) {
            const float side = (i % 2 == 0) ? -1.0f : 1.0f;
            const char* kind = (i % 3 == 0) ? content::PoliceTemplates::kRunnerHeavy
                                            : content::PoliceTemplates::kRunner;
            engine::GameObject* o =
                world.Instantiate(kind, Vec3(side * 10.0f, 0.0f, 10.0f + 0.05f * i));
            o->GetComponent<game::Police>()->follow_distance = 10.0f + 0.05f * i;
        }
        for (int i = 0; i < officers / 10; ++i) {
            const float side = (i % 2 == 0) ? -1.0f : 1.0f;
            world.Instantiate(i % 4 == 3 ? content::PoliceTemplates::kTruck
                                         : content::PoliceTemplates::kCar,
                              Vec3(side * 6.0f, 0.0f, 100.0f + 3.0f * i));
        }
        for (int i = 0; i < 3; ++i) {
            world.Step(kFrame);
        }
    }
    static constexpr float kFrame = 1.0f / 60.0f;
    engine::ScopedTestServices services;
    engine::World world;
};

void BM_RunFrame(benchmark::State& state) {
    const int officers = static_cast<int>(state.range(0));
    auto scene = std::make_unique<RunScene>(officers);
    int frames = 0;
    double officers_seen = 0.0;
    double cars_seen = 0.0;
    for (auto _ : state) {
        // Ten seconds of run, well before the first schedule ends at 13.6 s.
        if (++frames == 600) {
            state.PauseTiming();
            scene.reset();
            scene = std::make_unique<RunScene>(officers);
            frames = 0;
            state.ResumeTiming();
        }
        scene->world.Step(RunScene::kFrame);
        officers_seen += static_cast<double>(game::Police::GetAll().size());
        cars_seen += static_cast<double>(game::PoliceCar::GetAll().size());
    }
    // The crowd thins as cars run officers down; report what the timed frames
    // really carried.
    const double timed =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["officers"] = officers_seen / timed;
    state.counters["cars"] = cars_seen / timed;
    const engine::PhysicsWorld::StepStats& step = scene->world.physics().lastStep();
    state.counters["volumes"] = static_cast<double>(step.volumes);
    state.counters["pairs"] = static_cast<double>(step.candidate_pairs);
    state.SetComplexityN(officers);
}
BENCHMARK(BM_RunFrame)
    ->ArgName("officers")
    ->Arg(50)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
