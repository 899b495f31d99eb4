#pragma once

#include "GlesInterfaceRenderer.h"
#include "GlesWorldRenderer.h"
#include "GlesWorldTarget.h"

#include "engine/render/WorldDrawList.h"
#include "engine/ui/UIDrawItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class World;
}

// Draws a whole frame: the world through its camera, then the interface above
// it. Only reads the world. Needs a current OpenGL ES 3.0 context.
class GlesRenderer {
public:
    // On failure returns false with the reason; `warning` tells of a missing
    // font, which leaves everything but texts working.
    bool Init(std::string& error, std::string& warning);

    // Draws into the current framebuffer of `width` x `height` pixels.
    void DrawFrame(const engine::World& world, int width, int height);

    // Draw calls the last frame needed.
    int drawCalls() const { return draw_calls_; }
    const engine::WorldDrawList& worldList() const { return world_list_; }

    // The picture just drawn, four bytes a pixel, top row first, fully opaque.
    static std::vector<uint8_t> ReadPixels(int width, int height);

private:
    engine::WorldDrawList world_list_;
    std::vector<engine::UIDrawItem> interface_items_;
    GlesWorldRenderer world_;
    GlesWorldTarget target_;
    GlesInterfaceRenderer interface_;
    int draw_calls_ = 0;
};
