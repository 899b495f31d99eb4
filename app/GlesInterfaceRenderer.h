#pragma once

#include "GlProgram.h"
#include "GlesInterfaceAtlas.h"

#include "engine/render/InterfaceBatcher.h"
#include "engine/render/PixelRect.h"
#include "engine/ui/UIDrawItem.h"

#include <GLES3/gl3.h>

#include <string>
#include <vector>

// Draws the interface model over the picture: the UI system's draw list,
// batched into one textured draw over the atlas page.
class GlesInterfaceRenderer {
public:
    GlesInterfaceRenderer() = default;
    ~GlesInterfaceRenderer();
    GlesInterfaceRenderer(const GlesInterfaceRenderer&) = delete;
    GlesInterfaceRenderer& operator=(const GlesInterfaceRenderer&) = delete;

    // Needs a current context. `warning` tells of missing fonts, which leave
    // the rest working.
    bool Init(std::string& error, std::string& warning);

    // Builds the frame's triangles from the UI system's draw list.
    void Prepare(const std::vector<engine::UIDrawItem>& items);
    const engine::InterfaceBatcher& triangles() const { return batcher_; }
    // Changes whenever the page the triangles sample does.
    uint64_t pageVersion() const { return atlas_.uploads(); }
    // Draws the prepared triangles over the current framebuffer, touching only
    // the pixels of `area` (all of them when it is empty). Returns the draw
    // calls made.
    int Draw(int width, int height, const engine::PixelRect& area = {});

    // Draws one blended triangle into a pixel of the current framebuffer, which
    // it then clears: done for each kind of framebuffer before its first
    // frame, so no frame waits for the driver to compile.
    void Warm();

private:
    void SetState(int width, int height);
    void ResetState();

    GlProgram program_;
    GlesInterfaceAtlas atlas_;
    engine::InterfaceBatcher batcher_;
    GLuint vao_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
    bool ready_ = false;
};
