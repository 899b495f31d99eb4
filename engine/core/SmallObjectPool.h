#pragma once

#include <cstddef>

namespace engine {

// Size-class free lists for components. Components of one kind are made in
// bursts (a wave of officers, a scene's worth of panels), so serving them from
// shared chunks keeps the ones the frame walks together next to each other in
// memory instead of strewn between their objects. Main thread only, like the
// rest of the world. Sanitizer builds bypass it so every component is its own
// allocation that the address sanitizer can watch.
class SmallObjectPool {
public:
    static void* Allocate(std::size_t size);
    static void Deallocate(void* p, std::size_t size) noexcept;
};

} // namespace engine
