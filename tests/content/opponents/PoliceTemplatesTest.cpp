/*
 * Instantiates the police officers, cars and trucks from their templates, steps a world at 60
 * frames a second and checks the wiring, poses and collisions that result. Most tests share a
 * fixture that registers only the police templates, and they drive the animators by trigger or
 * parameter before sampling transforms. The crowd test reads recorded physics events instead. The
 * last test registers all content in a world of its own and inspects the parts of the vehicles
 * without stepping time.
 */
#include "content/opponents/PoliceTemplates.h"

#include "content/ContentRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/fx/FlashingLights.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/opponents/PoliceOnCar.h"
#include "tests/support/PhysicsRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using content::PoliceTemplates;
using engine::Vec3;

class PoliceTemplatesTest : public ::testing::Test {
protected:
    // Templates are instantiated by name, so they have to be registered before a test body runs.
    void SetUp() override { PoliceTemplates::Register(world); }
    // Advances in fixed steps of a sixtieth of a second, so 0.5 gives 30 steps. The cast drops any
    // fraction of a step.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            world.Step(1.0f / 60.0f);
        }
    }
    // Declared before the world so that the services exist when it is built and outlive it when
    // members are destroyed in reverse order.
    engine::ScopedTestServices services;
    engine::World world;
};

// Every officer comes whole: the parts his behaviour reads, cries to play, a
// dust template that exists, and a body that lies flat after either way down.
TEST_F(PoliceTemplatesTest, OfficersAreWiredAndFallFlatOnTackleAndDeath) {
    for (const char* name : PoliceTemplates::kOfficerTemplates) {
        for (const char* way : {"Tackle", "Death"}) {
            SCOPED_TRACE(std::string(name) + " " + way);
            engine::GameObject* o = world.Instantiate(name, Vec3(0.0f));
            ASSERT_NE(o, nullptr);
            auto* p = o->GetComponent<game::Police>();
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(o->CompareTag("Enemy"));
            EXPECT_FALSE(p->death_audio.empty());
            EXPECT_TRUE(world.HasTemplate(p->dust_prefab));
            ASSERT_TRUE(p->center_bone);
            ASSERT_NE(p->animator, nullptr);
            ASSERT_TRUE(p->head_neutral && p->head_shout && p->head_death);
            // Holds both ways: the river runner must have the flag set and the other officers must
            // not.
            EXPECT_EQ(p->is_river_level, std::string(name) == PoliceTemplates::kRunnerRiver);
            Seconds(0.2f);
            // The string that labels the case is also the name of the animator trigger.
            p->animator->SetTrigger(way);
            Seconds(1.0f);
            // The up vector has length 1, so a y under 0.35 means a tilt of about 70 degrees or
            // more from upright. Taking the absolute value also rejects a body standing on its
            // head.
            const Vec3 up = p->animator->transform().up();
            EXPECT_LT(std::abs(up.y), 0.35f); // lying down, not standing
            world.Destroy(o);
            Seconds(0.1f);
        }
    }
}

