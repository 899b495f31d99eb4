#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Random.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec3;

// What game code would do with the calls: count them.
class EnterCounter : public engine::Behaviour {
public:
    static inline int64_t enters = 0;
    void OnTriggerEnter(GameObject&) override { ++enters; }
};

// N trigger balls of radius 0.5 milling about a course 20 wide, 2 high and as
// long as it takes to hold about one ball every four cubic units, the way a run
// spreads officers, cars and pickups along its length. Each one drifts at up to
// 5 units a second and bounces off the course's edges.
class Crowd {
public:
    Crowd(int n, engine::BroadPhase::Method method) {
        world_.physics().SetBroadPhaseMethod(method);
        engine::SeededRandom random(1234);
        length_ = static_cast<float>(n) / (0.25f * 20.0f * 2.0f);
        for (int i = 0; i < n; ++i) {
            GameObject* o = world_.CreateObject("Volume");
            o->transform().SetPosition(Vec3(random.Range(-10.0f, 10.0f), random.Range(0.0f, 2.0f),
                                            random.Range(0.0f, length_)));
            o->AddComponent<engine::SphereCollider>(0.5f)->SetTrigger(true);
            o->AddComponent<engine::Rigidbody>()->SetKinematic(true);
            o->AddComponent<EnterCounter>();
            objects_.push_back(o);
            velocity_.push_back(Vec3(random.Range(-5.0f, 5.0f), random.Range(-0.5f, 0.5f),
                                     random.Range(-5.0f, 5.0f)));
        }
    }

    void Move(float dt) {
        for (size_t i = 0; i < objects_.size(); ++i) {
            Vec3 p = objects_[i]->transform().localPosition() + velocity_[i] * dt;
            Bounce(p.x, velocity_[i].x, -10.0f, 10.0f);
            Bounce(p.y, velocity_[i].y, 0.0f, 2.0f);
            Bounce(p.z, velocity_[i].z, 0.0f, length_);
            objects_[i]->transform().SetLocalPosition(p);
        }
    }

    engine::PhysicsWorld& physics() { return world_.physics(); }

private:
    static void Bounce(float& x, float& v, float lo, float hi) {
        if ((x < lo && v < 0.0f) || (x > hi && v > 0.0f)) {
            v = -v;
        }
    }

    engine::World world_;
    std::vector<GameObject*> objects_;
    std::vector<Vec3> velocity_;
    float length_ = 0.0f;
};

// One fixed step of the crowd per iteration; moving the crowd between steps is
// not timed.
void RunSteps(benchmark::State& state, engine::BroadPhase::Method method) {
    const int n = static_cast<int>(state.range(0));
    Crowd crowd(n, method);
    constexpr float dt = engine::Time::kFixedDeltaTime;
    crowd.physics().PhysicsStep(dt); // the pairs it starts with are not news
    EnterCounter::enters = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        crowd.Move(dt);
        state.ResumeTiming();
        crowd.physics().PhysicsStep(dt);
        ++steps;
    }
    state.counters["enters_per_step"] =
        static_cast<double>(EnterCounter::enters) / static_cast<double>(steps);
    state.counters["candidates"] = static_cast<double>(crowd.physics().lastStep().candidate_pairs);
}

void BM_TriggerPairs(benchmark::State& state) {
    RunSteps(state, engine::BroadPhase::Method::UniformGrid);
}

void BM_TriggerPairsNaive(benchmark::State& state) {
    RunSteps(state, engine::BroadPhase::Method::AllPairs);
}

BENCHMARK(BM_TriggerPairs)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerPairsNaive)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
