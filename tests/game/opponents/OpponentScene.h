/*
 * Gives officer and car tests a small live world that moves only when a test steps it. SetUp fills
 * the world and installs a static finder for lures, the Add builders put in actors with their
 * parts wired up, and Frames or Seconds then advance everything by the same fixed slice. The lure
 * list and the finder outlive a single test, so TearDown has to undo them, and a fixture that
 * overrides SetUp or TearDown must call the ones here.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/ScopedTestServices.h"
#include "engine/services/Services.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/opponents/LureQuery.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/opponents/PoliceOnCar.h"
#include "game/services/TheAudio.h"

#include "support/TestOfficer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game::testing {

// A run cut down to what officers and cars read: the run controller, a hero
// with a trigger volume on the ground, a floor, and builders for officers, cars
// and donut stand-ins with the parts the templates give them (body, volume,
// animation controller, heads, centre bone). Frames are a fixed 1/60 s.
class OpponentScene : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        lures.clear();
        LureQuery::SetFinder(&NearestLure);
        world.Build([&] {
            GameObject* floor = world.CreateObject("Floor");
            floor->SetTag("Floor");
            // The box is 1 thick and centred at -0.5, so its top lies at y = 0, where the actors
            // stand. It reaches 30 to either side and 400 each way along z.
            floor->transform().SetPosition({0.0f, -0.5f, 0.0f});
            floor->AddComponent<engine::BoxCollider>(engine::Vec3(60.0f, 1.0f, 800.0f));
            game = world.CreateObject("Game")->AddComponent<TheGame>();
            audio = world.CreateObject("Audio")->AddComponent<TheAudio>();
            GameObject* h = world.CreateObject("Hero");
            h->SetTag("Player");
            h->AddComponent<engine::CapsuleCollider>()->SetTrigger(true);
            hero = h->AddComponent<PlayerCharacter>();
            hero->move_speed = 0.0f; // tests that want him running set it
        });
        world.RegisterTemplate("Dust", [this](engine::World& w) {
            ++dust_puffs;
            return w.CreateObject("DustPuff");
        });
    }
    void TearDown() override {
        // Left in place, the finder would carry over into later tests that never asked for lures.
        LureQuery::SetFinder(nullptr);
        lures.clear();
    }

    using GameObject = engine::GameObject;
    using Vec3 = engine::Vec3;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kDt);
        }
    }
    // Rounds to the nearest whole frame for times of 0 or more. 0.45 s comes to about 27.5 before
    // the cast and so 27 frames; without the half, a quotient a hair under 27 would lose one.
    void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }

    Police* AddOfficer(const Vec3& position, bool river = false) {
        Police* p = nullptr;
        world.Build([&] {
            GameObject* model = nullptr;
            p = BuildTestOfficer(world, position, &model);
            GameObject* bone = world.CreateObject("Center", model);
            bone->transform().SetLocalPosition({0.0f, 0.9f, 0.0f});
            p->dust_prefab = "Dust";
            p->center_bone = engine::Weak<engine::Transform>(&bone->transform(), bone->lifetime());
            p->head_neutral = world.CreateObject("HeadNeutral", model)->weak();
            p->head_shout = world.CreateObject("HeadShout", model)->weak();
            p->head_death = world.CreateObject("HeadDeath", model)->weak();
            p->death_audio = {cry_a, cry_b};
            p->is_river_level = river;
        });
        return p;
    }

    PoliceCar* AddCar(const Vec3& position) {
        PoliceCar* car = nullptr;
        world.Build([&] {
            GameObject* o = world.CreateObject("Car");
            o->SetTag("Car");
            o->transform().SetPosition(position);
            // The centre is raised by half the height, so the box stands on the car's origin.
            o->AddComponent<engine::BoxCollider>(Vec3(2.0f, 1.5f, 4.0f), Vec3(0.0f, 0.75f, 0.0f))
                ->SetTrigger(true);
            GameObject* body = world.CreateObject("Body", o);
            body->AddComponent<engine::Animator>();
            GameObject* r = world.CreateObject("Rider", o);
            r->transform().SetLocalPosition({0.5f, 1.2f, 0.5f});
            auto* rb = r->AddComponent<engine::Rigidbody>();
            // Kinematic and without gravity, the rider is simply carried along as a child of the
            // car. His jump has to reverse both settings.
            rb->SetKinematic(true);
            rb->SetUseGravity(false);
            r->AddComponent<engine::CapsuleCollider>(0.3f, 1.6f);
            r->AddComponent<engine::Animator>();
            auto* rider = r->AddComponent<PoliceOnCar>();
            rider->dust_prefab = "Dust";
            rider->center_bone = engine::Weak<engine::Transform>(&r->transform(), r->lifetime());
            car = o->AddComponent<PoliceCar>();
        });
        return car;
    }

    // A stand-in for a donut on the ground: found within 8 units, as the
    // donut's own default detect range.
    GameObject* AddLure(const Vec3& position) {
        GameObject* o = world.CreateObject("Lure");
        o->transform().SetPosition(position);
        // The list keeps a plain pointer until TearDown, so a test must not destroy a lure and go
        // on stepping: NearestLure would read a dead object.
        lures.push_back(o);
        return o;
    }

    static engine::Animator* AnimatorOf(const engine::Behaviour* b) {
        return b->gameObject().GetComponentInChildren<engine::Animator>(true);
    }
    static int TriggerCount(const engine::Animator* a, const std::string& name) {
        return a->TriggerCount(name);
    }

    // Declared before the world, so the services are constructed first and destroyed after it.
    engine::ScopedTestServices services;
    engine::World world;
    TheGame* game = nullptr;
    TheAudio* audio = nullptr;
    PlayerCharacter* hero = nullptr;
    int dust_puffs = 0;
    engine::AudioClipRef cry_a = std::make_shared<engine::AudioClip>("cry_a", 0.6f);
    engine::AudioClipRef cry_b = std::make_shared<engine::AudioClip>("cry_b", 0.7f);

private:
    // Static because NearestLure is a static function and has no fixture to reach a member
    // through.
    static inline std::vector<GameObject*> lures;
    static engine::Transform* NearestLure(const Vec3& pos) {
        engine::Transform* best = nullptr;
        // Serves as both the range and the best distance so far. As the test below is strict, a
        // lure at exactly 8 is not found and the first of two equally near ones wins: distances 9,
        // 5, 5, 3 leave 8, 5, 5, 3.
        float best_d = 8.0f;
        for (GameObject* l : lures) {
            const float d = engine::math::Distance(l->transform().position(), pos);
            if (d < best_d) {
                best_d = d;
                best = &l->transform();
            }
        }
        return best;
    }
};

} // namespace game::testing
