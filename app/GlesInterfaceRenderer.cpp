/*
 * Draws the interface as one indexed triangle list over whatever framebuffer is bound. Init builds
 * the program, the atlas page and a vertex array that records the vertex layout; each frame
 * Prepare turns the draw list into triangles, and Draw uploads and draws them. Prepare has to come
 * before Draw, since the batch it leaves is what Draw reads, and both do nothing until Init has
 * succeeded. Warm and Draw share the buffers and the SetState/ResetState pair around their draw
 * call.
 */
#include "GlesInterfaceRenderer.h"

#include <cstddef>

namespace {

using Vertex = engine::InterfaceBatcher::Vertex;

// Positions are framebuffer pixels counted from the bottom left: on a screen 800 wide, x = 200
// becomes 200 / 800 * 2 - 1 = -0.5. The clip rectangle is flat, so a triangle takes it from one
// corner and its three corners must carry the same one.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec4 a_clip;
uniform vec2 u_screen;
out vec2 v_uv;
out mediump vec4 v_colour;
flat out highp vec4 v_clip;
void main() {
    v_uv = a_uv;
    // Encoded for the display and premultiplied once a corner, not per pixel.
    vec3 encoded = pow(clamp(a_colour.rgb, 0.0, 1.0), vec3(1.0 / 2.2));
    v_colour = vec4(encoded * a_colour.a, a_colour.a);
    v_clip = a_clip;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The page holds colour encoded for the display and premultiplied, and so does
// the interpolated vertex colour: a texel drawn is their product, which on a
// phone-sized screen keeps the interface's many blended pixels cheap.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_colour;
flat in highp vec4 v_clip;
uniform sampler2D u_atlas;
out vec4 o_colour;
void main() {
    highp vec2 p = gl_FragCoord.xy;
    if (p.x < v_clip.x || p.y < v_clip.y || p.x > v_clip.z || p.y > v_clip.w) {
        discard;
    }
    o_colour = texture(u_atlas, v_uv) * v_colour;
}
)";

} // namespace

// GL ignores the name 0, so an object whose Init failed deletes nothing here. The context must
// still be current, also for the atlas, which deletes its texture after this body.
GlesInterfaceRenderer::~GlesInterfaceRenderer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

bool GlesInterfaceRenderer::Init(std::string& error, std::string& warning) {
    if (!program_.Build(kVertex, kFragment, error)) {
        return false;
    }
    // The result needs no check: the atlas returns true even without fonts and tells of them in
    // `warning`.
    atlas_.Init(warning);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so Draw and Warm reach the index buffer by binding
    // the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    constexpr GLsizei stride = sizeof(Vertex);
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, clip)));
    glBindVertexArray(0);
    ready_ = true;
    Warm();
    return true;
}

void GlesInterfaceRenderer::Warm() {
    // One blended triangle over the page into a single pixel, so the driver has
    // its program for this way of drawing before the first frame needs it.
    const engine::InterfaceAtlas::Uv white = atlas_.White();
    const engine::Vec4 clip(-1e7f, -1e7f, 1e7f, 1e7f);
    // With a screen of 1 by 1 these corners reach far past the viewport, so the triangle covers
    // the pixel's centre at (0.5, 0.5).
    const Vertex corners[3] = {{{0.0f, 0.0f}, white.bottom_left, engine::Vec4(1.0f), clip},
                               {{4.0f, 0.0f}, white.bottom_left, engine::Vec4(1.0f), clip},
                               {{0.0f, 4.0f}, white.bottom_left, engine::Vec4(1.0f), clip}};
    const uint32_t indices[3] = {0, 1, 2};
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STREAM_DRAW);
    glViewport(0, 0, 1, 1);
    SetState(1, 1);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    ResetState();
    // A clear ignores the viewport but obeys the scissor, so without one the whole framebuffer
    // loses its colour.
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlesInterfaceRenderer::SetState(int width, int height) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours arrive premultiplied, so the source is added unscaled: white at alpha 0.5 over 0.2
    // gives 0.5 + 0.2 * 0.5 = 0.6.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniforms are set on the program in use, so this comes before them.
    program_.Use();
    glUniform2f(program_.Uniform("u_screen"), static_cast<float>(width),
                static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_.texture());
    glUniform1i(program_.Uniform("u_atlas"), 0);
}

// Depth writes must come back on, as a depth clear obeys the mask too. Depth testing and culling
// stay off, so a pass that needs them enables them itself.
void GlesInterfaceRenderer::ResetState() {
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Batching may render and upload new glyphs or sprites, so this needs the context as well.
void GlesInterfaceRenderer::Prepare(const std::vector<engine::UIDrawItem>& items) {
    if (ready_) {
        batcher_.Build(items, atlas_);
    }
}

int GlesInterfaceRenderer::Draw(int width, int height, const engine::PixelRect& area) {
    if (!ready_ || batcher_.empty()) {
        return 0;
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batcher_.vertices().size() * sizeof(Vertex)),
                 batcher_.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batcher_.indices().size() * sizeof(uint32_t)),
                 batcher_.indices().data(), GL_STREAM_DRAW);

    glViewport(0, 0, width, height);
    // An empty area means the whole screen here, not nothing, so a caller with nothing to redraw
    // must skip the call.
    const bool scissor = !area.empty() && area != engine::PixelRect::Whole(width, height);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x0, area.y0, area.width(), area.height());
    }
    SetState(width, height);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batcher_.indices().size()), GL_UNSIGNED_INT,
                   nullptr);
    ResetState();
    // Left on, the scissor would limit later clears and draws to this area.
    if (scissor) {
        glDisable(GL_SCISSOR_TEST);
    }
    return 1;
}
