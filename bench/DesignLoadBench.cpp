#include "engine/assets/JsonText.h"
#include "game/data/AssetStore.h"
#include "game/data/LevelData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every shipped design file's text, read once.
const std::vector<std::string>& DesignTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        const auto root = std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() == ".json") {
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                out.push_back(text.str());
            }
        }
        return out;
    }();
    return texts;
}

// The baseline: the JSON library alone, as the loader read files before it
// bounded them.
void BM_DesignFilesParsedByTheLibrary(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& text : DesignTexts()) {
            benchmark::DoNotOptimize(nlohmann::json::parse(text, nullptr, false));
            bytes += text.size();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_DesignFilesParsedByTheLibrary);

// The loader's reading: the scan for depth and doubled keys, with the lines
// of the keys, then the same parse.
void BM_DesignFilesReadWithinBounds(benchmark::State& state) {
    size_t bytes = 0;
    std::string error;
    for (auto _ : state) {
        for (const std::string& text : DesignTexts()) {
            benchmark::DoNotOptimize(engine::JsonText::Parse(text, error));
            bytes += text.size();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_DesignFilesReadWithinBounds);

// A whole folder from disk into assets, field tables and all: what a start or
// an F5 pays for the levels.
void BM_LevelsFolderLoaded(benchmark::State& state) {
    const auto root = std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets";
    for (auto _ : state) {
        game::AssetStore::Clear();
        game::AssetStore::SetRoot(root);
        benchmark::DoNotOptimize(game::AssetStore::Folder<game::LevelData>("Levels").size());
    }
    game::AssetStore::Clear();
}
BENCHMARK(BM_LevelsFolderLoaded);

} // namespace
