#include "GlesWorldRenderer.h"

#include "GammaEncoding.h"

#include "engine/render/ShapeMesh.h"
#include "engine/render/WorldDamage.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <numbers>

namespace {

using engine::WorldDrawList;

constexpr GLuint kVertexSlot = 0;
constexpr GLuint kModelSlot = 1; // four slots, one per column
constexpr GLuint kColourSlot = 5;
constexpr GLuint kSizeSlot = 6;
constexpr GLuint kNormalSlot = 7;

// The colour finish shared by shapes and the background: saturation, contrast,
// colour filter and vignette from the camera's profile, then the encoding from
// linear light to the display's gamma.
#define FINISH_GLSL                                                                                \
    GAMMA_ENCODING_GLSL                                                                            \
    "uniform vec3 u_post;\n" /* saturation, contrast, vignette intensity */                        \
    "uniform vec3 u_filter;\n"                                                                     \
    /* how far a pixel is from the middle, per pixel across and up; where the */                   \
    /* vignette starts and one over the width of its edge */                                       \
    "uniform vec4 u_vignette;\n"                                                                   \
    /* The grade works on the display values, as a colourist's does: pivoting */                 \
    /* the contrast at linear 0.5 (a light grey on screen) pushed every dark */                    \
    /* colour below zero, and near trees came out pure black. */                                   \
    "vec3 finish(vec3 c) {\n"                                                                      \
    "    c *= u_filter;\n"                                                                         \
    /* No branch round the vignette: a software renderer pays more for one */                     \
    /* than for the few sums, and with no vignette (intensity 0) the colour */                    \
    /* is multiplied by exactly 1. */                                                              \
    "    vec2 p = gl_FragCoord.xy * u_vignette.xy - 0.70710678;\n"                                 \
    "    float t = clamp((sqrt(dot(p, p)) - u_vignette.z) * u_vignette.w, 0.0, 1.0);\n"            \
    "    c *= 1.0 - u_post.z * t * t * (3.0 - 2.0 * t);\n"                                         \
    "    vec3 e = encode_gamma(c);\n"                                                              \
    "    float lum = dot(e, vec3(0.2126, 0.7152, 0.0722));\n"                                      \
    "    e = mix(vec3(lum), e, u_post.x);\n"                                                       \
    "    e = (e - 0.5) * u_post.y + 0.5;\n"                                                        \
    "    return clamp(e, 0.0, 1.0);\n"                                                             \
    "}\n"

const char* kShapeVertex = R"(#version 300 es
layout(location = 0) in vec4 a_vertex;
layout(location = 1) in vec4 i_model0;
layout(location = 2) in vec4 i_model1;
layout(location = 3) in vec4 i_model2;
layout(location = 4) in vec4 i_model3;
layout(location = 5) in vec4 i_colour;
layout(location = 6) in vec4 i_size;
layout(location = 7) in vec3 a_normal;
uniform mat4 u_view_projection;
uniform vec3 u_camera;
uniform vec3 u_light_dir;
uniform vec3 u_light_colour;
uniform vec3 u_ambient;
out highp vec3 v_to_eye;
flat out highp vec3 v_normal;
flat out mediump vec3 v_lit;
flat out mediump vec3 v_fill;
flat out mediump float v_alpha;
void main() {
    vec3 s = i_size.xyz;
    float cap = a_vertex.w;
    float end_size = min(s.x, s.y);
    float y_scale = mix(s.y, end_size, abs(cap));
    vec3 local = vec3(a_vertex.x * s.x,
                      a_vertex.y * y_scale + cap * max(s.y - end_size, 0.0) * 0.5,
                      a_vertex.z * s.z);
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(local, 1.0);
    // The face's normal through the size and then the model, each by its
    // cofactor: the inverse transpose up to a scale, and defined even where a
    // size or a scale is zero.
    vec3 m0 = model[0].xyz;
    vec3 m1 = model[1].xyz;
    vec3 m2 = model[2].xyz;
    vec3 n = mat3(cross(m1, m2), cross(m2, m0), cross(m0, m1)) *
             (a_normal * vec3(y_scale * s.z, s.x * s.z, s.x * y_scale));
    float n2 = dot(n, n);
    n = n2 > 0.0 ? n * inversesqrt(n2) : vec3(0.0, 1.0, 0.0);
    // Turned toward the eye, since only faces that face it are drawn (a
    // mirrored model turns its normals inside out).
    vec3 to_eye = u_camera - world.xyz;
    if (dot(n, to_eye) < 0.0) {
        n = -n;
    }
    // The sun is the same over a whole flat face, so it is reckoned here, once
    // a corner, and not at every pixel.
    float diffuse = max(dot(n, -u_light_dir), 0.0);
    v_lit = i_colour.rgb * (u_ambient + u_light_colour * diffuse);
    // A soft fill from the eye's side. The sun comes from behind the far end
    // of the course, so the faces a player sees of a tree or a wall close by
    // would get the ambient alone and a dark green would read as a black hole.
    // It follows the eye across a face, so the pixels weigh it.
    v_fill = i_colour.rgb * u_light_colour * 0.2;
    v_normal = n;
    v_to_eye = to_eye;
    v_alpha = i_colour.a;
    gl_Position = u_view_projection * world;
}
)";

