#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kGameSeconds = "600";

// Runs the game as a player starts it, in a process of its own (the game keeps
// its profile and level slots for the life of a process), and gives the game
// seconds it ran by its own --stats; a negative number when it failed.
double RunGame(const std::filesystem::path& dir, const std::string& seed) {
    const std::string data = dir.string();
    const std::string out = (dir / "stats.txt").string();
    std::vector<std::string> args{GETAWAY_GAME,          "--headless", "--autoplay", "--seconds",
                                  kGameSeconds,          "--seed",     seed,         "--clock",
                                  "2026-12-24T09:45:25", "--data-dir", data,         "--stats"};
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 3)) {
        return -1.0;
    }
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    const std::string stats = text.str();
    const size_t at = stats.find("run time: game ");
    return at == std::string::npos ? -1.0 : std::stod(stats.substr(at + 15));
}

// The whole game headless as the bot plays it: from a first launch (the
// introduction), or from a carried-over profile on the map (the shop, the
// mansion, the locations' levels and heists). The rate is game seconds per
// wall second; a run the bot gives up on (exit 3) counts the time it played.
void BM_AutoplayGame(benchmark::State& state) {
    const bool carried = state.range(0) != 0;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("getaway-bench-autoplay-" + std::to_string(carried));
    double played = 0.0;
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
        state.ResumeTiming();
        const double seconds = RunGame(dir, std::to_string(++runs));
        if (seconds < 0.0) {
            state.SkipWithError("the game did not run to its end");
            break;
        }
        played += seconds;
    }
    std::filesystem::remove_all(dir);
    state.counters["game_s_per_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayGame)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"carried"})
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
