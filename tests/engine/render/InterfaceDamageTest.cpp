/*
 * Feeds vertex and index lists to one InterfaceDamage and checks the pixel rectangle it says must
 * be redrawn. Update compares each call with the one before, so the calls in a test form a chain:
 * the first answers with the whole picture, an identical repeat with nothing, and an edit with the
 * area of the changed triangles. Inserting or reordering a call changes what the next one is
 * compared with.
 */
#include "engine/render/InterfaceDamage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::InterfaceDamage;
using engine::PixelRect;
using engine::Vec2;
using engine::Vec4;
using Vertex = InterfaceDamage::Vertex;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Triangles {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // Corners go round from min, so a quad's vertices 0 and 3 share min.x and 0 and 1 share min.y.
    // The tests rely on this order when they edit vertices by number.
    void Quad(Vec2 min, Vec2 max, Vec4 colour = Vec4(1.0f)) {
        const auto first = static_cast<uint32_t>(vertices.size());
        const Vec4 clip(0.0f, 0.0f, kWidth, kHeight);
        for (const Vec2 p : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
            vertices.push_back({p, Vec2(0.0f), colour, clip});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

Triangles Panel() {
    Triangles t;
    t.Quad({10.0f, 10.0f}, {110.0f, 60.0f});
    t.Quad({300.0f, 500.0f}, {400.0f, 540.5f});
    return t;
}

TEST(InterfaceDamageTest, OnlyTheTrianglesThatChangedAreDrawnAgain) {
    InterfaceDamage damage;
    const PixelRect whole = PixelRect::Whole(kWidth, kHeight);
    Triangles t = Panel();
    EXPECT_EQ(damage.Update(t.vertices, t.indices, 1, kWidth, kHeight), whole);
    EXPECT_TRUE(damage.Update(t.vertices, t.indices, 1, kWidth, kHeight).empty());

    // A recoloured button: its quad, a pixel wider for the edge, and not the other.
    t.vertices[4].colour = t.vertices[5].colour = Vec4(0.5f);
    // The quad ends at y 540.5; one pixel more is 541.5, which rounds out to 542. Whole edges just
    // shift by one, 300 to 299 and 400 to 401.
    EXPECT_EQ(damage.Update(t.vertices, t.indices, 1, kWidth, kHeight),
              (PixelRect{299, 499, 401, 542}));

    // A moved one: where it was and where it is.
    t.vertices[0].position.x = 60.0f;
    t.vertices[3].position.x = 60.0f;
    EXPECT_EQ(damage.Update(t.vertices, t.indices, 1, kWidth, kHeight), (PixelRect{9, 9, 111, 61}));

    // One that goes: where it was.
    t = Panel();
    t.vertices[0].position.x = t.vertices[3].position.x = 60.0f;
    t.vertices[4].colour = t.vertices[5].colour = Vec4(0.5f);
    // This rebuilds the state of the last call, so the next Update differs only by the missing
    // second quad.
    damage.Update(t.vertices, t.indices, 1, kWidth, kHeight);
    t.vertices.resize(4);
    t.indices.resize(6);
    EXPECT_EQ(damage.Update(t.vertices, t.indices, 1, kWidth, kHeight),
              (PixelRect{299, 499, 401, 542}));
}

TEST(InterfaceDamageTest, ANewPageANewSizeOrForgettingDrawsEverything) {
    InterfaceDamage damage;
    const Triangles t = Panel();
    damage.Update(t.vertices, t.indices, 1, kWidth, kHeight);
    EXPECT_EQ(damage.Update(t.vertices, t.indices, 2, kWidth, kHeight),
              PixelRect::Whole(kWidth, kHeight));
    EXPECT_EQ(damage.Update(t.vertices, t.indices, 2, 960, 540), PixelRect::Whole(960, 540));
    damage.Forget();
    EXPECT_EQ(damage.Update(t.vertices, t.indices, 2, 960, 540), PixelRect::Whole(960, 540));
    EXPECT_TRUE(damage.Update(t.vertices, t.indices, 2, 960, 540).empty());
}

} // namespace