const char* kShapeFragment = "#version 300 es\n"
                             "precision highp float;\n"
                             "in highp vec3 v_to_eye;\n"
                             "flat in highp vec3 v_normal;\n"
                             "flat in mediump vec3 v_lit;\n"
                             "flat in mediump vec3 v_fill;\n"
                             "flat in mediump float v_alpha;\n"
                             "uniform vec3 u_fog;\n" // start, 1 / (end - start), on
                             "uniform vec3 u_fog_colour;\n"
                             "out vec4 o_colour;\n" FINISH_GLSL R"(
void main() {
    float d2 = max(dot(v_to_eye, v_to_eye), 1e-12);
    float inverse_distance = inversesqrt(d2);
    vec3 c = v_lit + v_fill * max(dot(v_normal, v_to_eye) * inverse_distance, 0.0);
    if (u_fog.z > 0.5) {
        float f = clamp((d2 * inverse_distance - u_fog.x) * u_fog.y, 0.0, 1.0);
        c = mix(c, u_fog_colour, f);
    }
    o_colour = vec4(finish(c), v_alpha);
}
)";

// One triangle that covers the screen, from the vertex index alone, on the far
// plane: drawn after the opaque shapes, it shades only the pixels they left.
const char* kBackgroundVertex = R"(#version 300 es
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kBackgroundFragment = "#version 300 es\n"
                                  "precision highp float;\n"
                                  "uniform vec3 u_background;\n"
                                  "out vec4 o_colour;\n" FINISH_GLSL R"(
void main() {
    o_colour = vec4(finish(u_background), 1.0);
}
)";

// True when finish would do nothing beyond the encoding, so a clear to the encoded colour is
// enough. The comparisons are exact: a saturation of 0.999 already costs a full-screen draw.
// Smoothness is left out because it has no effect without intensity.
bool NeutralFinish(const engine::PostProcessProfile& p) {
    return p.saturation == 1.0f && p.contrast == 1.0f && p.colour_filter == engine::Vec3(1.0f) &&
           p.vignette_intensity <= 0.0f;
}

} // namespace

GlesWorldRenderer::~GlesWorldRenderer() {
    Release();
}

void GlesWorldRenderer::Release() {
    for (Mesh& m : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        m = Mesh{};
    }
    glDeleteBuffers(1, &instance_buffer_);
    glDeleteVertexArrays(1, &empty_vao_);
    instance_buffer_ = 0;
    empty_vao_ = 0;
    ready_ = false;
}

bool GlesWorldRenderer::Init(std::string& error) {
    if (!shapes_.Build(kShapeVertex, kShapeFragment, error) ||
        !background_.Build(kBackgroundVertex, kBackgroundFragment, error)) {
        return false;
    }
    glGenBuffers(1, &instance_buffer_);
    glGenVertexArrays(1, &empty_vao_);
    for (size_t i = 0; i < meshes_.size(); ++i) {
        const auto corners =
            engine::ShapeMesh::Build(static_cast<engine::ShapeRenderer::Shape>(i)).FlatTriangles();
        using Corner = engine::ShapeMesh::FlatVertex;
        Mesh& m = meshes_[i];
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vertices);
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Corner)),
                     corners.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(kVertexSlot);
        glVertexAttribPointer(kVertexSlot, 4, GL_FLOAT, GL_FALSE, sizeof(Corner),
                              reinterpret_cast<const void*>(offsetof(Corner, position)));
        glEnableVertexAttribArray(kNormalSlot);
        glVertexAttribPointer(kNormalSlot, 3, GL_FLOAT, GL_FALSE, sizeof(Corner),
                              reinterpret_cast<const void*>(offsetof(Corner, normal)));
        m.vertex_count = static_cast<GLsizei>(corners.size());
        // The instance slots read from the one shared instance buffer; where in
        // it is set per batch.
        glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
        for (GLuint slot = kModelSlot; slot <= kSizeSlot; ++slot) {
            glEnableVertexAttribArray(slot);
            glVertexAttribDivisor(slot, 1);
        }
    }
    glBindVertexArray(0);
    ready_ = true;
    Warm();
    return true;
}

