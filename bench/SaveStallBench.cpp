#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveSystem.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// What a save costs the frame that asks for it: the encoding and, written in
// place (arg 0), the durable write with its flushes; written in the background
// (arg 1), only the hand-over, the flushes running on the writer's thread.
// The figure is the caller's time; the disk's own work is the same either way.
void BM_SaveStall(benchmark::State& state) {
    engine::ScopedTestServices services;
    game::SaveSystem::Reset();
    const bool background = state.range(0) != 0;
    game::SaveSystem::WriteInBackground(background);
    auto player = std::make_shared<game::PlayerData>();
    for (auto _ : state) {
        ++player->cash;
        game::SaveSystem::Save("player", player);
    }
    game::SaveSystem::FinishWrites();
    if (game::SaveSystem::HasUnsavedChanges()) {
        state.SkipWithError("a save failed");
    }
    game::SaveSystem::WriteInBackground(false);
    game::SaveSystem::Reset();
}
BENCHMARK(BM_SaveStall)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
