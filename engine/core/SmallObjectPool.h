#pragma once

#include <cstddef>

namespace engine {

// Size-class free lists for components, game objects and their small shared
// blocks. These are made in bursts (a wave of officers, a scene's worth of
// panels), so serving them from shared chunks keeps the ones the frame walks
// together next to each other in memory instead of strewn through the heap. Main thread only, like
// the rest of the world. Sanitizer builds bypass it so every component is its own allocation that
// the address sanitizer can watch.
class SmallObjectPool {
public:
    // Each kind has chunks of its own, so that blocks of one kind that happen to
    // share a size (an object's lifetime record and a small behaviour) do not
    // interleave and spread each other out.
    enum class Arena { kComponents, kObjects, kLifetimes, kCount };

    static void* Allocate(std::size_t size, Arena arena = Arena::kComponents);
    static void Deallocate(void* p, std::size_t size, Arena arena = Arena::kComponents) noexcept;
};

} // namespace engine
