#include "engine/render/WorldDrawList.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/RenderSettings.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// The sun a scene gets when it has none of its own: from above, slightly from
// the side and from behind a camera that looks down the course.
const Vec3 kDefaultLightDirection = glm::normalize(Vec3(-0.35f, -1.0f, -0.55f));

// Bounding radius over depth past which an opaque shape counts as a backdrop.
constexpr float kBackdropReach = 0.6f;

// The six planes of a view-projection matrix, each as (normal, offset) with the
// inside where dot(normal, p) + offset >= 0.
std::array<Vec4, 6> FrustumPlanes(const Mat4& m) {
    const Vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    std::array<Vec4, 6> planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (Vec4& p : planes) {
        const float len = glm::length(Vec3(p));
        if (len > 0.0f) {
            p /= len;
        }
    }
    return planes;
}

bool SphereOutside(const std::array<Vec4, 6>& planes, const Vec3& centre, float radius) {
    for (const Vec4& p : planes) {
        if (glm::dot(Vec3(p), centre) + p.w < -radius) {
            return true;
        }
    }
    return false;
}

} // namespace

void WorldDrawList::Collect(const World& world, const Vec2& screen_size) {
    items_.clear();
    instances_.clear();
    batches_.clear();
    culled_ = 0;
    ChooseCamera(screen_size);
    ReadLighting(world);
    fog_hides_ = fog_ && Vec3(background_) == fog_colour_;
    if (has_camera_) {
        Gather(world);
        BuildBatches();
    }
}

void WorldDrawList::ChooseCamera(const Vec2& screen_size) {
    // Every camera clears the whole picture, so only the one drawn last (the
    // highest depth, the later one on a tie) can be seen; drawing the others
    // would be work thrown away.
    const Camera* chosen = nullptr;
    for (const Camera* c : Camera::All()) {
        if (c->IsActiveAndEnabled() && (!chosen || c->depth >= chosen->depth)) {
            chosen = c;
        }
    }
    has_camera_ = chosen != nullptr;
    post_ = PostProcessProfile{};
    if (!chosen) {
        background_ = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
        return;
    }
    const Vec2 size = glm::max(screen_size, Vec2(1.0f));
    view_ = chosen->ViewMatrix();
    projection_ = chosen->ProjectionMatrix(size.x / size.y);
    camera_position_ = chosen->transform().position();
    camera_forward_ = chosen->transform().forward();
    background_ = chosen->background;
    if (chosen->post_process && chosen->post_process->enabled) {
        post_ = *chosen->post_process;
    }
}

void WorldDrawList::ReadLighting(const World& world) {
    light_direction_ = kDefaultLightDirection;
    light_colour_ = Vec3(1.0f, 0.96f, 0.9f);
    if (const auto* light = world.FindObjectOfType<DirectionalLight>(); light && light->enabled) {
        light_direction_ = math::SafeNormalize(light->transform().forward());
        light_colour_ = light->colour * std::max(light->intensity, 0.0f);
    }
    const RenderSettings defaults;
    const RenderSettings* s = world.FindObjectOfType<RenderSettings>();
    if (!s) {
        s = &defaults;
    }
    ambient_ = s->ambient;
    fog_ = s->fog;
    fog_colour_ = s->fog_colour;
    fog_start_ = s->fog_start;
    // A fog band of no width would divide by zero in the shader.
    fog_end_ = std::max(s->fog_end, s->fog_start + 1e-3f);
}

void WorldDrawList::Gather(const World& world) {
    const auto planes = FrustumPlanes(projection_ * view_);
    for (const auto& object : world.objects()) {
        if (object->destroyed() || !object->activeInHierarchy()) {
            continue;
        }
        Mat4 object_to_world{0.0f};
        bool have_matrix = false;
        for (const auto& component : object->components()) {
            const Component* c = component.get();
            if (const auto* shape = dynamic_cast<const ShapeRenderer*>(c)) {
                if (!shape->visible || shape->colour.a <= 0.0f) {
                    continue;
                }
                if (!have_matrix) {
                    object_to_world = object->transform().localToWorld();
                    have_matrix = true;
                }
                Add(planes, shape->shape, glm::translate(object_to_world, shape->offset),
                    shape->colour, shape->size, false);
            } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(c)) {
                if (particles->enabled()) {
                    AddParticles(planes, *particles);
                }
            } else if (const auto* shadow = dynamic_cast<const BlobShadow*>(c)) {
                if (shadow->visible) {
                    AddShadow(planes, *shadow, object->transform().position());
                }
            }
        }
    }
}

void WorldDrawList::AddParticles(const std::array<Vec4, 6>& planes, const ParticleSystem& system) {
    for (size_t e = 0; e < system.emitterCount(); ++e) {
        const ParticleSystem::Emitter& settings = system.emitter(e);
        const ParticleSystem::Particle* p = system.particles(e);
        for (size_t i = 0, n = system.liveCount(e); i < n; ++i) {
            const float size = system.SizeOf(e, p[i]);
            const Vec4 colour = system.ColourOf(e, p[i]);
            if (size <= 0.0f || colour.a <= 0.0f) {
                continue;
            }
            Add(planes, settings.shape, system.ModelOf(e, p[i]), colour,
                settings.proportions * size, false);
        }
    }
}

