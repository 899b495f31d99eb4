#include "App.h"
#include "AppOptions.h"

#include "content/ContentRegistry.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kGameSeconds = 600.0;

// The whole game headless as the bot plays it, through the same front end a
// player starts: from a first launch (the introduction), or from a carried-over
// profile on the map (shop, mansion, the locations' levels and heists). The
// rate is game seconds per wall second.
void BM_AutoplayGame(benchmark::State& state) {
    const bool carried = state.range(0) != 0;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("getaway-bench-autoplay-" + std::to_string(carried));
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        if (carried) {
            std::filesystem::copy_file(std::filesystem::path(GETAWAY_FIXTURES_DIR) / "save" /
                                           "rich.gd",
                                       dir / "saved_data.gd");
        }
        const std::string seed = std::to_string(++runs);
        const std::string seconds = std::to_string(kGameSeconds);
        const std::string data = dir.string();
        const std::vector<std::string_view> args{
            "--headless", "--autoplay", "--seconds",           seconds,      "--seed",
            seed,         "--clock",    "2026-12-24T09:45:25", "--data-dir", data};
        AppOptions options = std::get<AppOptions>(AppOptions::Parse(args));
        std::ostringstream out, err;
        App app(
            options, [](engine::World& world) { content::RegisterAll(world); }, out, err);
        state.ResumeTiming();
        if (app.Run() > 3) {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
    std::filesystem::remove_all(dir);
    state.counters["game_s_per_s"] = benchmark::Counter(
        kGameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayGame)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"carried"})
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
