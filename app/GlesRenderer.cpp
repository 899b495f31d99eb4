/*
 * Runs a frame in two passes: the world is collected into a list and drawn, then the interface
 * goes over it at full size. When the world's width is to differ from the screen's, it is drawn
 * into an offscreen target and then presented; if that target cannot be bound, it goes straight to
 * the current framebuffer.
 */
#include "GlesRenderer.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

bool GlesRenderer::Init(std::string& error, std::string& warning) {
    return world_.Init(error) && interface_.Init(error, warning);
}

void GlesRenderer::DrawFrame(const engine::World& world, int width, int height) {
    // The shaders divide by the screen size, so 0 must not reach them.
    width = std::max(width, 1);
    height = std::max(height, 1);
    world_list_.Collect(world, {static_cast<float>(width), static_cast<float>(height)});
    int world_width = width, world_height = height;
    GlesWorldTarget::SizeFor(width, height, world_width, world_height);
    if (world_width != width && target_.Bind(world_width, world_height)) {
        if (target_.fresh()) {
            // Warm draws into the bound target and clears it, so it has to run before the frame's
            // own world draw.
            world_.Warm();
        }
        draw_calls_ = world_.Draw(world_list_, world_width, world_height);
        target_.Present(width, height);
        ++draw_calls_;
    } else {
        draw_calls_ = world_.Draw(world_list_, width, height);
    }
    if (const auto* ui = world.GetSystem<engine::UISystem>()) {
        ui->CollectDrawList(interface_items_);
        draw_calls_ += interface_.Draw(interface_items_, width, height);
    }
}

std::vector<uint8_t> GlesRenderer::ReadPixels(int width, int height) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> pixels(row * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows start at the bottom; pictures start at the top.
    std::vector<uint8_t> tmp(row);
    // An odd middle row stays put: with height 5, rows 0 and 4 swap, then 1 and 3.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels.data() + static_cast<size_t>(y) * row;
        uint8_t* b = pixels.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    for (size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    return pixels;
}
