/*
 * Runs whole small scenes and checks where bodies end up and which hooks their objects hear. A
 * test adds colliders and bodies to objects in a TestScene, steps it by frames or seconds, then
 * reads positions and the calls a PhysicsRecorder kept, as "enter", "exit" or "contact" with the
 * other object's name and tag. Comparing a whole call list also proves that nothing else was
 * reported. The floor's surface is at y = 0 and a fixed step lasts 0.02 s, which many of the
 * expected numbers rest on.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/PhysicsRecorder.h"
#include "tests/support/TestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vec3;
using engine::test::PhysicsRecorder;
using engine::test::TestScene;

// A collider of each kind whose lowest point lies `bottom` below the centre.
struct ShapeCase {
    const char* name;
    // Adds the collider to the given object and returns it as the base type, so one loop can serve
    // all three kinds.
    std::function<Collider*(GameObject&)> add;
    float bottom;
};

// The box is 2 tall, so its bottom is 1 below the centre; the capsule's height of 1.8 includes its
// caps, which makes 0.9.
const ShapeCase kShapes[] = {
    {"sphere", [](GameObject& o) { return o.AddComponent<SphereCollider>(0.5f); }, 0.5f},
    {"box", [](GameObject& o) { return o.AddComponent<BoxCollider>(Vec3(1.0f, 2.0f, 1.0f)); },
     1.0f},
    {"capsule", [](GameObject& o) { return o.AddComponent<CapsuleCollider>(0.4f, 1.8f); }, 0.9f},
};

TEST(PhysicsWorld, FallingBodiesLandOnTheFloorAndStay) {
    for (const ShapeCase& shape : kShapes) {
        TestScene scene;
        auto* floor_log = scene.floor()->AddComponent<PhysicsRecorder>();
        GameObject* officer = scene.Add("Officer", Vec3(0.0f, 5.0f, 10.0f), "Enemy");
        shape.add(*officer);
        auto* body = officer->AddComponent<Rigidbody>();
        auto* log = officer->AddComponent<PhysicsRecorder>();

        // The longest drop, 4.5 for the sphere, takes about 0.96 s, so after 2 s each body has
        // been lying for a while.
        scene.Seconds(2.0f);
        EXPECT_NEAR(officer->transform().position().y, shape.bottom, 2e-3f) << shape.name;
        // Looser than the position check: it leaves room for the speed gravity adds in one step,
        // 9.81 * 0.02 = 0.196.
        EXPECT_NEAR(body->velocity().y, 0.0f, 0.25f) << shape.name;
        // Three more seconds show that a resting body neither sinks nor creeps sideways, nor
        // reports its contact again.
        scene.Seconds(3.0f);
        EXPECT_NEAR(officer->transform().position().y, shape.bottom, 2e-3f) << shape.name;
        EXPECT_NEAR(officer->transform().position().x, 0.0f, 1e-4f) << shape.name;
        EXPECT_NEAR(officer->transform().position().z, 10.0f, 1e-4f) << shape.name;
        // Resting is one contact, reported to both sides with the other's tag.
        EXPECT_EQ(log->calls, std::vector<std::string>{"contact Floor (Floor)"}) << shape.name;
        EXPECT_EQ(floor_log->calls, std::vector<std::string>{"contact Officer (Enemy)"})
            << shape.name;
    }
}

TEST(PhysicsWorld, ThrownBodiesStopAtAWallEvenWhenFast) {
    // The wall is 0.2 thick; at the higher speeds the bag covers several times
    // that in one step.
    for (const float speed : {5.0f, 60.0f, 400.0f}) {
        TestScene scene;
        GameObject* wall = scene.Add("Wall", Vec3(0.0f, 2.0f, 20.0f), "Wall");
        wall->AddComponent<BoxCollider>(Vec3(10.0f, 4.0f, 0.2f));
        auto* wall_log = wall->AddComponent<PhysicsRecorder>();
        GameObject* bag = scene.Add("Bag", Vec3(0.0f, 2.0f, 10.0f));
        bag->AddComponent<SphereCollider>(0.25f);
        auto* body = bag->AddComponent<Rigidbody>();
        // Without gravity the bag flies level, so the wall is the one thing that can stop it.
        body->SetUseGravity(false);
        body->AddForce(Vec3(0.0f, 0.0f, speed), ForceMode::VelocityChange);

        // Long enough for the slowest throw too: 9.65 m at 5 m/s takes 1.93 s. At 400 m/s one step
        // covers 8 m, 40 times the wall's thickness.
        scene.Seconds(3.0f);
        // The wall's centre less half its thickness and the bag's radius: 19.65.
        EXPECT_NEAR(bag->transform().position().z, 20.0f - 0.1f - 0.25f, 1e-3f) << speed;
        EXPECT_NEAR(body->velocity().z, 0.0f, 1e-4f) << speed;
        // The bag stays against the wall for the rest of the run, and that is still one contact.
        EXPECT_EQ(wall_log->Count("contact", "Bag"), 1) << speed;
    }
}

TEST(PhysicsWorld, FastBodyPassingAThinTriggerIsSeenEnteringAndLeaving) {
    for (const float speed : {5.0f, 200.0f}) {
        // With a floor, the bag at height 0 would be reported against it and upset the exact call
        // list below.
        TestScene scene(false);
        GameObject* laser = scene.Add("Laser", Vec3(0.0f, 0.0f, 10.0f), "Laser");
        laser->AddComponent<BoxCollider>(Vec3(4.0f, 0.05f, 0.05f))->SetTrigger(true);
        GameObject* bag = scene.Add("Bag", Vec3(0.0f));
        bag->AddComponent<SphereCollider>(0.2f);
        auto* body = bag->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity(Vec3(0.0f, 0.0f, speed));
        auto* log = bag->AddComponent<PhysicsRecorder>();
        // Both speeds cover 20 m, in 4 s or 0.1 s. At 200 m/s a step is 4 m, so steps end at 8 and
        // 12 while the bag overlaps the beam only from about 9.78 to 10.23. Entering and leaving
        // therefore have to be found along the path, not at the end points.
        scene.Seconds(20.0f / speed);
        EXPECT_EQ(log->calls,
                  (std::vector<std::string>{"enter Laser (Laser)", "exit Laser (Laser)"}))
            << speed;
        EXPECT_GT(bag->transform().position().z, 15.0f) << speed; // triggers do not stop it
    }
}

TEST(PhysicsWorld, BodyFallsDownTheWallItHitAndRestsBelowIt) {
    TestScene scene;
    GameObject* wall = scene.Add("Wall", Vec3(0.0f, 2.0f, 5.0f));
    wall->AddComponent<BoxCollider>(Vec3(10.0f, 4.0f, 0.2f));
    GameObject* bag = scene.Add("Bag", Vec3(0.0f, 3.0f, 0.0f));
    bag->AddComponent<SphereCollider>(0.25f);
    auto* log = bag->AddComponent<PhysicsRecorder>();
    // At 30 m/s the bag covers the 4.65 m to the wall in about 0.16 s and has dropped only some
    // 0.12 m by then, so it hits high up and has most of its fall still ahead.
    bag->AddComponent<Rigidbody>()->AddForce(Vec3(0.0f, 0.0f, 30.0f), ForceMode::VelocityChange);

    scene.Seconds(3.0f);
    EXPECT_NEAR(bag->transform().position().y, 0.25f, 2e-3f);
    // Just an upper bound, since the bag may come to rest some way back from the wall.
    EXPECT_LT(bag->transform().position().z, 5.0f - 0.1f - 0.25f + 1e-3f);
    // Sliding down the wall must not break the contact into several.
    EXPECT_EQ(log->Count("contact", "Wall"), 1);
    EXPECT_EQ(log->Count("contact", "Floor"), 1);
}

TEST(PhysicsWorld, SlidingBodyComesToRestByFriction) {
    TestScene scene;
    GameObject* box = scene.Add("Crate", Vec3(0.0f, 0.5f, 0.0f));
    box->AddComponent<BoxCollider>();
    auto* body = box->AddComponent<Rigidbody>();
    body->AddForce(Vec3(0.0f, 0.0f, 6.0f), ForceMode::VelocityChange);
    scene.Seconds(3.0f);
    // With the default friction of 0.6 it decelerates at about 0.6 g: 6 m/s
    // stops after roughly 3 m.
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 1e-4f);
    // Stopping distance is v * v / (2 * 0.6 * g), so 36 / 11.77, about 3.06 m. It takes about 1.02
    // s, well within the 3 s run.
    EXPECT_NEAR(box->transform().position().z, 36.0f / (2.0f * 0.6f * 9.81f), 0.2f);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 2e-3f);
}

TEST(PhysicsWorld, BodyLandsOnAnotherBodyThatRestsOnTheFloor) {
    TestScene scene;
    GameObject* lower = scene.Add("Lower", Vec3(0.0f, 0.5f, 0.0f));
    lower->AddComponent<BoxCollider>();
    lower->AddComponent<Rigidbody>()->SetMass(4.0f);
    GameObject* upper = scene.Add("Upper", Vec3(0.0f, 3.0f, 0.0f));
    upper->AddComponent<BoxCollider>();
    upper->AddComponent<Rigidbody>();
    auto* log = upper->AddComponent<PhysicsRecorder>();
    // The upper box has 1.5 to fall, from a bottom at 2.5 to the lower one's top at 1, which takes
    // about 0.55 s.
    scene.Seconds(3.0f);
    EXPECT_NEAR(lower->transform().position().y, 0.5f, 5e-3f);
    // The tolerance is twice the lower box's, as the upper one also inherits any error in the
    // height of what it rests on.
    EXPECT_NEAR(upper->transform().position().y, 1.5f, 1e-2f);
    // The exact list also shows that the upper box did not slide off, which would have added a
    // contact with the floor.
    EXPECT_EQ(log->calls, std::vector<std::string>{"contact Lower (Untagged)"});
}

// A kinematic volume moved by its transform through a static trigger, the way
// a running officer meets a placed splash.
struct TriggerRig {
    // Declared first so that it exists before the constructor body fills it. The pointers below
    // lead to objects living in this scene: none may be used after the rig is gone, nor the
    // mover's after the mover is destroyed.
    TestScene scene;
    GameObject* zone;
    GameObject* mover;
    PhysicsRecorder* zone_log;
    PhysicsRecorder* mover_log;
    Collider* zone_volume;
    Collider* mover_volume;

    TriggerRig() {
        // Both hover a little above the floor, so the floor is no part of the story.
        zone = scene.Add("Splash", Vec3(0.0f, 0.6f, 10.0f), "Splash");
        zone_volume = zone->AddComponent<BoxCollider>(Vec3(2.0f, 1.0f, 2.0f));
        zone_volume->SetTrigger(true);
        zone_log = zone->AddComponent<PhysicsRecorder>();
        mover = scene.Add("Officer", Vec3(0.0f, 1.1f, 0.0f), "Enemy");
        mover_volume = mover->AddComponent<CapsuleCollider>(0.4f, 1.8f);
        // Kinematic, so gravity leaves the mover where PlaceAt puts it.
        mover->AddComponent<Rigidbody>()->SetKinematic(true);
        mover_log = mover->AddComponent<PhysicsRecorder>();
    }
    void PlaceAt(float z) {
        mover->transform().SetPosition(Vec3(0.0f, 1.1f, z));
        // The physics has to run before the new place shows in the logs.
        scene.Frames(2);
    }
};

TEST(PhysicsWorld, TriggerPairsEnterOnceAndMustLeaveBeforeEnteringAgain) {
    TriggerRig rig;
    rig.PlaceAt(5.0f);
    EXPECT_TRUE(rig.mover_log->calls.empty());
    // All three places lie inside the zone, so moving among them must not repeat the enter.
    for (const float z : {9.0f, 10.0f, 11.0f}) {
        rig.PlaceAt(z);
    }
    EXPECT_EQ(rig.mover_log->calls, std::vector<std::string>{"enter Splash (Splash)"});
    EXPECT_EQ(rig.zone_log->calls, std::vector<std::string>{"enter Officer (Enemy)"});
    // Out past 11.4, then back in: the exit has to come before a second enter can.
    rig.PlaceAt(20.0f);
    rig.PlaceAt(10.0f);
    EXPECT_EQ(rig.zone_log->calls,
              (std::vector<std::string>{"enter Officer (Enemy)", "exit Officer (Enemy)",
                                        "enter Officer (Enemy)"}));
}

TEST(PhysicsWorld, TriggerPairsNeedNoBodyAndIgnoreTheirOwnObject) {
    TestScene scene(false);
    GameObject* barrel = scene.Add("Barrel", Vec3(0.0f));
    barrel->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
    barrel->AddComponent<BoxCollider>(Vec3(1.0f)); // a second volume of its own
    auto* log = barrel->AddComponent<PhysicsRecorder>();
    GameObject* box = scene.Add("LootBox", Vec3(0.0f, 0.0f, 3.0f), "LootBox");
    box->AddComponent<BoxCollider>(Vec3(1.0f));
    // The barrel's sphere lies within its own box the whole time, which must not count. The loot
    // box begins at z = 2.5, a gap of 2 from the barrel.
    scene.Frames(1);
    EXPECT_TRUE(log->calls.empty());
    barrel->transform().SetPosition(Vec3(0.0f, 0.0f, 2.5f));
    scene.Frames(1);
    // At z = 2.5 the sphere reaches 3.0, half a unit into the loot box. The barrel's solid box
    // overlaps it as well, but two solid volumes without bodies add no contact to the list.
    EXPECT_EQ(log->calls, std::vector<std::string>{"enter LootBox (LootBox)"});
}

TEST(PhysicsWorld, DisabledVolumesAndInactiveObjectsTakeNoPart) {
    struct Case {
        const char* name;
        std::function<void(TriggerRig&)> leave;
        std::function<void(TriggerRig&)> come_back;
    };
    // Each case has a way to part the pair and a way to join it again, both without moving
    // anything, so the logged events come from the change of state alone.
    const Case cases[] = {
        {"volume disabled", [](TriggerRig& r) { r.mover_volume->SetEnabled(false); },
         [](TriggerRig& r) { r.mover_volume->SetEnabled(true); }},
        {"zone disabled", [](TriggerRig& r) { r.zone_volume->SetEnabled(false); },
         [](TriggerRig& r) { r.zone_volume->SetEnabled(true); }},
        {"object hidden", [](TriggerRig& r) { r.mover->SetActive(false); },
         [](TriggerRig& r) { r.mover->SetActive(true); }},
        // Layers that stop meeting part a pair as disabling does.
        {"moved to a layer apart",
         [](TriggerRig& r) {
             // The rule is set before the mover joins layer 5, while its pair with the zone, on
             // layer 0, is still alive.
             r.scene.physics().SetLayersMeet(5, 0, false);
             r.mover->SetLayer(5);
         },
         [](TriggerRig& r) { r.mover->SetLayer(0); }},
        {"layers told apart",
         [](TriggerRig& r) {
             r.zone->SetLayer(3);
             r.mover->SetLayer(4);
             // Parted as (4, 3) and joined again below as (3, 4): the order of the two layers must
             // not matter.
             r.scene.physics().SetLayersMeet(4, 3, false);
         },
         [](TriggerRig& r) { r.scene.physics().SetLayersMeet(3, 4, true); }},
    };
    for (const Case& c : cases) {
        TriggerRig rig;
        // Enters the zone first, so that there is a pair to part.
        rig.PlaceAt(10.0f);
        c.leave(rig);
        rig.scene.Frames(3);
        // Leaving counts as an exit for whoever is still there to hear it.
        EXPECT_EQ(rig.zone_log->calls,
                  (std::vector<std::string>{"enter Officer (Enemy)", "exit Officer (Enemy)"}))
            << c.name;
        c.come_back(rig);
        rig.scene.Frames(1);
        // The count covers the whole log: one enter from the start and one from coming back.
        EXPECT_EQ(rig.zone_log->Count("enter", "Officer"), 2) << c.name;
    }

    // Off from the start: nothing at all, on either side.
    TriggerRig rig;
    rig.mover_volume->SetEnabled(false);
    rig.PlaceAt(10.0f);
    // The volume is switched on and the object off before another frame runs, so no frame ever
    // sees the mover fully present. This covers both ways of being absent with one rig.
    rig.mover_volume->SetEnabled(true);
    rig.mover->SetActive(false);
    rig.scene.Frames(2);
    EXPECT_TRUE(rig.zone_log->calls.empty());
    EXPECT_TRUE(rig.mover_log->calls.empty());
}

TEST(PhysicsWorld, VolumesOnLayersThatDoNotMeetPassThroughWithoutAWord) {
    constexpr int kCrowd = 1;
    constexpr int kGhost = 2;
    TestScene scene;
    engine::PhysicsWorld& physics = scene.physics();
    physics.SetLayersMeet(kCrowd, kCrowd, false);
    physics.SetLayersMeet(kGhost, 0, false);
    // Set above as (kGhost, 0), asked here the other way round.
    EXPECT_FALSE(physics.LayersMeet(0, kGhost)); // both ways
    EXPECT_TRUE(physics.LayersMeet(kCrowd, 0));
    EXPECT_TRUE(physics.LayersMeet(kCrowd, kGhost));

    // Two of the crowd in one spot, triggers and solid bodies alike: nothing;
    // each still meets the floor and a third volume on another layer.
    std::vector<PhysicsRecorder*> logs;
    // Two triggers and two solid bodies, all at the same point with their lowest point exactly on
    // the floor.
    for (const bool trigger : {true, true, false, false}) {
        GameObject* o = scene.Add("Crowd", Vec3(0.0f, 0.5f, 0.0f));
        o->SetLayer(kCrowd);
        o->AddComponent<SphereCollider>(0.5f)->SetTrigger(trigger);
        // The triggers are made kinematic because the floor would not hold them: a trigger body
        // under gravity falls through.
        o->AddComponent<Rigidbody>()->SetKinematic(trigger);
        logs.push_back(o->AddComponent<PhysicsRecorder>());
    }
    GameObject* post = scene.Add("Post", Vec3(0.0f, 1.0f, 0.0f));
    // A trigger, so that it meets the crowd without pushing the solid bodies out of place. It
    // stands on layer 0 and reaches from the floor up to 2.
    post->AddComponent<BoxCollider>(Vec3(0.2f, 2.0f, 0.2f))->SetTrigger(true);
    // A falling solid body on a layer that does not meet the floor's drops through it.
    GameObject* ghost = scene.Add("Ghost", Vec3(5.0f, 0.6f, 0.0f));
    ghost->SetLayer(kGhost);
    ghost->AddComponent<SphereCollider>(0.5f);
    ghost->AddComponent<Rigidbody>();
    auto* ghost_log = ghost->AddComponent<PhysicsRecorder>();

    scene.Seconds(1.0f);
    for (PhysicsRecorder* log : logs) {
        EXPECT_EQ(log->Count("enter", "Crowd") + log->Count("contact", "Crowd"), 0);
        // The triggers report the floor as an enter and the solid bodies as a contact, so the sum
        // is 1 for either kind.
        EXPECT_EQ(log->Count("enter", "Floor") + log->Count("contact", "Floor"), 1);
        EXPECT_EQ(log->Count("enter", "Post"), 1);
    }
    EXPECT_TRUE(ghost_log->calls.empty());
    // In one second of free fall it drops about 4.9, from 0.6 to around -4.3.
    EXPECT_LT(ghost->transform().position().y, -3.0f);
    // Ray casts see every layer.
    const auto hit = physics.Raycast(
        {ghost->transform().position() + Vec3(0.0f, 0.0f, -5.0f), Vec3(0.0f, 0.0f, 1.0f)});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->gameObject(), ghost);
}

TEST(PhysicsWorld, BodiesKeepTheirOwnMotionWhileOthersComeAndGo) {
    TestScene scene;
    // Volume and body added either way round; the last body listed moves into
    // the place of the one destroyed.
    GameObject* gone = scene.Add("Gone", Vec3(0.0f, 3.0f, 0.0f));
    // Body before volume here, volume before body on the other two objects.
    gone->AddComponent<Rigidbody>()->SetKinematic(true);
    gone->AddComponent<SphereCollider>(0.5f);
    GameObject* held = scene.Add("Held", Vec3(3.0f, 3.0f, 0.0f));
    held->AddComponent<SphereCollider>(0.5f);
    auto* held_body = held->AddComponent<Rigidbody>();
    held_body->SetKinematic(true);
    GameObject* falling = scene.Add("Falling", Vec3(6.0f, 3.0f, 0.0f));
    falling->AddComponent<SphereCollider>(0.5f);
    falling->AddComponent<Rigidbody>();
    auto* log = falling->AddComponent<PhysicsRecorder>();

    scene.Frames(1);
    // The first body of the three goes, so the ones added after it must keep their own state if
    // they are moved in storage.
    scene.world().Destroy(gone);
    scene.Seconds(1.0f);
    // Compared exactly, since a kinematic body must not be moved at all; taking on the falling
    // body's motion would show here.
    EXPECT_EQ(held->transform().position().y, 3.0f);
    // The drop of 2.5 takes about 0.71 s, so one second is enough to land.
    EXPECT_NEAR(falling->transform().position().y, 0.5f, 2e-3f);
    // Held now has to fall by itself, while Falling, already at rest, must not stir or report a
    // second contact.
    held_body->SetKinematic(false);
    scene.Seconds(1.0f);
    EXPECT_NEAR(held->transform().position().y, 0.5f, 2e-3f);
    EXPECT_NEAR(falling->transform().position().y, 0.5f, 2e-3f);
    EXPECT_EQ(log->calls, std::vector<std::string>{"contact Floor (Floor)"});
}

TEST(PhysicsWorld, DestroyedObjectLeavesItsPairsQuietly) {
    TriggerRig rig;
    rig.PlaceAt(10.0f);
    // From here on the rig's mover pointers are dead, so only the zone's log is read.
    rig.scene.world().Destroy(rig.mover);
    rig.scene.Frames(3);
    // Unlike disabling or hiding, destroying an object brings no exit for the other side.
    EXPECT_EQ(rig.zone_log->calls, std::vector<std::string>{"enter Officer (Enemy)"});

    // Another at the same spot is a new pair.
    GameObject* next = rig.scene.Add("Second", Vec3(0.0f, 1.0f, 10.0f));
    next->AddComponent<SphereCollider>(0.3f);
    rig.scene.Frames(1);
    EXPECT_EQ(rig.zone_log->Count("enter", "Second"), 1);
    // A volume destroyed in the very hook that reports it is no trouble either.
    struct DestroyOnEnter : engine::Behaviour {
        // Destroys the other object while its own enter is being reported.
        void OnTriggerEnter(GameObject& other) override { world().Destroy(&other); }
    };
    // Added after Second has entered, so its enter is already past and only Third sets the hook
    // off.
    rig.zone->AddComponent<DestroyOnEnter>();
    GameObject* third = rig.scene.Add("Third", Vec3(0.0f, 1.0f, 30.0f));
    third->AddComponent<SphereCollider>(0.3f);
    // Third spends a frame far outside the zone, so that its later move counts as an entry.
    rig.scene.Frames(1);
    third->transform().SetPosition(Vec3(0.5f, 1.0f, 10.0f));
    rig.scene.Frames(3);
    EXPECT_EQ(rig.zone_log->Count("enter", "Third"), 1);
    // Third was destroyed while inside, so no exit may follow.
    EXPECT_EQ(rig.zone_log->Count("exit", "Third"), 0);
    // Second is still standing in the zone.
    EXPECT_EQ(rig.zone_log->Count("exit", "Second"), 0);
}

TEST(PhysicsWorld, OfficerKnockedDownTurnsSolidFallsAndHitsTheFloorOnce) {
    TestScene scene;
    GameObject* officer = scene.Add("Officer", Vec3(0.0f, 0.9f, 5.0f), "Enemy");
    auto* volume = officer->AddComponent<CapsuleCollider>(0.4f, 1.8f);
    // The officer starts as an upright kinematic trigger. The capsule's lower end is exactly at y
    // = 0, and touching is enough to make the pair with the floor.
    volume->SetTrigger(true);
    auto* body = officer->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* log = officer->AddComponent<PhysicsRecorder>();
    scene.Seconds(0.5f);
    // A trigger standing on the floor is inside it, which is a trigger pair.
    EXPECT_EQ(log->calls, std::vector<std::string>{"enter Floor (Floor)"});

    // All four changes are made between two frames, so the next step already sees a solid, falling
    // body on its way up.
    volume->SetTrigger(false);
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->AddForce(Vec3(0.0f, 10.0f, -4.0f), ForceMode::VelocityChange);
    // Thrown up at 10 m/s, it is back after about 2.04 s, having travelled some 8 m along -z.
    scene.Seconds(3.0f);
    // Turning solid ends the trigger pair with an exit. The throw lifts the body off the floor at
    // once, so the contact comes with the landing.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"enter Floor (Floor)", "exit Floor (Floor)",
                                                    "contact Floor (Floor)"}));
    EXPECT_NEAR(officer->transform().position().y, 0.9f, 2e-3f);
    EXPECT_LT(officer->transform().position().z, 5.0f - 4.0f);
}

TEST(PhysicsWorld, TriggerVolumesDoNotStopBodies) {
    TestScene scene;
    GameObject* ghost = scene.Add("Ghost", Vec3(0.0f, 3.0f, 0.0f));
    ghost->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
    ghost->AddComponent<Rigidbody>();
    scene.Seconds(1.0f);
    // A solid sphere would rest at 0.5. This one falls about 4.9 in the second, to around -1.9.
    EXPECT_LT(ghost->transform().position().y, -1.0f);
}

TEST(PhysicsWorld, KinematicBodiesIgnoreGravityAndPushDynamicOnes) {
    TestScene scene;
    GameObject* ram = scene.Add("Ram", Vec3(0.0f, 0.5f, 0.0f));
    ram->AddComponent<BoxCollider>();
    auto* ram_body = ram->AddComponent<Rigidbody>();
    ram_body->SetKinematic(true);
    // A push that would lift any dynamic body; a kinematic one has to ignore it.
    ram_body->AddForce(Vec3(0.0f, 50.0f, 0.0f), ForceMode::VelocityChange);
    auto* ram_log = ram->AddComponent<PhysicsRecorder>();
    GameObject* crate = scene.Add("Crate", Vec3(0.0f, 0.5f, 3.0f));
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();

    scene.Frames(10);
    // Exact, because neither gravity nor the push may move it by any amount.
    EXPECT_EQ(ram->transform().position(), Vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(ram_body->velocity(), Vec3(0.0f));
    // The ram goes 0.05 per frame up to z = 3. Its front face meets the crate at z = 2, on the
    // 40th move, and shoves it during the last 20.
    for (int i = 1; i <= 60; ++i) {
        ram->transform().SetPosition(Vec3(0.0f, 0.5f, 0.05f * static_cast<float>(i)));
        scene.Frames(1);
    }
    // The crate is shoved ahead of the ram, never left inside it.
    EXPECT_GE(crate->transform().position().z, 3.0f + 1.0f - 1e-3f);
    // Twenty frames of pushing are one lasting contact.
    EXPECT_EQ(ram_log->Count("contact", "Crate"), 1);
    EXPECT_EQ(ram_log->Count("contact", "Floor"), 0); // neither the ram nor the floor falls
}

TEST(PhysicsWorld, BodyMovedByItsTransformIntoAWallIsKeptOutAndReportsAContact) {
    // A weightless dynamic body carried by game code, as a thrown bag is; a
    // kinematic one takes the same path through the wall without a contact.
    for (const bool kinematic : {false, true}) {
        TestScene scene(false);
        GameObject* wall = scene.Add("Wall", Vec3(0.0f, 0.0f, 5.0f), "Wall");
        wall->AddComponent<BoxCollider>(Vec3(4.0f, 4.0f, 0.5f));
        GameObject* bag = scene.Add("Bag", Vec3(0.0f));
        bag->AddComponent<SphereCollider>(0.3f);
        auto* body = bag->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetKinematic(kinematic);
        auto* log = bag->AddComponent<PhysicsRecorder>();
        for (int i = 0; i < 60; ++i) {
            // Sixty moves of 0.1 make 6 m, enough to pass the wall at 5 if nothing holds the bag
            // back.
            bag->transform().Translate(Vec3(0.0f, 0.0f, 0.1f));
            scene.Frames(1);
        }
        if (kinematic) {
            EXPECT_TRUE(log->calls.empty());
            EXPECT_NEAR(bag->transform().position().z, 6.0f, 1e-4f);
        } else {
            EXPECT_EQ(log->calls, std::vector<std::string>{"contact Wall (Wall)"});
            // The bag fits up to 4.45: the wall's front at 4.75 less the radius of 0.3. One more
            // move of 0.1 is allowed on top, as each frame begins by pushing it in again.
            EXPECT_LE(bag->transform().position().z, 5.0f - 0.25f - 0.3f + 0.1f + 1e-4f);
        }
    }
}

TEST(PhysicsWorld, ChildVolumesRideTheirParentsBodyAndReportToIt) {
    TestScene scene;
    GameObject* car = scene.Add("Car", Vec3(0.0f, 4.0f, 0.0f), "Car");
    car->AddComponent<Rigidbody>();
    auto* car_log = car->AddComponent<PhysicsRecorder>();
    GameObject* hull = scene.world().CreateObject("Hull", car);
    // Half the hull's height above the car's origin, so the hull's bottom is level with the origin
    // and the car comes to rest at y = 0.
    hull->transform().SetLocalPosition(Vec3(0.0f, 0.5f, 0.0f));
    hull->AddComponent<BoxCollider>(Vec3(2.0f, 1.0f, 4.0f));
    auto* hull_log = hull->AddComponent<PhysicsRecorder>();
    GameObject* roof = scene.world().CreateObject("Roof", car);
    roof->transform().SetLocalPosition(Vec3(0.0f, 1.2f, 0.0f));
    // Its lowest point is at 0.6 and the hull's top at 1.0, so they overlap by 0.4 throughout.
    roof->AddComponent<SphereCollider>(0.6f); // overlaps the hull: same body, no pair

    scene.Seconds(3.0f);
    EXPECT_NEAR(car->transform().position().y, 0.0f, 2e-3f);
    // The object with the volume and the one with the body each hear of the landing once.
    EXPECT_EQ(hull_log->calls, std::vector<std::string>{"contact Floor (Floor)"});
    EXPECT_EQ(car_log->calls, std::vector<std::string>{"contact Floor (Floor)"});
}

TEST(PhysicsWorld, VolumesFollowTheWorldPlacementWithScale) {
    TestScene scene(false);
    GameObject* parent = scene.Add("Parent", Vec3(10.0f, 0.0f, 0.0f));
    parent->transform().SetLocalScale(Vec3(2.0f));
    parent->transform().SetRotation(engine::math::Euler(0.0f, 90.0f, 0.0f));
    GameObject* child = scene.world().CreateObject("Child", parent);
    // The parent's quarter turn about y takes +z to +x and its scale doubles the offset, so the
    // child lies 2 further along x than the parent.
    child->transform().SetLocalPosition(Vec3(0.0f, 0.0f, 1.0f)); // world (12, 0, 0)
    child->AddComponent<BoxCollider>(Vec3(1.0f, 1.0f, 3.0f));    // world 6 long along x

    const engine::math::Ray from_left{Vec3(0.0f, 0.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f)};
    const auto hit = scene.physics().Raycast(from_left);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->distance, 12.0f - 3.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
    const engine::math::Ray from_front{Vec3(12.0f, 0.0f, -10.0f), Vec3(0.0f, 0.0f, 1.0f)};
    // Across its length the box is 1 wide, doubled by the scale, so the near face is 1 before the
    // centre.
    EXPECT_NEAR(scene.physics().Raycast(from_front)->distance, 10.0f - 1.0f, 1e-4f);

    // No frame runs between the move and the next ray, so a ray cast has to use the placement as
    // it is now: the child is at x = 22.
    parent->transform().SetPosition(Vec3(20.0f, 0.0f, 0.0f));
    EXPECT_NEAR(scene.physics().Raycast(from_left)->distance, 22.0f - 3.0f, 1e-4f);
}

TEST(PhysicsWorld, RaycastFindsTheNearestLiveVolumeFirst) {
    TestScene scene(false);
    // Four objects at z = 5, 10, 15 and 20. The first and last would be hit if their volumes were
    // not switched off, by disabling the collider or the whole object.
    const std::vector<GameObject*> row = scene.Line(4, 5.0f, Vec3(0.0f, 0.0f, 5.0f));
    row[0]->AddComponent<SphereCollider>(1.0f)->SetEnabled(false);
    row[1]->AddComponent<BoxCollider>(Vec3(2.0f));
    row[1]->AddComponent<SphereCollider>(0.5f)->SetTrigger(true); // inside its own box
    // The length of 3 includes the caps and lies along the ray, so the near tip is at 15 - 1.5 =
    // 13.5.
    row[2]->AddComponent<CapsuleCollider>(0.5f, 3.0f, CapsuleCollider::Axis::Z);
    row[3]->AddComponent<SphereCollider>(1.0f);
    row[3]->SetActive(false);
    const engine::math::Ray ray{Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)};

    const auto all = scene.physics().RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(&all[0].collider->gameObject(), row[1]);
    EXPECT_NEAR(all[0].distance, 9.0f, 1e-4f);
    // The trigger's surface, at 10 - 0.5, comes just after its own object's box at 9: one object
    // may give several hits.
    EXPECT_NEAR(all[1].distance, 9.5f, 1e-4f);
    EXPECT_TRUE(all[1].collider->isTrigger());
    EXPECT_EQ(&all[2].collider->gameObject(), row[2]);
    EXPECT_NEAR(all[2].distance, 15.0f - 1.5f, 1e-4f);
    EXPECT_NEAR(all[2].point.z, 13.5f, 1e-4f);

    EXPECT_EQ(scene.physics().Raycast(ray)->collider, all[0].collider);
    // A reach of 9.2 takes in the box at 9 but not the trigger at 9.5, and 8.9 takes in nothing.
    EXPECT_EQ(scene.physics().RaycastAll(ray, 9.2f).size(), 1u);
    EXPECT_FALSE(scene.physics().Raycast(ray, 8.9f).has_value());
    // Passing false leaves the trigger out; the box and the capsule remain.
    EXPECT_EQ(scene.physics().RaycastAll(ray, 100.0f, false).size(), 2u);
    // From inside the box, the box itself is not hit; the trigger ahead is.
    const engine::math::Ray inside{Vec3(0.0f, 0.0f, 9.2f), Vec3(0.0f, 0.0f, 1.0f)};
    EXPECT_TRUE(scene.physics().Raycast(inside)->collider->isTrigger());
    // A ray without a direction finds nothing.
    EXPECT_FALSE(scene.physics().Raycast({Vec3(0.0f), Vec3(0.0f)}).has_value());
}

TEST(PhysicsWorld, BothBroadPhasesGiveTheSameStory) {
    // A crowd of mixed, turned volumes milling about: the grid must report
    // exactly what testing every pair reports.
    auto run = [](engine::BroadPhase::Method method) {
        TestScene scene;
        scene.physics().SetBroadPhaseMethod(method);
        std::vector<PhysicsRecorder*> logs;
        std::vector<GameObject*> movers;
        for (int i = 0; i < 120; ++i) {
            const float fi = static_cast<float>(i);
            GameObject* o =
                scene.Add("V" + std::to_string(i),
                          Vec3(std::fmod(fi * 3.7f, 12.0f) - 6.0f,
                               0.5f + std::fmod(fi * 1.3f, 3.0f), std::fmod(fi * 5.1f, 30.0f)));
            o->transform().SetRotation(engine::math::Euler(fi * 7.0f, fi * 13.0f, fi * 3.0f));
            Collider* c = nullptr;
            switch (i % 3) {
            case 0:
                c = o->AddComponent<SphereCollider>(0.4f + 0.1f * static_cast<float>(i % 4));
                break;
            case 1:
                c = o->AddComponent<BoxCollider>(Vec3(0.6f, 1.2f, 0.8f));
                break;
            default:
                c = o->AddComponent<CapsuleCollider>(0.3f, 1.6f);
                break;
            }
            // Shape, trigger and body go by the remainders of 3, 2 and 5, which share no factor,
            // so thirty objects in a row cover every combination.
            c->SetTrigger(i % 2 == 0);
            // One in five is dynamic and one in five kinematic; the rest have no body and stay
            // put.
            if (i % 5 == 0) {
                o->AddComponent<Rigidbody>();
            } else if (i % 5 == 1) {
                o->AddComponent<Rigidbody>()->SetKinematic(true);
                movers.push_back(o);
            }
            logs.push_back(o->AddComponent<PhysicsRecorder>());
        }
        for (int f = 0; f < 90; ++f) {
            for (size_t m = 0; m < movers.size(); ++m) {
                // Each mover takes steps of 0.2 and turns by 0.05 a frame, so it walks an arc of
                // radius about 4. The offset by m sends them in different directions.
                const float phase = static_cast<float>(f) * 0.05f + static_cast<float>(m);
                movers[m]->transform().Translate(Vec3(std::sin(phase), 0.0f, std::cos(phase)) *
                                                 0.2f);
            }
            scene.Frames(1);
        }
        std::vector<std::vector<std::string>> out;
        std::vector<Vec3> where;
        for (size_t i = 0; i < logs.size(); ++i) {
            out.push_back(logs[i]->calls);
            where.push_back(logs[i]->transform().position());
        }
        return std::make_pair(out, where);
    };
    const auto gridded = run(engine::BroadPhase::Method::UniformGrid);
    const auto naive = run(engine::BroadPhase::Method::AllPairs);
    size_t calls = 0;
    for (const auto& c : gridded.first) {
        calls += c.size();
    }
    EXPECT_GT(calls, 100u); // the crowd really does meet
    // Even the order of each object's calls has to match, so the order in which pairs are handled
    // must not depend on the method.
    EXPECT_EQ(gridded.first, naive.first);
    // Exact equality: the same contacts solved in a different order could already round to
    // different positions.
    EXPECT_EQ(gridded.second, naive.second);
}

TEST(PhysicsWorld, BrokenOrFarFlungVolumesSpoilNothing) {
    TestScene scene;
    // Every ordered comparison with NaN is false, so this volume cannot be sorted or placed like
    // the rest.
    GameObject* lost = scene.Add("Lost", Vec3(std::nanf(""), 0.0f, 0.0f));
    lost->AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
    lost->AddComponent<PhysicsRecorder>();
    // Squaring 3e37 overflows a float, so lengths and distances computed this way become infinite.
    GameObject* far = scene.Add("Far", Vec3(3e37f, 0.0f, -3e37f));
    far->AddComponent<SphereCollider>(0.5f);
    GameObject* faller = scene.Add("Faller", Vec3(0.0f, 3.0f, 0.0f));
    faller->AddComponent<SphereCollider>(0.5f);
    faller->AddComponent<Rigidbody>();
    auto* log = faller->AddComponent<PhysicsRecorder>();
    scene.Seconds(2.0f);
    // The ordinary body must fall and land just as it would without the other two.
    EXPECT_NEAR(faller->transform().position().y, 0.5f, 2e-3f);
    EXPECT_EQ(log->calls, std::vector<std::string>{"contact Floor (Floor)"});
    // Nothing sits at height 5, so a hit here could only come from one of the two odd volumes.
    EXPECT_FALSE(scene.physics().Raycast({Vec3(0.0f, 5.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f)}));
}

TEST(PhysicsWorld, HooksSeeTheOrderOfTheFrame) {
    // Physics-step hooks run before integration, contacts after it, all inside
    // the fixed step; an acceleration given in the hook applies in that step.
    TestScene scene(false);
    struct Pusher : engine::Behaviour {
        // Belongs to the test, which has to set it before the first step because the hooks write
        // through it.
        std::vector<std::string>* order;
        Rigidbody* body = nullptr;
        // Looks the body up once, before the first FixedUpdate uses it.
        void Start() override { body = gameObject().GetComponent<Rigidbody>(); }
        void FixedUpdate() override {
            order->push_back("fixed");
            body->AddForce(Vec3(0.0f, 0.0f, 50.0f), ForceMode::Acceleration);
        }
        void OnContact(GameObject&) override {
            // Records whether the contact arrives inside the fixed step or later in the frame.
            order->push_back(world().time().inFixedStep() ? "contact in step" : "contact");
        }
        void Update() override { order->push_back("update"); }
    };
    std::vector<std::string> order;
    // The wall's near face is at 0.6 - 0.1 = 0.5, exactly the sphere's radius, so the two touch
    // from the start and the very first push presses them together.
    GameObject* wall = scene.Add("Wall", Vec3(0.0f, 0.0f, 0.6f));
    wall->AddComponent<BoxCollider>(Vec3(2.0f, 2.0f, 0.2f));
    GameObject* o = scene.Add("Pushed", Vec3(0.0f));
    o->AddComponent<SphereCollider>(0.5f);
    auto* body = o->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    auto* pusher = o->AddComponent<Pusher>();
    pusher->order = &order;

    // One frame as long as one fixed step, so each hook is expected once.
    scene.world().Step(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "contact in step", "update"}));
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-6f); // stopped by the wall it was pushed into
    scene.physics().SetGravity(Vec3(0.0f));
    // Well clear of the wall, so nothing takes away the speed gained in the next step.
    o->transform().SetPosition(Vec3(0.0f, 0.0f, -5.0f));
    scene.world().Step(0.02f);
    // One step's worth, 50 * 0.02 = 1 m/s: the push counts in the step whose hook gave it, and
    // nothing is left over from the step before.
    EXPECT_NEAR(body->velocity().z, 50.0f * 0.02f, 1e-5f);
}

} // namespace
