/*
 * Builds the hero and camera rig templates in a bare world and checks what comes out through the
 * game's own singletons. The fixture registers both templates; a test then instantiates the hero,
 * adds the rig if it needs a view, and steps the world in ticks of 0.02 seconds before it looks at
 * poses, cameras or effects. No scene is loaded, so a test sees just what it placed itself. Down
 * the course is negative z, and the screen checks expect a picture 1080 wide and 1920 high.
 */
#include "content/templates/HeroTemplate.h"
#include "content/templates/CameraRigTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheCamera.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using content::CameraRigTemplate;
using content::HeroTemplate;
using engine::Vec3;

class HeroTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        HeroTemplate::Register(world);
        CameraRigTemplate::Register(world);
    }
    // Declared ahead of the world, so the services are constructed first and destroyed last, and
    // the world lives wholly within their lifetime.
    engine::ScopedTestServices services;
    engine::World world;
};

TEST_F(HeroTemplateTest, TheHeroComesWiredFacingDownTheCourse) {
    engine::GameObject* root = world.Instantiate(HeroTemplate::kName, {0.0f, 0.0f, 5.0f});
    ASSERT_NE(root, nullptr);
    auto* hero = game::PlayerCharacter::Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(&hero->gameObject(), root);
    EXPECT_TRUE(root->CompareTag("Player"));
    EXPECT_EQ(hero->start_pos, Vec3(0.0f, 0.0f, 5.0f));
    // For two unit vectors a dot product of 1 means the same direction, so this pins the facing to
    // negative z within a tiny rounding error.
    EXPECT_NEAR(glm::dot(root->transform().forward(), Vec3(0, 0, -1)), 1.0f, 1e-5f);
    ASSERT_NE(hero->animator, nullptr);
    ASSERT_NE(hero->collide, nullptr);
    ASSERT_TRUE(hero->grind_head);
    ASSERT_TRUE(hero->surprise_head);
    EXPECT_TRUE(hero->grind_head->activeSelf());
    EXPECT_FALSE(hero->surprise_head->activeSelf());
    EXPECT_TRUE(hero->tnt_throw_root);
    // The effect is held as a template name, not an object, so a name that was not registered
    // would show up here rather than at the first tackle.
    EXPECT_TRUE(world.HasTemplate(hero->money_fx));
}

TEST_F(HeroTemplateTest, ATackleShedsCashThatClearsItselfAway) {
    world.Instantiate(HeroTemplate::kName, Vec3(0.0f));
    world.Step(0.02f);
    game::PlayerCharacter::Get()->TackleTry();
    engine::GameObject* burst = world.Find(HeroTemplate::kMoneyBurst);
    ASSERT_NE(burst, nullptr);
    // The raw pointer must not be used once the burst is destroyed; the weak handle can still be
    // asked, and turns false when its object is gone.
    auto weak = burst->weak();
    // 60 ticks of 0.02 make 1.2 seconds, the longest the cash may lie about before it has removed
    // itself.
    for (int i = 0; i < 60; ++i) {
        world.Step(0.02f);
    }
    EXPECT_FALSE(weak);
}

TEST_F(HeroTemplateTest, TheRigFramesTheHeroFromAhead) {
    world.Instantiate(HeroTemplate::kName, Vec3(0.0f));
    engine::GameObject* rig = CameraRigTemplate::PlaceFor(world, Vec3(0.0f));
    ASSERT_NE(rig, nullptr);
    auto* camera = game::TheCamera::Get();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->cam, nullptr);
    EXPECT_EQ(game::TheCamera::GetCurrentCamera(), camera->cam);
    EXPECT_NE(camera->GetPostProcess(), nullptr);
    ASSERT_TRUE(camera->run_fx);
    EXPECT_FALSE(camera->run_fx->activeSelf());
    // The hero's chest is on screen, in the middle third.
    world.Step(0.02f);
    const Vec3 chest = camera->cam->WorldToScreenPoint({0.0f, 1.2f, 0.0f});
    EXPECT_GT(chest.z, 0.0f);
    EXPECT_NEAR(chest.x, 540.0f, 1.0f);
    // Screen heights of 640 and 1280 bound the middle third; 540 above is half the width.
    EXPECT_GT(chest.y, 1920.0f / 3.0f);
    EXPECT_LT(chest.y, 2.0f * 1920.0f / 3.0f);
}

