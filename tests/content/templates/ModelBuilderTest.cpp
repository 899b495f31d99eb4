/*
 * Compares two ways of building the same model: Build under a group object that carries the
 * placement, and Place straight under a parent with the placement passed in. For four placements
 * it pairs the resulting parts by index and expects equal world matrices and equal shape sizes.
 * The grouped build serves as the reference, so no matrix is written out by hand.
 */
#include "content/templates/ModelBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "game/data/ModelData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec3;

// A model placed straight under its parent stands exactly as it would under
// a group of its own at that placement: offset, turned and grown as a whole,
// and mirrored as a whole too, parts that are turned of their own included.
TEST(ModelBuilderTest, APlacedModelStandsAsUnderAGroupMirrorAndAll) {
    game::ModelData model;
    // Centred at half its height of 3, the post stands on the ground. It is symmetrical and
    // unturned, so it would hide mistakes in mirroring that the arm shows.
    game::ModelPart post;
    post.size = {0.2f, 3.0f, 0.2f};
    post.offset = {0.0f, 1.5f, 0.0f};
    game::ModelPart arm;
    arm.size = {1.0f, 0.1f, 0.3f};
    arm.offset = {0.6f, 2.8f, 0.2f};
    // Turned about three axes and set off to one side, so a mirror that flipped the offset but not
    // the rotation would give a different matrix.
    arm.rotation = {10.0f, 35.0f, -20.0f};
    model.parts = {post, arm};

    struct Case {
        float yaw;
        float scale;
        bool mirror;
    };
    // Plain first, then turned and grown, then mirrored alone, then all three together, where a
    // wrong order of the steps would show.
    for (const Case c : {Case{0.0f, 1.0f, false}, Case{30.0f, 1.5f, false}, Case{0.0f, 1.0f, true},
                         Case{-70.0f, 0.8f, true}}) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " mirror " << c.mirror);
        engine::World world;
        engine::GameObject* course = world.CreateObject("Course");
        engine::GameObject* group = world.CreateObject("Group");
        const Vec3 at{-7.0f, 0.0f, -40.0f};
        group->transform().SetLocalPosition(at);
        group->transform().SetLocalEulerAngles({0.0f, c.yaw, 0.0f});
        if (c.mirror) {
            // The mirror is a negative x scale on the group, while the growth goes to Build as an
            // argument.
            group->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
        }
        content::ModelBuilder::Build(world, *group, model, c.scale);
        content::ModelBuilder::Place(world, *course, model, {at, c.yaw, c.scale, c.mirror}, "lamp",
                                     "Prop");

        std::vector<const engine::Transform*> grouped, placed;
        for (const engine::Transform* t : group->transform().children()) {
            grouped.push_back(t);
        }
        for (const engine::Transform* t : course->transform().children()) {
            placed.push_back(t);
            EXPECT_EQ(t->gameObject().name(), "lamp");
            EXPECT_TRUE(t->gameObject().CompareTag("Prop"));
        }
        // Must hold before the loop below, which uses one index for both lists and so also expects
        // both ways to create parts in the same order.
        ASSERT_EQ(placed.size(), grouped.size());
        for (size_t i = 0; i < placed.size(); ++i) {
            const engine::Mat4 want = grouped[i]->localToWorld();
            const engine::Mat4 got = placed[i]->localToWorld();
            for (int col = 0; col < 4; ++col) {
                for (int row = 0; row < 4; ++row) {
                    // The two ways round differently in floating point, so entries are compared
                    // within a small tolerance.
                    EXPECT_NEAR(got[col][row], want[col][row], 1e-4f)
                        << "part " << i << " [" << col << "][" << row << "]";
                }
            }
            // Size is kept on the renderer, so the matrices above say nothing about it.
            EXPECT_EQ(placed[i]->gameObject().GetComponent<engine::ShapeRenderer>()->size,
                      grouped[i]->gameObject().GetComponent<engine::ShapeRenderer>()->size);
        }
    }
}

} // namespace
