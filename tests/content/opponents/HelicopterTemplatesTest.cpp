/*
 * Builds the helicopter from its template and steps a world at 60 frames a second to see that its
 * parts are wired and that a flung car can bring it down. Both template sets are registered first,
 * since the second test puts a police car and a helicopter in one world.
 */
#include "content/opponents/HelicopterTemplates.h"

#include "content/opponents/PoliceTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/opponents/Helico.h"
#include "game/opponents/Missile.h"
#include "game/opponents/PoliceCar.h"

#include <gtest/gtest.h>

namespace {

using content::HelicopterTemplates;
using content::PoliceTemplates;
using engine::Vec3;

class HelicopterTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        PoliceTemplates::Register(world);
        HelicopterTemplates::Register(world);
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            world.Step(1.0f / 60.0f);
        }
    }
    // Placed so that, once it has climbed on its first frame, it hangs at `at`.
    game::Helico* HelicopterAt(const Vec3& at) {
        // The start is 10 units below the wanted place to cancel the climb: for a height of 4.5 it
        // is created at -5.5. The three frames stepped next give it time to get there.
        auto* h = world.Instantiate(HelicopterTemplates::kHelicopter, at - Vec3(0.0f, 10.0f, 0.0f))
                      ->GetComponent<game::Helico>();
        Seconds(0.05f);
        return h;
    }
    engine::ScopedTestServices services;
    engine::World world;
};

TEST_F(HelicopterTemplatesTest, TheHelicopterCarriesItsCrewLaunchPointAndMissile) {
    game::Helico* h = HelicopterAt(Vec3(4.0f, 4.0f, 10.0f));
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->helico, nullptr);
    ASSERT_NE(h->helico_guy, nullptr);
    EXPECT_NE(h->helico, h->helico_guy);
    ASSERT_NE(h->missile_root.get(), nullptr);
    engine::GameObject* m = world.Instantiate(h->missile_prefab, Vec3(0.0f, 5.0f, 0.0f));
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->GetComponent<game::Missile>(), nullptr);
    EXPECT_TRUE(world.HasTemplate(m->GetComponent<game::Missile>()->explosion));
    // The machine and its crew member have separate animators. The shot is triggered before the
    // kill, and half a second later each must be in its own state, so the death of one does not
    // override the other.
    h->helico_guy->SetTrigger("Shoot");
    h->Kill();
    Seconds(0.5f);
    EXPECT_TRUE(h->helico->IsInState("Death"));
    EXPECT_TRUE(h->helico_guy->IsInState("Shoot"));
}

// A car flung up by the ramp takes its own volume up with its body, and so can
// strike the helicopter overhead; one driving under it on the road cannot.
TEST_F(HelicopterTemplatesTest, ACarFlungUpFromTheRoadBringsDownTheHelicopterAbove) {
    // The unflung pass is the control: with the same car and helicopter positions and the same 1.5
    // seconds, the helicopter must live, so its death in the second pass comes from the fling.
    for (bool flung : {false, true}) {
        SCOPED_TRACE(flung);
        engine::GameObject* car_object =
            world.Instantiate(PoliceTemplates::kCar, Vec3(1.0f, 0.0f, 0.0f));
        auto* car = car_object->GetComponent<game::PoliceCar>();
        game::Helico* h = HelicopterAt(Vec3(1.0f, 4.5f, -2.0f));
        if (flung) {
            car->animator->SetTrigger("FlyUp");
        }
        Seconds(1.5f);
        EXPECT_EQ(h->is_dead, flung);
        // Both objects go, and a few frames pass, so the second round does not start with the
        // first round's car or helicopter still in the world.
        world.Destroy(car_object);
        world.Destroy(&h->gameObject());
        Seconds(0.1f);
    }
}

} // namespace