void GlesWorldRenderer::Warm() {
    // A software rasterizer (and many phone drivers) compiles a program again
    // for each way it is drawn: blended or not, writing depth or not, each face
    // winding. Drawing every way once here, into one pixel that the first frame
    // clears, keeps that work out of the first frame of a level.
    WorldDrawList::Instance instance{};
    instance.model = engine::Mat4(1.0f);
    instance.colour = engine::Vec4(1.0f);
    instance.size = engine::Vec4(1.0f);
    glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof instance, &instance, GL_STREAM_DRAW);
    glViewport(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (const bool transparent : {false, true}) {
        shapes_.Use();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        if (transparent) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        for (const GLenum front : {GL_CW, GL_CCW}) {
            glFrontFace(front);
            for (const Mesh& mesh : meshes_) {
                glBindVertexArray(mesh.vao);
                BindInstances(0);
                glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertex_count, 1);
            }
        }
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    background_.Use();
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(empty_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlesWorldRenderer::UploadInstances(const WorldDrawList& list) {
    const size_t bytes = list.instances().size() * sizeof(WorldDrawList::Instance);
    glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
    if (bytes > instance_capacity_) {
        // Grows to twice the need and never shrinks: with a capacity of 1000, a frame of 1200
        // bytes raises it to 2400, and later frames up to 2400 bytes keep that size.
        instance_capacity_ = bytes * 2;
    }
    // Orphaning the old store lets the driver keep drawing last frame's data
    // while this frame's is written.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instance_capacity_), nullptr,
                 GL_STREAM_DRAW);
    // Instances go in by list order, so a batch's first index leads straight to its place in the
    // buffer.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.instances().data());
}

// GLES 3.0 has no base-instance draws, so each batch points the instance
// slots at its own stretch of the buffer instead.
void GlesWorldRenderer::BindInstances(uint32_t first) const {
    constexpr GLsizei stride = sizeof(WorldDrawList::Instance);
    // If an instance took 96 bytes, a batch starting at instance 10 would read from byte 960, with
    // each field's offset added to that.
    const size_t base = static_cast<size_t>(first) * stride;
    const auto at = [&](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    // The pointer calls below capture the buffer bound now and store it in the current vertex
    // array, so the caller must bind the mesh's array first.
    glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix attribute fills four slots with one column each, 16 bytes apart: column 2
        // starts 32 bytes into the matrix.
        glVertexAttribPointer(kModelSlot + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(WorldDrawList::Instance, model) + column * 16));
    }
    glVertexAttribPointer(kColourSlot, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(WorldDrawList::Instance, colour)));
    glVertexAttribPointer(kSizeSlot, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(WorldDrawList::Instance, size)));
}

void GlesWorldRenderer::SetFinishUniforms(const GlProgram& program, const WorldDrawList& list,
                                          int width, int height) const {
    const auto& p = list.post();
    glUniform3f(program.Uniform("u_post"), p.saturation, p.contrast, p.vignette_intensity);
    glUniform3fv(program.Uniform("u_filter"), 1, glm::value_ptr(p.colour_filter));
    // The vignette's distance runs from 0 in the middle to 1 in the corners;
    // worked out here once, a pixel pays no divisions for it.
    const float inner = std::clamp(1.0f - p.vignette_smoothness, 0.0f, 0.99f);
    const float across = std::numbers::sqrt2_v<float> / static_cast<float>(width);
    const float up = std::numbers::sqrt2_v<float> / static_cast<float>(height);
    glUniform4f(program.Uniform("u_vignette"), across, up, inner, 1.0f / (1.0f - inner));
}

