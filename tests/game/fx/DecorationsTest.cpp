#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/core/PlayerCharacter.h"
#include "game/fx/BoatSplash.h"
#include "game/fx/CarHorizon.h"
#include "game/fx/Invisible.h"
#include "game/fx/PlaneHelice.h"
#include "game/fx/PuddleSplash.h"
#include "game/fx/SpawnFX.h"
#include "game/fx/WorldCurve.h"
#include "game/opponents/PoliceCar.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vec3;
namespace math = engine::math;

// Seconds per frame, so 50 frames make one second.
constexpr float kDt = 0.02f;

// A scene with a bare hero who runs (and, when told, drifts sideways) on his own.
class DecorationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* o = world.CreateObject("Hero");
        o->transform().SetPosition({0.0f, 0.0f, 0.0f});
        hero = o->AddComponent<game::PlayerCharacter>();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kDt);
        }
    }

    template <typename T> T* Place(const Vec3& position) {
        GameObject* o = world.CreateObject("Decoration");
        // Set before the component is added, so the component finds its object already in place.
        o->transform().SetPosition(position);
        return o->AddComponent<T>();
    }

    engine::ScopedTestServices services;
    engine::World world;
    game::PlayerCharacter* hero = nullptr;
};

TEST_F(DecorationsTest, WorldCurveTravelsRigidlyWithTheHero) {
    auto* curve = Place<game::WorldCurve>({3.0f, 1.0f, -40.0f});
    Frames(1);
    // The hero starts at the origin, so the offset equals the placed position. The exact match
    // shows it is taken before he has moved.
    EXPECT_EQ(curve->start_offset, Vec3(3.0f, 1.0f, -40.0f));

    // Sideways as well as forward, the offset holds exactly in every frame.
    for (int i = 0; i < 30; ++i) {
        // Pushes him sideways between frames, 1.5 units over the 30 frames, on top of his own
        // running.
        hero->transform().Translate({0.05f, 0.0f, 0.0f});
        Frames(1);
        const Vec3 offset = curve->transform().position() - hero->transform().position();
        ASSERT_NEAR(offset.x, 3.0f, 1e-4f);
        ASSERT_NEAR(offset.y, 1.0f, 1e-4f);
        ASSERT_NEAR(offset.z, -40.0f, 1e-4f);
    }
    EXPECT_LT(hero->transform().position().z, -1.0f); // he did run meanwhile
}

TEST_F(DecorationsTest, CarHorizonDrivesOffOnlyWhenPlacedAheadOfTheHero) {
    struct Case {
        float z;
        bool moves;
    };
    // The hero starts at z = 0 and runs toward smaller z.
    for (const Case c :
         {Case{-30.0f, true}, Case{-0.5f, true}, Case{5.0f, false}, Case{0.0f, false}}) {
        // The same hero runs on through all the cases, so he is some frames further along in the
        // later ones. The car at -0.5 must still be ahead of him after the first.
        SCOPED_TRACE(c.z);
        auto* car = Place<game::CarHorizon>({6.0f, 0.0f, c.z});
        car->transform().SetRotation(math::Euler(0.0f, -90.0f, 0.0f)); // heading to -x
        Frames(1);
        EXPECT_EQ(car->moving, c.moves);
        const Vec3 p = car->transform().position();
        if (c.moves) {
            // At 10 units a second one frame covers 0.2, so x goes from 6.0 to 5.8.
            EXPECT_NEAR(p.x, 6.0f - 10.0f * kDt, 1e-4f);
        } else {
            EXPECT_EQ(p.x, 6.0f);
        }
        world.Destroy(&car->gameObject());
    }
}

TEST_F(DecorationsTest, CarHorizonKeepsDrivingAfterTheHeroPassesIt) {
    // A frame and a half of his run ahead of him: it sets off, then he passes it.
    const float ahead = -1.5f * hero->move_speed * kDt;
    auto* car = Place<game::CarHorizon>({6.0f, 0.0f, ahead});
    car->move_speed = 1.0f;
    car->transform().SetRotation(math::Euler(0.0f, 0.0f, 0.0f)); // heading to +z, back past him
    Frames(50);
    EXPECT_TRUE(car->moving);
    EXPECT_GT(car->transform().position().z, hero->transform().position().z);
    EXPECT_NEAR(car->transform().position().z, ahead + 50 * kDt, 1e-3f);
}

TEST_F(DecorationsTest, SpawnFXRemovesItsObjectAfterItsLifetime) {
    GameObject* fx = world.CreateObject("Burst");
    world.CreateObject("Child", fx);
    fx->AddComponent<game::SpawnFX>()->lifetime = 1.0f;
    // A weak handle can still be asked after the object is gone, which a plain pointer cannot.
    auto weak = fx->weak();
    // The clock starts on its first frame: 1 s is 16 more frames of 1/16 s.
    for (int i = 0; i < 16; ++i) {
        // One sixteenth is exact in binary, so the sum has no rounding. The first of these frames
        // starts the clock, which leaves 15/16 s elapsed after the loop; the next step reaches the
        // full second.
        world.Step(0.0625f);
    }
    EXPECT_TRUE(weak);
    world.Step(0.0625f);
    EXPECT_FALSE(weak);
    EXPECT_EQ(world.Find("Child"), nullptr);
}

