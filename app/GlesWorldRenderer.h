#pragma once

#include "GlProgram.h"

#include "engine/render/PixelRect.h"
#include "engine/render/WorldDrawList.h"

#include <GLES3/gl3.h>

#include <array>
#include <string>

// Draws a gathered frame of the world with OpenGL ES 3.0: one instanced draw
// per batch, flat shading from one directional light, linear distance fog and
// the camera's colour finish. Works on a phone's GLES 3 as on the desktop.
class GlesWorldRenderer {
public:
    GlesWorldRenderer() = default;
    ~GlesWorldRenderer();
    GlesWorldRenderer(const GlesWorldRenderer&) = delete;
    GlesWorldRenderer& operator=(const GlesWorldRenderer&) = delete;

    // Needs a current context. On failure returns false with the reason.
    bool Init(std::string& error);

    // Clears to the camera's background and draws every batch into the current
    // framebuffer of the given size, touching only the pixels of `area` (the
    // whole picture when it is empty). Returns the number of draw calls made.
    int Draw(const engine::WorldDrawList& list, int width, int height,
             const engine::PixelRect& area = {});

    // Draws every way the world is drawn once, into one pixel of the current
    // framebuffer, which it then clears: done for each kind of framebuffer
    // before its first frame, so no frame waits for the driver to compile.
    void Warm();

private:
    struct Mesh {
        GLuint vao = 0;
        GLuint vertices = 0;
        GLsizei vertex_count = 0;
    };

    void Release();
    // Within `area` alone when given, drawing only the shapes that reach it.
    int DrawWhole(const engine::WorldDrawList& list, int width, int height,
                  const engine::PixelRect* area);
    void UploadInstances(const engine::WorldDrawList& list);
    void BindInstances(uint32_t first) const;
    // Clears, and says whether the background still needs its full-screen draw.
    bool ClearBackground(const engine::WorldDrawList& list);
    void DrawBackground(const engine::WorldDrawList& list, int width, int height);
    void SetFinishUniforms(const GlProgram& program, const engine::WorldDrawList& list, int width,
                           int height) const;

    std::array<Mesh, engine::ShapeRenderer::kShapeCount> meshes_{};
    GLuint instance_buffer_ = 0;
    size_t instance_capacity_ = 0;
    GLuint empty_vao_ = 0;
    GlProgram shapes_;
    GlProgram background_;
    bool ready_ = false;
};
