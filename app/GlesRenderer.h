#pragma once

#include "GlesInterfaceRenderer.h"
#include "GlesWorldRenderer.h"
#include "GlesWorldTarget.h"

#include "engine/render/InterfaceDamage.h"
#include "engine/render/PixelRect.h"
#include "engine/render/WorldDamage.h"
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
//
// While most of the screen stands still (the map, a paused run, a panel) the
// frame is kept in offscreen pictures and only the pixels that changed since
// the last frame are drawn again, then the picture is copied to the screen; a
// frame that changes all over is drawn straight to the screen, which spares
// the copy.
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

    // Pixels drawn again last frame, on the screen's scale: the whole screen
    // for a frame drawn straight to it.
    const engine::PixelRect& redrawn() const { return redrawn_; }

private:
    struct Sizes {
        int width;
        int height;
        int world_width;
        int world_height;
        bool scaled() const { return world_width != width || world_height != height; }
    };
    void WarmPictures();
    void WarmPictures(const Sizes& sizes);
    void DrawStraight(const Sizes& sizes);
    // False when a picture cannot be had; nothing is shown then.
    bool DrawKept(const Sizes& sizes, engine::PixelRect world_area, engine::PixelRect screen_area);

    engine::WorldDrawList world_list_;
    std::vector<engine::UIDrawItem> interface_items_;
    GlesWorldRenderer world_;
    GlesWorldTarget target_;        // the world's picture, and the screen's when of one size
    GlesWorldTarget screen_{false}; // the screen's, over a smaller world picture
    GlesInterfaceRenderer interface_;
    engine::WorldDamage world_damage_;
    engine::InterfaceDamage interface_damage_;
    bool kept_ = false; // the pictures hold the last frame as shown
    bool warmed_ = false;
    engine::PixelRect redrawn_;
    int draw_calls_ = 0;
};