// A plain background is a clear; one the camera's finish changes across the
// screen (a vignette) or in ways simpler done on the GPU is a full-screen draw,
// made after the opaque shapes so the depth test skips every pixel they cover.
bool GlesWorldRenderer::ClearBackground(const WorldDrawList& list) {
    const engine::Vec4& bg = list.background();
    // glClear obeys the depth and colour masks, so both are opened first.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // A clear bypasses the shaders, so the encoding from linear light is done here on the CPU.
    glClearColor(GammaEncoding::Encode(bg.r), GammaEncoding::Encode(bg.g),
                 GammaEncoding::Encode(bg.b), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // True tells Draw that the cleared colour is only provisional and DrawBackground must follow.
    // Without a camera the clear stands as it is.
    return list.hasCamera() && !NeutralFinish(list.post());
}

// Leaves depth writes and culling off and its own program and vertex array bound, so shapes drawn
// afterward need their state set again.
void GlesWorldRenderer::DrawBackground(const WorldDrawList& list, int width, int height) {
    const engine::Vec4& bg = list.background();
    glEnable(GL_DEPTH_TEST);
    // The triangle's depth of 1.0 equals the cleared depth, so GL_LESS would reject it everywhere.
    // Where a shape has written a nearer depth, the test fails and the pixel is skipped.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    background_.Use();
    SetFinishUniforms(background_, list, width, height);
    glUniform3f(background_.Uniform("u_background"), bg.r, bg.g, bg.b);
    glBindVertexArray(empty_vao_);
    // Indices 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a triangle that contains
    // the whole screen. No attributes are read, so the empty vertex array suffices.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

int GlesWorldRenderer::Draw(const WorldDrawList& list, int width, int height,
                            const engine::PixelRect& area) {
    if (!ready_) {
        return 0;
    }
    glViewport(0, 0, width, height);
    // The clear and every draw stay inside the area; the pixels outside keep
    // what the framebuffer held.
    const bool scissor = !area.empty() && area != engine::PixelRect::Whole(width, height);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x0, area.y0, area.width(), area.height());
    }
    const int calls = DrawWhole(list, width, height, scissor ? &area : nullptr);
    if (scissor) {
        glDisable(GL_SCISSOR_TEST);
    }
    return calls;
}

int GlesWorldRenderer::DrawWhole(const WorldDrawList& list, int width, int height,
                                 const engine::PixelRect* area) {
    bool background = ClearBackground(list);
    int calls = 0;
    const auto draw_background = [&] {
        if (background) {
            DrawBackground(list, width, height);
            background = false;
            ++calls;
        }
    };
    if (!list.hasCamera() || list.batches().empty()) {
        draw_background();
        return calls;
    }
    UploadInstances(list);
    const auto use_shapes = [&] {
        shapes_.Use();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    };
    use_shapes();
    const engine::Mat4 view_projection = list.projection() * list.view();
    glUniformMatrix4fv(shapes_.Uniform("u_view_projection"), 1, GL_FALSE,
                       glm::value_ptr(view_projection));
    glUniform3fv(shapes_.Uniform("u_camera"), 1, glm::value_ptr(list.cameraPosition()));
    glUniform3fv(shapes_.Uniform("u_light_dir"), 1, glm::value_ptr(list.lightDirection()));
    glUniform3fv(shapes_.Uniform("u_light_colour"), 1, glm::value_ptr(list.lightColour()));
    glUniform3fv(shapes_.Uniform("u_ambient"), 1, glm::value_ptr(list.ambient()));
    glUniform3f(shapes_.Uniform("u_fog"), list.fogStart(), 1.0f / (list.fogEnd() - list.fogStart()),
                list.fog() ? 1.0f : 0.0f);
    glUniform3fv(shapes_.Uniform("u_fog_colour"), 1, glm::value_ptr(list.fogColour()));
    SetFinishUniforms(shapes_, list, width, height);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    bool blending = false;
    for (const auto& batch : list.batches()) {
        if (batch.transparent && !blending) {
            // What shows through glass must be there first.
            if (background) {
                draw_background();
                use_shapes();
            }
            // Blended shapes test against the opaque picture but leave depth
            // alone, so one behind another still shows through it.
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            blending = true;
        }
        // Meshes wind counter-clockwise seen from outside; the camera's view
        // flips handedness, so on screen a front face winds clockwise, unless the
        // object's own scale flips it back.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        const Mesh& mesh = meshes_[static_cast<size_t>(batch.shape)];
        glBindVertexArray(mesh.vao);
        if (!area) {
            BindInstances(batch.first);
            glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertex_count,
                                  static_cast<GLsizei>(batch.count));
            ++calls;
            continue;
        }
        // Drawing part of the picture, only the shapes that reach into it can
        // change a pixel: the rest would cost their corners for nothing.
        const uint32_t end = batch.first + batch.count;
        uint32_t run_first = batch.first;
        uint32_t run_count = 0;
        for (uint32_t i = batch.first; i <= end; ++i) {
            if (i < end &&
                engine::WorldDamage::Footprint(view_projection, list.instances()[i], width, height)
                    .Overlaps(*area)) {
                run_first = run_count == 0 ? i : run_first;
                ++run_count;
                continue;
            }
            if (run_count > 0) {
                BindInstances(run_first);
                glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertex_count,
                                      static_cast<GLsizei>(run_count));
                ++calls;
                run_count = 0;
            }
        }
    }
    draw_background();
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    return calls;
}