void WorldDrawList::AddShadow(const std::array<Vec4, 6>& planes, const BlobShadow& shadow,
                              const Vec3& position) {
    const float height = std::max(position.y - shadow.ground, 0.0f);
    const float fade = 1.0f - std::clamp(height / std::max(shadow.fade_height, 1e-3f), 0.0f, 1.0f);
    if (fade <= 0.0f || shadow.radius <= 0.0f || shadow.opacity <= 0.0f) {
        return;
    }
    // Two discs, the inner darker, read as a soft edge without a texture.
    const float radius = shadow.radius * (0.6f + 0.4f * fade);
    const Vec3 at(position.x, shadow.ground + 0.03f, position.z);
    const Mat4 model = glm::translate(Mat4(1.0f), at);
    const float alpha = 0.5f * shadow.opacity * fade;
    const Vec4 colour(0.02f, 0.02f, 0.03f, alpha);
    const Vec3 outer(2.0f * radius, 0.01f, 2.0f * radius * shadow.stretch);
    Add(planes, ShapeRenderer::Shape::Cylinder, model, colour, outer, true);
    Add(planes, ShapeRenderer::Shape::Cylinder, glm::translate(model, Vec3(0.0f, 0.005f, 0.0f)),
        colour, outer * Vec3(0.7f, 1.0f, 0.7f), true);
}

void WorldDrawList::Add(const std::array<Vec4, 6>& planes, ShapeRenderer::Shape shape,
                        const Mat4& model, const Vec4& colour, const Vec3& size, bool on_ground) {
    Item item;
    item.shape = shape;
    item.instance.model = model;
    item.instance.colour = colour;
    item.instance.size = size;
    const Mat4& m = item.instance.model;
    const Vec3 centre(m[3]);
    const Vec3 scale(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
    const float radius = 0.5f * glm::length(glm::abs(size) * scale);
    // A shape wholly past the fog's end draws in the fog's colour; where that
    // is the background's, leaving it out looks the same and spares the
    // renderer every vertex of it (a course's far props, trees and rocks).
    if (SphereOutside(planes, centre, radius) ||
        (fog_hides_ && glm::length(centre - camera_position_) - radius > fog_end_)) {
        ++culled_;
        return;
    }
    item.instance.depth = glm::dot(centre - camera_position_, camera_forward_);
    if (!std::isfinite(item.instance.depth)) {
        return; // nowhere to draw it, and it would break the depth order
    }
    item.mirrored = glm::determinant(Mat4(m)) < 0.0f;
    item.transparent = on_ground || colour.a < 1.0f;
    // Whatever is visible over a shadow stands nearer than the ground under
    // it, so every shadow can go first among the blended shapes, and together
    // they make one draw instead of one each between the puffs and glass.
    item.ground = on_ground;
    // A shape that fills much of the view from where the camera stands (the
    // ground, a street's far wall) is mostly behind the small things on it:
    // drawn after them, the depth test spares the pixels they already cover,
    // and a software renderer spends most of its frame on pixels.
    item.backdrop =
        !item.transparent && radius > kBackdropReach * std::max(item.instance.depth, 1.0f);
    item.order = static_cast<uint32_t>(items_.size());
    items_.push_back(item);
}

void WorldDrawList::BuildBatches() {
    // Opaque first, grouped by mesh and near to far (so the depth test rejects
    // hidden pixels early); then blended shapes strictly far to near, which only
    // merge into one draw where neighbours share a mesh. Ties keep gathering
    // order; std::sort with the order as the last key does that without the
    // heap buffer std::stable_sort takes every frame.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.transparent != b.transparent) {
            return !a.transparent;
        }
        if (a.backdrop != b.backdrop) {
            return !a.backdrop;
        }
        if (a.transparent) {
            if (a.ground != b.ground) {
                return a.ground;
            }
            if (a.instance.depth != b.instance.depth) {
                return a.instance.depth > b.instance.depth;
            }
            return a.order < b.order;
        }
        if (a.shape != b.shape) {
            return a.shape < b.shape;
        }
        if (a.mirrored != b.mirrored) {
            return !a.mirrored;
        }
        if (a.instance.depth != b.instance.depth) {
            return a.instance.depth < b.instance.depth;
        }
        return a.order < b.order;
    });
    // Doubling: a reserve of the exact count would take the heap again at each
    // new high of a busy scene's shapes.
    if (items_.size() > instances_.capacity()) {
        instances_.reserve(std::max(items_.size(), 2 * instances_.capacity()));
    }
    for (const Item& item : items_) {
        const auto index = static_cast<uint32_t>(instances_.size());
        instances_.push_back(item.instance);
        if (!batches_.empty()) {
            Batch& last = batches_.back();
            if (last.shape == item.shape && last.mirrored == item.mirrored &&
                last.transparent == item.transparent) {
                ++last.count;
                continue;
            }
        }
        batches_.push_back({item.shape, item.mirrored, item.transparent, index, 1});
    }
}

} // namespace engine
