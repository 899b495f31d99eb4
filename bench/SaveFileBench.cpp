// A save and a load of a played profile (the reference file rich.gd), to and
// from memory: what the game pays at each scene change, purchase and reward.
#include "game/data/SaveFileReader.h"
#include "game/data/SaveFileWriter.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>

namespace {

std::vector<uint8_t> RichFile() {
    std::ifstream in(std::string(GETAWAY_FIXTURES_DIR) + "/save/rich.gd", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_SaveWrite(benchmark::State& state) {
    const auto data = game::SaveFileReader::Read(RichFile());
    if (!data) {
        state.SkipWithError("rich.gd does not read");
        return;
    }
    for (auto _ : state) {
        auto bytes = game::SaveFileWriter::Write(*data);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_SaveWrite);

void BM_SaveRead(benchmark::State& state) {
    const auto bytes = RichFile();
    for (auto _ : state) {
        auto data = game::SaveFileReader::Read(bytes);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SaveRead);

} // namespace
