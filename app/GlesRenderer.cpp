#include "GlesRenderer.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A rectangle of the world's smaller picture as the screen's pixels it shows
// in once stretched: filtering reaches a texel further each way.
engine::PixelRect OnScreen(const engine::PixelRect& area, int world_width, int world_height,
                           int width, int height) {
    if (area.empty()) {
        return {};
    }
    const double sx = static_cast<double>(width) / world_width;
    const double sy = static_cast<double>(height) / world_height;
    const engine::PixelRect r{static_cast<int>(std::floor((area.x0 - 1) * sx)) - 1,
                              static_cast<int>(std::floor((area.y0 - 1) * sy)) - 1,
                              static_cast<int>(std::ceil((area.x1 + 1) * sx)) + 1,
                              static_cast<int>(std::ceil((area.y1 + 1) * sy)) + 1};
    return r.Clipped(width, height);
}

} // namespace

bool GlesRenderer::Init(std::string& error, std::string& warning) {
    return world_.Init(error) && target_.Init(error) && screen_.Init(error) &&
           interface_.Init(error, warning);
}

// The driver compiles a program for each kind of framebuffer drawn into, each
// copy between them, and for a clear of part of a picture: drawing every way a
// kept frame is drawn once, at the pictures' real sizes, keeps that out of the
// first frame that keeps its picture (a hitch of tens of milliseconds on a
// software renderer, whenever a screen first stands still).
void GlesRenderer::WarmPictures(const Sizes& sizes) {
    if (!target_.Bind(sizes.world_width, sizes.world_height) ||
        (sizes.scaled() && !screen_.Bind(sizes.width, sizes.height))) {
        return;
    }
    for (const bool part : {false, true}) {
        const engine::PixelRect area = part ? engine::PixelRect{0, 0, 1, 1}
                                            : engine::PixelRect::Whole(sizes.width, sizes.height);
        if (part) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(0, 0, 1, 1);
        }
        target_.Bind(sizes.world_width, sizes.world_height);
        world_.Warm();
        interface_.Warm();
        if (sizes.scaled()) {
            screen_.Bind(sizes.width, sizes.height);
            target_.Cover(sizes.width, sizes.height, area);
            interface_.Warm();
        }
        glDisable(GL_SCISSOR_TEST);
        (sizes.scaled() ? screen_ : target_).Present(sizes.width, sizes.height);
    }
    if (sizes.scaled()) {
        target_.Present(sizes.width, sizes.height); // the stretch a frame drawn straight makes
    }
    kept_ = false;
}

void GlesRenderer::DrawFrame(const engine::World& world, int width, int height) {
    Sizes sizes{std::max(width, 1), std::max(height, 1), 0, 0};
    world_list_.Collect(world, {static_cast<float>(sizes.width), static_cast<float>(sizes.height)});
    GlesWorldTarget::SizeFor(sizes.width, sizes.height, sizes.world_width, sizes.world_height);
    interface_items_.clear();
    if (const auto* ui = world.GetSystem<engine::UISystem>()) {
        ui->CollectDrawList(interface_items_);
    }
    interface_.Prepare(interface_items_);

    const engine::PixelRect world_area =
        world_damage_.Update(world_list_, sizes.world_width, sizes.world_height);
    const engine::InterfaceBatcher& triangles = interface_.triangles();
    engine::PixelRect screen_area =
        interface_damage_.Update(triangles.vertices(), triangles.indices(),
                                 interface_.pageVersion(), sizes.width, sizes.height);
    screen_area =
        screen_area.United(sizes.scaled() ? OnScreen(world_area, sizes.world_width,
                                                     sizes.world_height, sizes.width, sizes.height)
                                          : world_area);
    draw_calls_ = 0;
    if (!warmed_) {
        WarmPictures(sizes);
        warmed_ = true;
    }
    // Keeping the picture costs a copy to the screen each frame: worth it while
    // most of the screen stands still, not for a frame that changes all over,
    // nor for one with nothing in it, which a clear draws.
    const long screen = static_cast<long>(sizes.width) * sizes.height;
    const bool bare = world_list_.instances().empty() && triangles.empty();
    if (!bare && screen_area.area() * 2 <= screen && DrawKept(sizes, world_area, screen_area)) {
        return;
    }
    kept_ = false;
    DrawStraight(sizes);
}

void GlesRenderer::DrawStraight(const Sizes& sizes) {
    redrawn_ = engine::PixelRect::Whole(sizes.width, sizes.height);
    if (sizes.scaled() && target_.Bind(sizes.world_width, sizes.world_height)) {
        if (target_.fresh()) {
            world_.Warm();
        }
        draw_calls_ = world_.Draw(world_list_, sizes.world_width, sizes.world_height);
        target_.Present(sizes.width, sizes.height);
        ++draw_calls_;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        draw_calls_ = world_.Draw(world_list_, sizes.width, sizes.height);
    }
    draw_calls_ += interface_.Draw(sizes.width, sizes.height);
}

bool GlesRenderer::DrawKept(const Sizes& sizes, engine::PixelRect world_area,
                            engine::PixelRect screen_area) {
    const bool scaled = sizes.scaled();
    if (!target_.Bind(sizes.world_width, sizes.world_height)) {
        return false;
    }
    bool fresh = target_.fresh();
    if (scaled) {
        if (!screen_.Bind(sizes.width, sizes.height)) {
            return false;
        }
        fresh = fresh || screen_.fresh();
    }
    if (!kept_ || fresh) {
        world_area = engine::PixelRect::Whole(sizes.world_width, sizes.world_height);
        screen_area = engine::PixelRect::Whole(sizes.width, sizes.height);
    }
    // Of one size, the world and the interface share a picture, and where the
    // interface changed the world under it is drawn again too.
    if (!scaled) {
        world_area = screen_area;
    }
    if (!world_area.empty()) {
        target_.Bind(sizes.world_width, sizes.world_height);
        draw_calls_ += world_.Draw(world_list_, sizes.world_width, sizes.world_height, world_area);
    }
    if (scaled && !screen_area.empty()) {
        screen_.Bind(sizes.width, sizes.height);
        target_.Cover(sizes.width, sizes.height, screen_area);
        ++draw_calls_;
    }
    if (!screen_area.empty()) {
        draw_calls_ += interface_.Draw(sizes.width, sizes.height, screen_area);
    }
    (scaled ? screen_ : target_).Present(sizes.width, sizes.height);
    ++draw_calls_;
    kept_ = true;
    redrawn_ = screen_area;
    return true;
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
