// A save and a load of a played profile (the reference file rich.gd), to and
// from memory: what the game pays at each scene change, purchase and reward.
#include "game/data/SaveFileReader.h"
#include "game/data/SaveFileWriter.h"

#include "game/data/ReferencePeer.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>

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

// The same read side by side with the format's reference serializer (the
// managed runtime's own, run under mono) reading the same profile: its time
// per read, ours, and how many times quicker ours is. Both are processor
// time, which a busy machine inflates far less than the wall clock.
void BM_SaveReadAgainstReference(benchmark::State& state) {
    std::string why;
    ReferencePeer* peer = ReferencePeer::Get(&why);
    if (!peer) {
        state.SkipWithError(why.c_str());
        return;
    }
    static const std::optional<double> reference_us = peer->ReadMicroseconds("rich", 5000, &why);
    if (!reference_us) {
        state.SkipWithError(why.c_str());
        return;
    }
    const auto bytes = RichFile();
    const auto cpu_us = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    const double start = cpu_us();
    for (auto _ : state) {
        auto data = game::SaveFileReader::Read(bytes);
        benchmark::DoNotOptimize(data);
    }
    const double ours_us = (cpu_us() - start) / static_cast<double>(state.iterations());
    state.counters["reference_us"] = *reference_us;
    state.counters["ours_us"] = ours_us;
    state.counters["times_quicker"] = *reference_us / ours_us;
}
BENCHMARK(BM_SaveReadAgainstReference);

} // namespace
