#pragma once

#include <cstdint>

// Counts the game's own heap allocations (every global operator new) made on
// the calling thread, so --stats can tell how many a frame makes. The GL
// driver's and the sound device's threads are not the game's frame and are
// left out.
class AllocationCounter {
public:
    static uint64_t ThisThread();
};