// The run cycle: arms and legs swing against each other about x, wider with a
// longer stride, and the body leans in by the stride, bobbing twice a round.
TEST_F(PoliceTemplatesTest, RunCycleSwingsTheLimbsByTheStride) {
    constexpr float kPi = 3.14159265358979f;
    for (int stride = 0; stride < 4; ++stride) {
        SCOPED_TRACE(stride);
        engine::GameObject* o = world.Instantiate(PoliceTemplates::kRunner, Vec3(0.0f));
        engine::Animator* a = o->GetComponent<game::Police>()->animator;
        // Set before the first step, so the run cycle is sampled with this stride from its first
        // frame.
        a->SetInteger("Random", stride);
        engine::Transform& model = a->transform();
        // The counts add up: the pose is sampled after 1, 8 and 19 steps, at different points of
        // the swing.
        for (const int frames : {1, 7, 11}) {
            for (int i = 0; i < frames; ++i) {
                world.Step(1.0f / 60.0f);
            }
            // The normalized time read next describes the current state, so the expected angles
            // hold only while that state is Run.
            ASSERT_EQ(a->currentState(), "Run");
            // One full cycle per unit of normalized time: at 0.25 the sine is 1 and the limbs are
            // at their widest, at 0.75 it is -1 and they are reversed.
            const float s = std::sin(a->normalizedTime() * 2.0f * kPi);
            // The widest swing is 30, 38, 46 and 54 degrees for strides 0 to 3. The hips take 0.8
            // of that with the sign flipped on each side, so 24 degrees at stride 0.
            const float swing = (30.0f + 8.0f * static_cast<float>(stride)) * s;
            const struct {
                const char* part;
                float degrees;
            } limbs[] = {{"ShoulderL", swing},
                         {"ShoulderR", -swing},
                         {"HipL", -0.8f * swing},
                         {"HipR", 0.8f * swing}};
            for (const auto& limb : limbs) {
                const engine::Transform* t = model.Find(limb.part);
                ASSERT_NE(t, nullptr) << limb.part;
                const engine::Quat want = engine::math::Euler(limb.degrees, 0.0f, 0.0f);
                // A quaternion and its negative are the same rotation, so a dot product of either
                // 1 or -1 counts as a match.
                EXPECT_NEAR(std::abs(glm::dot(t->localRotation(), want)), 1.0f, 1e-6f)
                    << limb.part << " " << limb.degrees;
            }
            // The lean depends on the stride alone, from -8 degrees at stride 0 to -14 at stride
            // 3, and stays constant through the cycle.
            const engine::Quat lean =
                engine::math::Euler(-8.0f - 2.0f * static_cast<float>(stride), 0.0f, 0.0f);
            EXPECT_NEAR(std::abs(glm::dot(model.localRotation(), lean)), 1.0f, 1e-6f);
            // The absolute sine peaks at 0.08 on both halves of the cycle, which gives the two
            // bobs.
            EXPECT_NEAR(model.localPosition().y, std::abs(s) * 0.08f, 1e-6f);
        }
        world.Destroy(o);
        world.Step(1.0f / 60.0f);
    }
}

// A crowd of officers costs no pairs among themselves, but each still meets the
// floor and the cars, and once down they knock into one another again.
TEST_F(PoliceTemplatesTest, OfficersPassThroughEachOtherButMeetTheFloorAndCars) {
    world.Build([&] {
        engine::GameObject* floor = world.CreateObject("Floor");
        floor->SetTag("Floor");
        // The box is 1 high and centred half a unit down, so its top lies at y 0, the height at
        // which the officers are placed.
        floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>(Vec3(40.0f, 1.0f, 400.0f));
    });
    std::vector<engine::GameObject*> officers;
    std::vector<engine::test::PhysicsRecorder*> logs;
    for (const char* name : {PoliceTemplates::kRunner, PoliceTemplates::kRunnerHeavy}) {
        // The officers stand only 0.2 apart along z, to show that living ones do not register each
        // other.
        officers.push_back(world.Instantiate(name, Vec3(0.0f, 0.0f, 0.2f * officers.size())));
        logs.push_back(officers.back()->AddComponent<engine::test::PhysicsRecorder>());
    }
    Seconds(0.5f);
    for (engine::test::PhysicsRecorder* log : logs) {
        // Compares the whole log, so an event from the other officer, or a second entry to the
        // floor, would fail here.
        EXPECT_EQ(log->calls, std::vector<std::string>{"enter Floor (Floor)"});
    }

    // Placed at z 0.1, midway between the officers, so that it meets both at once.
    engine::GameObject* car = world.Instantiate(PoliceTemplates::kCar, Vec3(0.0f, 0.0f, 0.1f));
    Seconds(0.1f);
    for (size_t i = 0; i < officers.size(); ++i) {
        EXPECT_EQ(logs[i]->Count("enter", car->name()), 1) << i;
        EXPECT_TRUE(officers[i]->GetComponent<game::Police>()->IsDead()) << i;
    }
    // With the car gone, the contacts checked below must come from the floor and the other
    // officer.
    world.Destroy(car);
    // Down and solid, they land on the floor and on each other.
    Seconds(3.0f);
    for (size_t i = 0; i < officers.size(); ++i) {
        EXPECT_GE(logs[i]->Count("contact", "Floor"), 1) << i;
        // The index 1 - i picks the other officer and works only for exactly two of them; a third
        // would need a different pairing.
        EXPECT_GE(logs[i]->Count("contact", officers[1 - i]->name()), 1) << i;
    }
}

