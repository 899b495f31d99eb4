// The save reader against hostile files at the size limit, one of each shape
// that costs a reader the most for its bytes: how long a read (or refusal)
// takes and the most memory it holds at once, as a multiple of the file.
#include "AllocationCounter.h"
#include "game/data/CraftedSaves.h"
#include "game/data/SaveFileReader.h"

#include <benchmark/benchmark.h>

namespace {

void ReadCrafted(benchmark::State& state, const crafted::Crafted& file) {
    bool read = false;
    size_t peak = 0;
    for (auto _ : state) {
        bench::ResetPeakBytes();
        const size_t before = bench::LiveBytes();
        auto data = game::SaveFileReader::Read(file.bytes);
        read = data.has_value();
        benchmark::DoNotOptimize(data);
        data.reset();
        peak = std::max(peak, bench::PeakBytes() - before);
    }
    state.counters["file_MB"] = static_cast<double>(file.bytes.size()) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["peak_per_byte"] =
        static_cast<double>(peak) / static_cast<double>(file.bytes.size());
    state.counters["read"] = read ? 1 : 0;
}

[[maybe_unused]] const bool registered = [] {
    static const auto files = crafted::All(game::SaveFileReader::kMaxFileSize - 64);
    for (const auto& f : files) {
        benchmark::RegisterBenchmark(("BM_SaveReadWorst/" + std::string(f.name)).c_str(),
                                     [&f](benchmark::State& s) { ReadCrafted(s, f); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
