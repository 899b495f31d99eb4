#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::Quat;
using engine::Vec3;
using engine::Vec4;
using engine::World;
namespace math = engine::math;

void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// The world-space queries compose the placements directly; they must agree with
// the full matrix the renderer uses, through rotated, offset and scaled parents
// (uniform above, non-uniform at the leaf, as the game's figures are built).
TEST(Transform, WorldQueriesAgreeWithTheMatrixDownAChain) {
    World world;
    auto* root = world.CreateObject("root");
    auto* mid = world.CreateObject("mid", root);
    auto* leaf = world.CreateObject("leaf", mid);
    root->transform().SetLocalPosition({3.0f, -1.0f, 7.0f});
    root->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    root->transform().SetLocalScale(Vec3(2.0f));
    mid->transform().SetLocalPosition({0.5f, 1.5f, -2.0f});
    mid->transform().SetLocalEulerAngles({30.0f, -45.0f, 10.0f});
    mid->transform().SetLocalScale(Vec3(0.5f));
    leaf->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    leaf->transform().SetLocalEulerAngles({0.0f, 0.0f, 60.0f});
    leaf->transform().SetLocalScale({1.0f, 3.0f, 0.25f});

    const engine::Transform& t = leaf->transform();
    const engine::Mat4 m = t.localToWorld();
    ExpectNear(t.position(), Vec3(m[3]), "position");
    const Vec3 p{-0.7f, 0.3f, 2.2f};
    ExpectNear(t.TransformPoint(p), Vec3(m * Vec4(p, 1.0f)), "TransformPoint");
    ExpectNear(t.InverseTransformPoint(Vec3(m * Vec4(p, 1.0f))), p, "InverseTransformPoint");
    ExpectNear(t.lossyScale(), Vec3(1.0f, 3.0f, 0.25f), "lossyScale");
    const Quat expected_rotation = math::Euler(0.0f, 90.0f, 0.0f) *
                                   math::Euler(30.0f, -45.0f, 10.0f) *
                                   math::Euler(0.0f, 0.0f, 60.0f);
    EXPECT_LT(math::Angle(t.rotation(), expected_rotation), 0.01f);

    // Placing in world space under the chain lands where asked.
    leaf->transform().SetPosition({10.0f, 20.0f, 30.0f});
    ExpectNear(leaf->transform().position(), Vec3(10.0f, 20.0f, 30.0f), "SetPosition");
}

// A parent flattened to nothing along an axis maps every point onto a plane;
// placing a child in world space under it gives finite local coordinates, not
// the NaN of inverting a singular matrix.
TEST(Transform, PlacingUnderAFlattenedParentStaysFinite) {
    World world;
    auto* parent = world.CreateObject("parent");
    auto* child = world.CreateObject("child", parent);
    parent->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    parent->transform().SetLocalScale({2.0f, 0.0f, 1.0f});
    child->transform().SetPosition({5.0f, 9.0f, 3.0f});
    const Vec3 local = child->transform().localPosition();
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    ExpectNear(child->transform().position(), Vec3(5.0f, 2.0f, 3.0f), "flattened");
}

} // namespace
