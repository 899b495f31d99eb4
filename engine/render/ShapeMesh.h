#pragma once

#include "engine/math/MathUtil.h"
#include "engine/render/ShapeRenderer.h"

#include <cstdint>
#include <vector>

namespace engine {

// Unit geometry for each primitive, filling the box from -0.5 to 0.5 on every
// axis (a plane lies flat at y = 0). A draw scales it by the shape's size.
//
// The shape is built with each vertex shared by every face that meets it;
// for drawing, FlatTriangles gives every triangle vertices of its own, each
// carrying the face's normal, so a face is lit once, at its corners, and not
// again at every pixel.
//
// Capsules keep round ends at any height: each vertex carries which end it
// belongs to (+1 top, -1 bottom, 0 elsewhere) and the renderer stretches only
// the straight part between the ends.
class ShapeMesh {
public:
    struct Vertex {
        Vec3 position;
        float cap = 0.0f;
    };

    // A triangle's corner for drawing, with the normal of its face in the
    // shape's unit space (before the size; see FlatTriangles).
    struct FlatVertex {
        Vec3 position;
        float cap = 0.0f;
        Vec3 normal;
    };

    static ShapeMesh Build(ShapeRenderer::Shape shape);

    // Three vertices a triangle, in the order of indices(). A size scales each
    // region of a shape by a diagonal (a capsule's ends by their own height),
    // so a face's normal for a size is this one times that diagonal's cofactor,
    // (sy sz, sx sz, sx sy). The capsule's body has no height at unit size; its
    // normals are those of a capsule twice as tall as wide.
    std::vector<FlatVertex> FlatTriangles() const;

    // Where a unit vertex ends up for a shape of the given size, as the vertex
    // shader computes it.
    static Vec3 Place(const Vertex& v, const Vec3& size);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    // Triangles, wound counter-clockwise seen from outside.
    const std::vector<uint16_t>& indices() const { return indices_; }
    size_t triangleCount() const { return indices_.size() / 3; }

private:
    void AddBox();
    void AddPlane();
    void AddSphere(bool capsule);
    void AddCylinder();
    void AddPrism();
    uint16_t AddVertex(const Vec3& p, float cap = 0.0f);
    void AddTriangle(uint16_t a, uint16_t b, uint16_t c);
    void AddQuad(uint16_t a, uint16_t b, uint16_t c, uint16_t d);

    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
};

} // namespace engine
