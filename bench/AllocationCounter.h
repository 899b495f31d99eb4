#pragma once

#include <cstddef>
#include <cstdint>

// Counts every global operator new in the benchmark executable, so a benchmark
// can report how many heap allocations its steady state makes, and follows the
// bytes they hold, so it can report the most a piece of work held at once.
namespace bench {

uint64_t AllocationCount();

// Bytes the heap holds for operator new now, and the most it held since the
// last ResetPeakBytes().
size_t LiveBytes();
size_t PeakBytes();
void ResetPeakBytes();

} // namespace bench
