#pragma once

#include "engine/render/InterfaceBatcher.h"
#include "engine/render/PixelRect.h"

#include <cstdint>
#include <vector>

namespace engine {

// Where on screen the interface's triangles differ from the last frame's, so a
// screen whose panels stand still redraws only what moved or changed colour.
// Triangles are compared in draw order, slot by slot (blending makes the order
// matter); any change to the texture page they sample, or to the screen's
// size, changes the whole screen.
class InterfaceDamage {
public:
    using Vertex = InterfaceBatcher::Vertex;

    // Compares the triangles with those given last time and keeps them for the
    // next call. `page_version` changes whenever the page's texels change. The
    // first call, and the first after Forget, gives the whole screen.
    PixelRect Update(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices,
                     uint64_t page_version, int width, int height);
    void Forget() { known_ = false; }

private:
    static PixelRect Footprint(const std::vector<Vertex>& vertices,
                               const std::vector<uint32_t>& indices, size_t triangle, int width,
                               int height);

    bool known_ = false;
    int width_ = 0;
    int height_ = 0;
    uint64_t page_version_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

} // namespace engine