TEST_F(DecorationsTest, InvisibleHidesTheFirstShapeBelowItAndStops) {
    GameObject* marker = world.CreateObject("Marker");
    GameObject* child = world.CreateObject("Mesh", marker);
    GameObject* other = world.CreateObject("Other", marker);
    auto* first = child->AddComponent<engine::ShapeRenderer>();
    auto* second = other->AddComponent<engine::ShapeRenderer>();
    auto* invisible = marker->AddComponent<game::Invisible>();
    Frames(1);
    EXPECT_FALSE(first->visible);
    EXPECT_TRUE(second->visible);
    // It switches itself off once the shape is hidden, so it does its work a single time.
    EXPECT_FALSE(invisible->enabled());
}

TEST_F(DecorationsTest, PlaneHeliceSpinsBackwardAboutItsOwnZ) {
    auto* helice = Place<game::PlaneHelice>({0.0f, 5.0f, 0.0f});
    helice->helice_speed = 90.0f;
    helice->transform().SetRotation(math::Euler(0.0f, 90.0f, 0.0f)); // its z is world x
    Frames(50);                                                      // one second: -90 degrees
    // The spin is the right-hand factor, so it turns about the object's own z after the yaw and
    // not about the world's z.
    const engine::Quat expected = math::Euler(0.0f, 90.0f, 0.0f) * math::Euler(0.0f, 0.0f, -90.0f);
    EXPECT_LT(math::Angle(helice->transform().rotation(), expected), 0.05f);
    EXPECT_NEAR(glm::dot(helice->transform().forward(), Vec3(1.0f, 0.0f, 0.0f)), 1.0f, 1e-4f);
}

TEST_F(DecorationsTest, BoatSplashLandsOnTheWaterAtSixTimesSize) {
    world.RegisterTemplate("Splash", [](engine::World& w) {
        GameObject* o = w.CreateObject("Splash");
        // The template is turned on purpose: the check for no rotation at the end shows that the
        // splash drops the template's angle.
        o->transform().SetRotation(math::Euler(0.0f, 45.0f, 0.0f));
        return o;
    });
    auto* boat = Place<game::BoatSplash>({2.0f, 3.0f, -7.0f});
    boat->_waterSplash = "Splash";
    boat->InstantiateSplash();
    GameObject* splash = world.Find("Splash");
    ASSERT_NE(splash, nullptr);
    // x and z are the boat's own, while y goes from its 3 down to -1.
    EXPECT_EQ(splash->transform().position(), Vec3(2.0f, -1.0f, -7.0f));
    EXPECT_EQ(splash->transform().localScale(), Vec3(6.0f));
    EXPECT_LT(math::Angle(splash->transform().rotation(), engine::Quat(1, 0, 0, 0)), 1e-3f);
}

// The hero runs down the road on his own: a puddle in his path splashes once
// as he steps in, where his feet went in, and one beside his path stays still;
// a car driving through throws up a bigger splash of its own.
TEST_F(DecorationsTest, APuddleSplashesOnceForEachThingThatEntersIt) {
    std::vector<GameObject*> splashes;
    world.RegisterTemplate("Splash", [&splashes](engine::World& w) {
        splashes.push_back(w.CreateObject("Splash"));
        return splashes.back();
    });
    struct Case {
        float puddle_x;
        bool car; // a police car in the puddle's lane, just ahead of the hero
        size_t splashes;
    };
    for (const Case c : {Case{0.3f, false, 1}, Case{3.0f, false, 0}, Case{3.0f, true, 1}}) {
        SCOPED_TRACE(testing::Message() << "puddle at x " << c.puddle_x << (c.car ? ", car" : ""));
        splashes.clear();
        hero->transform().SetPosition({0.0f, 0.0f, 0.0f});
        auto* puddle = Place<game::PuddleSplash>({c.puddle_x, 0.03f, -6.0f});
        puddle->splash = "Splash";
        puddle->half_width = 1.0f;
        puddle->half_length = 1.5f;
        GameObject* car = nullptr;
        if (c.car) {
            car = world.CreateObject("Car");
            car->transform().SetPosition({c.puddle_x, 0.0f, -1.0f});
            car->AddComponent<game::PoliceCar>();
        }
        Frames(100); // two seconds: past the puddle, whatever goes through it
        ASSERT_EQ(splashes.size(), c.splashes);
        if (!splashes.empty()) {
            const Vec3 at = splashes[0]->transform().position();
            EXPECT_NEAR(at.x, c.car ? c.puddle_x : 0.0f, 1e-3f) << "where it went in";
            EXPECT_NEAR(at.y, 0.03f, 1e-4f) << "on the water";
            EXPECT_NEAR(at.z, -6.0f, 1.5f + 0.3f) << "at the puddle's near end";
            EXPECT_EQ(splashes[0]->transform().localScale(),
                      Vec3(c.car ? puddle->car_scale : 1.0f));
        }
        world.Destroy(&puddle->gameObject());
        if (car) {
            world.Destroy(car);
        }
        Frames(1);
    }
}

} // namespace