// The loop covers the rider's hop and the upward flight for both vehicles. The explosion is tried
// on a separate car, because those in the loop are destroyed after flying.
TEST_F(PoliceTemplatesTest, CarsCarryARiderWhoHopsOffAndBodiesThatFlyOrChar) {
    for (const char* name : {PoliceTemplates::kCar, PoliceTemplates::kTruck}) {
        SCOPED_TRACE(name);
        engine::GameObject* o = world.Instantiate(name, Vec3(0.0f, 0.0f, 30.0f));
        auto* car = o->GetComponent<game::PoliceCar>();
        ASSERT_NE(car, nullptr);
        ASSERT_NE(car->animator, nullptr);
        game::PoliceOnCar* rider = car->police.get();
        ASSERT_NE(rider, nullptr);
        Seconds(0.1f);
        rider->Jump();
        Seconds(0.3f);
        // Measured as a local position, so the height is that of the hop itself and not of the
        // vehicle beneath the rider.
        EXPECT_GT(rider->animator->transform().GetChild(0)->localPosition().y, 0.3f);

        car->animator->SetTrigger("FlyUp");
        Seconds(2.0f);
        // The height is read from the animator's transform, the one the trigger drives, and not
        // from the vehicle's root object.
        EXPECT_GT(car->animator->transform().position().y, 8.0f);
        world.Destroy(o);
        Seconds(0.1f);
    }
    engine::GameObject* o = world.Instantiate(PoliceTemplates::kCar, Vec3(2.0f, 0.0f, 30.0f));
    auto* car = o->GetComponent<game::PoliceCar>();
    Seconds(0.1f);
    car->Explode();
    Seconds(1.5f);
    // The root is compared exactly, with no tolerance, so an explosion may not shift it at all;
    // the animated body below is allowed 0.05 from its resting height.
    EXPECT_EQ(o->transform().position(), Vec3(2.0f, 0.0f, 30.0f)); // the wreck stays
    EXPECT_NEAR(car->animator->transform().localPosition().y, 0.0f, 0.05f);
}

// The shipped car and truck wear their models: four wheels, windows and a
// light bar whose halves flash.
TEST(PoliceModels, TheCarsWearWheelsWindowsAndAFlashingLightBar) {
    engine::ScopedTestServices services;
    engine::World world;
    content::RegisterAll(world);
    for (const char* name : {PoliceTemplates::kCar, PoliceTemplates::kTruck}) {
        SCOPED_TRACE(name);
        engine::GameObject* car = world.Instantiate(name, Vec3(0.0f));
        ASSERT_NE(car, nullptr);
        std::vector<engine::ShapeRenderer*> parts;
        car->GetComponentsInChildren(parts, true);
        const auto count = [&](const std::string& prefix) {
            return std::count_if(parts.begin(), parts.end(), [&](const engine::ShapeRenderer* p) {
                // Searching backwards from position 0 can match only at the start, so this tests
                // for a prefix and counts numbered or suffixed names too.
                return p->gameObject().name().rfind(prefix, 0) == 0;
            });
        };
        EXPECT_EQ(count("Wheel"), 4);
        // The two kinds are added together, so two of either kind, or one of each, are enough.
        EXPECT_GE(count("Windscreen") + count("SideWindow"), 2);
        EXPECT_EQ(count("FlashRed"), 1);
        EXPECT_EQ(count("FlashBlue"), 1);
        EXPECT_GE(count("Headlight"), 2);
        EXPECT_NE(car->GetComponentInChildren<game::FlashingLights>(), nullptr);
    }
}

} // namespace
