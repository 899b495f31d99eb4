/*
 * Times the world's frame for a crowd of animated figures, at two sizes so that the cost can be
 * fitted against the count. All objects, clips and triggers are made before RunSteadyFrames takes
 * over, which keeps the building out of the loop it runs.
 */
#include "SteadyFrames.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using engine::AnimationClip;
using engine::Transform;

// N figures built as the officers are: a body and four limbs, an animator that
// loops a run clip posing all five, and two clips waiting on triggers nobody
// sets. Measures the steady frame of a crowd's animators and nothing else.
void BM_AnimatorSteadyFrame(benchmark::State& state) {
    engine::World world;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* root = world.CreateObject("Figure");
        engine::GameObject* model = world.CreateObject("Model", root);
        Transform* m = &model->transform();
        Transform* limbs[4];
        for (Transform*& limb : limbs) {
            limb = &world.CreateObject("Limb", model)->transform();
        }
        auto* a = model->AddComponent<engine::Animator>();
        // Speeds run from 1.00 to 1.06 in a cycle of seven, so the figures drift out of step
        // instead of all sharing one pose.
        a->SetSpeed(1.0f + 0.01f * static_cast<float>(i % 7));
        // The transforms are captured as pointers by value, since the limbs array ends with this
        // pass of the loop while the clip goes on being played.
        a->AddState("Run", AnimationClip("Run", 0.5f, true,
                                         [m, l0 = limbs[0], l1 = limbs[1], l2 = limbs[2],
                                          l3 = limbs[3]](float, float k) {
                                             // One sine drives the whole pose. At k = 0.25, s is 1
                                             // and q is a turn of 0.6 radians about x, twice the
                                             // 0.3 in the half-angle form; the conjugate swings
                                             // the other two limbs the opposite way.
                                             const float s = std::sin(k * 6.2831853f);
                                             const engine::Quat q(std::cos(s * 0.3f),
                                                                  std::sin(s * 0.3f), 0.0f, 0.0f);
                                             l0->SetLocalRotation(q);
                                             l1->SetLocalRotation(glm::conjugate(q));
                                             l2->SetLocalRotation(glm::conjugate(q));
                                             l3->SetLocalRotation(q);
                                             // The absolute value lifts the body twice a cycle,
                                             // and the limbs, being its children, move with it.
                                             m->SetLocalPosition({0.0f, std::abs(s) * 0.08f, 0.0f});
                                         }));
        a->PlayOnTrigger("Tackle", AnimationClip("Tackle", 0.45f, false));
        a->PlayOnTrigger("Death", AnimationClip("Death", 0.5f, false));
    }
    bench::RunSteadyFrames(state, world, n);
    // The fit asked for by Complexity below needs this n for each run.
    state.SetComplexityN(n);
}
BENCHMARK(BM_AnimatorSteadyFrame)
    ->ArgName("figures")
    ->Arg(100)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

} // namespace
