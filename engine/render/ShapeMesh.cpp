#include "engine/render/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Few enough facets to read as deliberately low-poly and stay cheap on a phone,
// enough that a sphere still looks round at a glance.
constexpr int kSegments = 16;
constexpr int kRings = 10; // even, so a capsule splits at an equator ring
} // namespace

ShapeMesh ShapeMesh::Build(ShapeRenderer::Shape shape) {
    ShapeMesh m;
    switch (shape) {
    case ShapeRenderer::Shape::Box:
        m.AddBox();
        break;
    case ShapeRenderer::Shape::Plane:
        m.AddPlane();
        break;
    case ShapeRenderer::Shape::Sphere:
        m.AddSphere(false);
        break;
    case ShapeRenderer::Shape::Capsule:
        m.AddSphere(true);
        break;
    case ShapeRenderer::Shape::Cylinder:
        m.AddCylinder();
        break;
    case ShapeRenderer::Shape::Prism:
        m.AddPrism();
        break;
    }
    return m;
}

Vec3 ShapeMesh::Place(const Vertex& v, const Vec3& size) {
    // Ends as round as the capsule is wide; the rest of the height is the body.
    const float end = std::min(size.x, size.y);
    const float k = std::abs(v.cap);
    const float y_scale = size.y + (end - size.y) * k;
    const float body = std::max(size.y - end, 0.0f) * 0.5f;
    return {v.position.x * size.x, v.position.y * y_scale + v.cap * body, v.position.z * size.z};
}

std::vector<ShapeMesh::FlatVertex> ShapeMesh::FlatTriangles() const {
    std::vector<FlatVertex> out;
    out.reserve(indices_.size());
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const Vertex& a = vertices_[indices_[i]];
        const Vertex& b = vertices_[indices_[i + 1]];
        const Vertex& c = vertices_[indices_[i + 2]];
        const Vec3 reference(1.0f, a.cap != 0.0f ? 2.0f : 1.0f, 1.0f);
        const Vec3 pa = Place(a, reference);
        const Vec3 n =
            math::SafeNormalize(glm::cross(Place(b, reference) - pa, Place(c, reference) - pa));
        // At the reference size the ends are of unit height, so their normals
        // are those of unit space, and the body's are level.
        for (const Vertex* v : {&a, &b, &c}) {
            out.push_back({v->position, v->cap, n});
        }
    }
    return out;
}

uint16_t ShapeMesh::AddVertex(const Vec3& p, float cap) {
    vertices_.push_back({p, cap});
    return static_cast<uint16_t>(vertices_.size() - 1);
}

void ShapeMesh::AddTriangle(uint16_t a, uint16_t b, uint16_t c) {
    indices_.insert(indices_.end(), {a, b, c});
}

// a, b, c, d counter-clockwise seen from outside.
void ShapeMesh::AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void ShapeMesh::AddBox() {
    // Corners indexed by bits: x = 1, y = 2, z = 4.
    uint16_t v[8];
    for (int i = 0; i < 8; ++i) {
        v[i] = AddVertex({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    }
    AddQuad(v[1], v[3], v[7], v[5]); // +x
    AddQuad(v[0], v[4], v[6], v[2]); // -x
    AddQuad(v[2], v[6], v[7], v[3]); // +y
    AddQuad(v[0], v[1], v[5], v[4]); // -y
    AddQuad(v[4], v[5], v[7], v[6]); // +z
    AddQuad(v[0], v[2], v[3], v[1]); // -z
}

void ShapeMesh::AddPlane() {
    // Seen from both sides: ground and walls are planes, and a camera that dips
    // below one should not see straight through it.
    const uint16_t a = AddVertex({-0.5f, 0.0f, -0.5f});
    const uint16_t b = AddVertex({0.5f, 0.0f, -0.5f});
    const uint16_t c = AddVertex({0.5f, 0.0f, 0.5f});
    const uint16_t d = AddVertex({-0.5f, 0.0f, 0.5f});
    AddQuad(a, d, c, b); // up
    AddQuad(a, b, c, d); // down
}

void ShapeMesh::AddSphere(bool capsule) {
    // Rings from the top pole down; a capsule doubles the equator so the top
    // half and the bottom half can move apart.
    std::vector<std::vector<uint16_t>> rings;
    const auto ring_at = [&](int r, float cap) {
        const float phi = std::numbers::pi_v<float> * static_cast<float>(r) / kRings;
        const float y = 0.5f * std::cos(phi);
        const float radius = 0.5f * std::sin(phi);
        std::vector<uint16_t> ring;
        if (r == 0 || r == kRings) {
            ring.push_back(AddVertex({0.0f, y, 0.0f}, cap));
            return ring;
        }
        for (int s = 0; s < kSegments; ++s) {
            const float theta =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
            ring.push_back(AddVertex({radius * std::cos(theta), y, radius * std::sin(theta)}, cap));
        }
        return ring;
    };
    for (int r = 0; r <= kRings; ++r) {
        const float cap = !capsule ? 0.0f : (r < kRings / 2 ? 1.0f : -1.0f);
        if (capsule && r == kRings / 2) {
            rings.push_back(ring_at(r, 1.0f));
        }
        rings.push_back(ring_at(r, cap));
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const auto& up = rings[i];
        const auto& down = rings[i + 1];
        for (int s = 0; s < kSegments; ++s) {
            const size_t s1 = static_cast<size_t>(s);
            const size_t s2 = static_cast<size_t>((s + 1) % kSegments);
            if (up.size() == 1) {
                AddTriangle(up[0], down[s2], down[s1]);
            } else if (down.size() == 1) {
                AddTriangle(up[s1], up[s2], down[0]);
            } else {
                AddQuad(up[s1], up[s2], down[s2], down[s1]);
            }
        }
    }
}

void ShapeMesh::AddCylinder() {
    std::vector<uint16_t> top, bottom;
    for (int s = 0; s < kSegments; ++s) {
        const float theta = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / kSegments;
        const float x = 0.5f * std::cos(theta);
        const float z = 0.5f * std::sin(theta);
        top.push_back(AddVertex({x, 0.5f, z}));
        bottom.push_back(AddVertex({x, -0.5f, z}));
    }
    const uint16_t top_centre = AddVertex({0.0f, 0.5f, 0.0f});
    const uint16_t bottom_centre = AddVertex({0.0f, -0.5f, 0.0f});
    for (int s = 0; s < kSegments; ++s) {
        const size_t s1 = static_cast<size_t>(s);
        const size_t s2 = static_cast<size_t>((s + 1) % kSegments);
        AddQuad(top[s1], top[s2], bottom[s2], bottom[s1]);
        AddTriangle(top_centre, top[s2], top[s1]);
        AddTriangle(bottom_centre, bottom[s1], bottom[s2]);
    }
}

void ShapeMesh::AddPrism() {
    // The triangle's corners, apex first, at the back (z = -0.5) and the front.
    const Vec3 corners[3] = {{0.0f, 0.5f, 0.0f}, {-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}};
    uint16_t back[3], front[3];
    for (int i = 0; i < 3; ++i) {
        back[i] = AddVertex(corners[i] + Vec3(0.0f, 0.0f, -0.5f));
        front[i] = AddVertex(corners[i] + Vec3(0.0f, 0.0f, 0.5f));
    }
    AddTriangle(front[0], front[1], front[2]);
    AddTriangle(back[0], back[2], back[1]);
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        AddQuad(front[i], back[i], back[j], front[j]);
    }
}

} // namespace engine
