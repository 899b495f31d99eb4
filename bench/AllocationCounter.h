#pragma once

#include <cstdint>

// Counts every global operator new in the benchmark executable, so a benchmark
// can report how many heap allocations its steady state makes.
namespace bench {

uint64_t AllocationCount();

} // namespace bench