TEST_F(HeroTemplateTest, HeRunsWithSwingingLimbsAndFallsOnHisFaceWhenCaught) {
    world.Instantiate(HeroTemplate::kName, Vec3(0.0f));
    auto* hero = game::PlayerCharacter::Get();
    engine::Transform* hip = hero->transform().Find("Body")->Find("HipRight");
    ASSERT_NE(hip, nullptr);
    // Both start at the far end of what a unit vector's z can be, so the first sample replaces
    // them.
    float lowest = 1.0f;
    float highest = -1.0f;
    for (int i = 0; i < 25; ++i) { // one stride
        world.Step(0.02f);
        // The hip's rotation applied to a straight-down leg gives the foot's direction, and its z
        // is the sine of the swing. A reach of 0.4 is about 24 degrees from the vertical.
        const float swing = (hip->localRotation() * Vec3(0.0f, -1.0f, 0.0f)).z;
        lowest = std::min(lowest, swing);
        highest = std::max(highest, swing);
    }
    EXPECT_TRUE(hero->animator->IsInState("Run"));
    EXPECT_LT(lowest, -0.4f); // the foot goes well behind him and well in front
    EXPECT_GT(highest, 0.4f);

    hero->Kill();
    // One second of ticks lets the fall play out before the pose is measured.
    for (int i = 0; i < 50; ++i) {
        world.Step(0.02f);
    }
    EXPECT_TRUE(hero->animator->IsInState("Fall"));
    // Lying along the way he ran: his body's up points down the course.
    const Vec3 up = hero->transform().Find("Body")->up();
    EXPECT_GT(glm::dot(up, Vec3(0.0f, 0.0f, -1.0f)), 0.9f);
}

TEST_F(HeroTemplateTest, TheIntroShotKeepsTheHeroInViewAsItSwoopsIn) {
    world.Instantiate(HeroTemplate::kName, Vec3(0.0f));
    CameraRigTemplate::PlaceFor(world, Vec3(0.0f));
    auto* camera = game::TheCamera::Get();
    ASSERT_TRUE(camera->camera_intro);
    engine::Camera* intro = camera->camera_intro.get();
    EXPECT_LT(intro->depth, camera->cam->depth);
    world.Step(0.02f);
    camera->StartIntroCamera();
    // Three seconds of ticks cover the whole shot. The hero's position is read afresh each time
    // round, so the check follows him if he moves, and one tick after the loop the intro must have
    // ended.
    for (int i = 0; i < 150; ++i) {
        world.Step(0.02f);
        if (camera->IsCameraIntro()) {
            const Vec3 chest = intro->WorldToScreenPoint(
                game::PlayerCharacter::Get()->transform().position() + Vec3(0.0f, 1.2f, 0.0f));
            ASSERT_GT(chest.z, 0.0f) << "frame " << i;
            ASSERT_GT(chest.x, 0.0f) << "frame " << i;
            ASSERT_LT(chest.x, 1080.0f) << "frame " << i;
            ASSERT_GT(chest.y, 0.0f) << "frame " << i;
            ASSERT_LT(chest.y, 1920.0f) << "frame " << i;
        }
    }
    // It ends on the gameplay framing, so the hand-over does not jump.
    EXPECT_LT(glm::length(intro->transform().localPosition()), 0.01f);
    world.Step(0.02f);
    EXPECT_FALSE(camera->IsCameraIntro());
}

} // namespace
