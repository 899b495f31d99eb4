#include "engine/render/ShapeMesh.h"

#include <gtest/gtest.h>

namespace {

using engine::ShapeMesh;
using engine::Vec3;
using Shape = engine::ShapeRenderer::Shape;

TEST(ShapeMesh, ClosedShapesFillTheUnitBoxAndWindOutward) {
    for (Shape shape : {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::Cylinder, Shape::Prism}) {
        const ShapeMesh mesh = ShapeMesh::Build(shape);
        Vec3 lo(1e9f), hi(-1e9f);
        for (const auto& v : mesh.vertices()) {
            const Vec3 p = ShapeMesh::Place(v, Vec3(1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        EXPECT_NEAR(lo.y, -0.5f, 1e-5f) << static_cast<int>(shape);
        EXPECT_NEAR(hi.y, 0.5f, 1e-5f) << static_cast<int>(shape);
        EXPECT_NEAR(hi.x, 0.5f, 1e-5f) << static_cast<int>(shape);
        // Every face turns away from the centre: culling and lighting depend on it.
        const auto& idx = mesh.indices();
        for (size_t i = 0; i < idx.size(); i += 3) {
            const Vec3 a = mesh.vertices()[idx[i]].position;
            const Vec3 b = mesh.vertices()[idx[i + 1]].position;
            const Vec3 c = mesh.vertices()[idx[i + 2]].position;
            const Vec3 n = glm::cross(b - a, c - a);
            if (glm::length(n) < 1e-9f) {
                continue; // the capsule's equator seam has no area at unit size
            }
            EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f), 0.0f)
                << "shape " << static_cast<int>(shape) << " triangle " << i / 3;
        }
    }
}

TEST(ShapeMesh, TallCapsulesKeepRoundEnds) {
    // A capsule 1 wide and 3 tall: the ends stay half-spheres of radius 0.5 and
    // the body takes the rest of the height.
    const ShapeMesh mesh = ShapeMesh::Build(Shape::Capsule);
    const Vec3 size(1.0f, 3.0f, 1.0f);
    float top = -1e9f;
    for (const auto& v : mesh.vertices()) {
        const Vec3 p = ShapeMesh::Place(v, size);
        top = std::max(top, p.y);
        if (v.cap != 0.0f) {
            const Vec3 end_centre(0.0f, v.cap * 1.0f, 0.0f);
            EXPECT_NEAR(glm::length(p - end_centre), 0.5f, 1e-4f);
        }
    }
    EXPECT_NEAR(top, 1.5f, 1e-5f);
}

TEST(ShapeMesh, FlatTrianglesCarryTheirFacesOutwardNormalAtAnySize) {
    // The normal for a size, as the renderer makes it: the unit normal through
    // the cofactor of the region's scale, the capsule's ends scaled as wide as
    // the capsule is.
    const auto normal_for = [](const ShapeMesh::FlatVertex& v, const Vec3& size) {
        const float end = std::min(size.x, size.y);
        const float y = size.y + (end - size.y) * std::abs(v.cap);
        return v.normal * Vec3(y * size.z, size.x * size.z, size.x * y);
    };
    for (Shape shape :
         {Shape::Box, Shape::Sphere, Shape::Capsule, Shape::Cylinder, Shape::Plane, Shape::Prism}) {
        const ShapeMesh mesh = ShapeMesh::Build(shape);
        const auto corners = mesh.FlatTriangles();
        ASSERT_EQ(corners.size(), mesh.indices().size()) << static_cast<int>(shape);
        for (const Vec3 size : {Vec3(1.0f), Vec3(2.0f, 3.0f, 0.5f), Vec3(0.4f, 2.5f, 0.4f)}) {
            for (size_t i = 0; i < corners.size(); i += 3) {
                ShapeMesh::Vertex a{corners[i].position, corners[i].cap};
                ShapeMesh::Vertex b{corners[i + 1].position, corners[i + 1].cap};
                ShapeMesh::Vertex c{corners[i + 2].position, corners[i + 2].cap};
                const Vec3 pa = ShapeMesh::Place(a, size);
                const Vec3 face =
                    glm::cross(ShapeMesh::Place(b, size) - pa, ShapeMesh::Place(c, size) - pa);
                if (glm::length(face) < 1e-6f) {
                    continue; // no pixels to light
                }
                const Vec3 n = glm::normalize(normal_for(corners[i], size));
                EXPECT_NEAR(glm::dot(n, glm::normalize(face)), 1.0f, 1e-4f)
                    << "shape " << static_cast<int>(shape) << " triangle " << i / 3 << " size "
                    << size.x << "x" << size.y << "x" << size.z;
                EXPECT_EQ(corners[i].normal, corners[i + 2].normal);
            }
        }
    }
}

} // namespace
