/*
 * Builds the small game run that the ability tests play in and puts global state back afterwards.
 * SetUp swaps out the static ability catalogue, names the prefabs and registers a template under
 * each of those names. Build then makes the level context, run controller, HUD and hero in one go,
 * after which officers, cars and boxes can be added. Templates report every instance they make to
 * a shared tally, so tests can count spawns even after the objects are gone.
 */
#include "game/abilities/AbilityScene.h"

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/abilities/AlcoholSplash.h"
#include "game/abilities/Barrel.h"
#include "game/abilities/BigBomb.h"
#include "game/abilities/CollectLootFX.h"
#include "game/abilities/Donut.h"
#include "game/abilities/TNT.h"
#include "support/TestOfficer.h"

namespace game::testing {

void AbilityScene::SetUp() {
    // The catalogue is static and holds pointers into this fixture's entries. TearDown puts the
    // saved list back, otherwise those pointers would dangle once the fixture is destroyed.
    saved_catalogue = AbilityData::abilities;
    AbilityData::abilities.clear();
    // Static too, so a level left over from another test would carry into this one.
    TheLevel::level_to_load = nullptr;
    // These strings must match the names used in RegisterTemplates, since they are the only link
    // between the data and the templates.
    data.tnt_prefab = "Tnt";
    data.molotov_prefab = "Molotov";
    data.donut_prefab = "Donut";
    data.big_bomb_prefab = "Bomb";
    data.ramp_prefab = "Ramp";
    data.barrel_prefab = "Barrel";
    data.alcohol_splash = "Splash";
    data.scooter_perfab = "Scooter";
    data.fancy_car_prefab = "FancyCar";
    level.level_id = "test";
    // A million units away, far beyond what any of these short runs covers, so a test does not end
    // by winning.
    level.win_distance = 1.0e6f;
    level.special_level = true; // the profile's abilities stay out of it
    RegisterTemplates();
}

void AbilityScene::TearDown() {
    AbilityData::abilities = saved_catalogue;
    // The finder outlives the fixture, so it is cleared before the world goes.
    LureQuery::SetFinder(nullptr);
}

const AbilityData* AbilityScene::Catalogue(AbilityType type, bool throw_aim, float cooldown,
                                           bool button) {
    // The entries sit in a deque because adding at its end leaves references to earlier elements
    // valid. The catalogue and the callers keep these addresses, which a growing vector would
    // invalidate.
    AbilityData& a = entries.emplace_back();
    a.type = type;
    a.title = AbilityTypeName(type);
    a.activate_ability = button;
    a.throw_aim = throw_aim;
    a.cooldown = cooldown;
    AbilityData::abilities.push_back(&a);
    return &a;
}

void AbilityScene::Build(bool with_bat) {
    // One build callback makes the whole scene, and the level context gets its data before the run
    // controller, HUD and hero are created.
    world.Build([&] {
        auto* context = world.CreateObject("Level")->AddComponent<TheLevel>();
        context->game_data = &data;
        context->test_level = &level;
        game = world.CreateObject("Game")->AddComponent<TheGame>();
        GameObject* hud = world.CreateObject("Hud");
        ui = hud->AddComponent<GameplayUI>();
        // Slot order in the list follows creation order, and each slot is a child of the HUD
        // object.
        for (int i = 0; i < kSlots; ++i) {
            GameObject* slot = world.CreateObject("Slot" + std::to_string(i), hud);
            ui->ability_btns.push_back(slot->AddComponent<AbilityButtonGame>());
        }
        hero = BuildHero(world, "Hero", with_bat);
    });
}

// Takes the world as a parameter and touches no fixture members, so the vehicle templates can use
// it to make their riders as well as Build using it for the hero.
PlayerCharacter* AbilityScene::BuildHero(engine::World& w, const std::string& name, bool with_bat) {
    GameObject* root = w.CreateObject(name);
    root->SetTag("Player");
    root->AddComponent<engine::CapsuleCollider>()->SetTrigger(true);
    GameObject* hand = w.CreateObject("Hand", root);
    hand->transform().SetLocalPosition(kHand);
    GameObject* body = w.CreateObject("Body", root);
    body->AddComponent<engine::Animator>();
    auto* h = root->AddComponent<PlayerCharacter>();
    h->move_speed = 0.0f; // tests that want him running set it
    // Pairs the hand's transform with its lifetime, so the reference can tell when the hand object
    // has gone.
    h->tnt_throw_root = engine::Weak<engine::Transform>(&hand->transform(), hand->lifetime());
    // Without a bat the weak reference stays unset, which is the bare-handed case.
    if (with_bat) {
        h->bat = w.CreateObject("Bat", root)->weak();
    }
    return h;
}

void AbilityScene::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        world.Step(kDt);
    }
}

Police* AbilityScene::AddOfficer(const Vec3& position) {
    Police* p = nullptr;
    // The callback has run by the time Build returns, so the pointer it fills in is ready to hand
    // back.
    world.Build([&] { p = BuildTestOfficer(world, position); });
    return p;
}

PoliceCar* AbilityScene::AddCar(const Vec3& position) {
    PoliceCar* car = nullptr;
    world.Build([&] {
        GameObject* o = world.CreateObject("Car");
        o->SetTag("Car");
        o->transform().SetPosition(position);
        o->AddComponent<engine::BoxCollider>(Vec3(2.0f, 1.5f, 4.0f), Vec3(0.0f, 0.75f, 0.0f))
            ->SetTrigger(true);
        world.CreateObject("Body", o)->AddComponent<engine::Animator>();
        car = o->AddComponent<PoliceCar>();
        // Parked, so that it stays where the test put it unless the test sets a speed.
        car->move_speed = 0.0f;
    });
    return car;
}

LootBox* AbilityScene::AddBox(const Vec3& position, LootType type, const std::string& collect_fx) {
    LootBox* box = nullptr;
    world.Build([&] {
        GameObject* o = world.CreateObject("Box");
        o->SetTag("LootBox");
        o->transform().SetPosition(position);
        o->AddComponent<engine::BoxCollider>(Vec3(1.0f))->SetTrigger(true);
        box = o->AddComponent<LootBox>();
        // Set inside the build callback, right after the component is added, so the box is
        // complete when Build returns.
        box->type = type;
        box->collect_fx = collect_fx;
    });
    return box;
}

std::vector<engine::GameObject*> AbilityScene::Made(const std::string& name) const {
    std::vector<GameObject*> out;
    // Matches on the object's name, not on the template, so anything a test creates by hand under
    // that name is listed too. Objects that are marked destroyed but not yet removed from the
    // world are left out.
    for (const auto& o : world.objects()) {
        if (o->name() == name && !o->destroyed()) {
            out.push_back(o.get());
        }
    }
    return out;
}

void AbilityScene::RegisterTemplates() {
    world.RegisterTemplate("Tnt", [this](engine::World& w) {
        // Counted when the instance is made and never taken back: a stick that has blown up still
        // shows in Spawned but no longer in Made. Every template below follows this.
        Count("Tnt");
        GameObject* o = w.CreateObject("Tnt");
        o->AddComponent<TNT>()->explosion = "Explosion";
        return o;
    });
    world.RegisterTemplate("Molotov", [this](engine::World& w) {
        Count("Molotov");
        GameObject* o = w.CreateObject("Molotov");
        // The same component as the plain stick, but under its own name, so the two are tallied
        // apart.
        o->AddComponent<TNT>()->explosion = "Explosion";
        return o;
    });
    world.RegisterTemplate("Donut", [this](engine::World& w) {
        Count("Donut");
        GameObject* o = w.CreateObject("Donut");
        o->AddComponent<Donut>()->start_velocity = Vec3(0.0f, 1.0f, 3.0f);
        return o;
    });
    world.RegisterTemplate("Bomb", [this](engine::World& w) {
        Count("Bomb");
        GameObject* o = w.CreateObject("Bomb");
        o->AddComponent<engine::SphereCollider>(1.0f)->SetTrigger(true);
        o->AddComponent<BigBomb>()->explode_prefab = "Explosion";
        return o;
    });
    world.RegisterTemplate("Ramp", [this](engine::World& w) {
        Count("Ramp");
        GameObject* o = w.CreateObject("Ramp");
        o->SetTag("Ramp");
        o->AddComponent<engine::BoxCollider>(Vec3(3.0f, 1.0f, 2.0f))->SetTrigger(true);
        return o;
    });
    world.RegisterTemplate("Barrel", [this](engine::World& w) {
        Count("Barrel");
        GameObject* o = w.CreateObject("Barrel");
        o->AddComponent<engine::SphereCollider>(0.6f)->SetTrigger(true);
        o->AddComponent<engine::Animator>();
        o->AddComponent<Barrel>();
        return o;
    });
    world.RegisterTemplate("Splash", [this](engine::World& w) {
        Count("Splash");
        GameObject* o = w.CreateObject("Splash");
        o->AddComponent<engine::BoxCollider>(Vec3(3.0f, 0.5f, 3.0f))->SetTrigger(true);
        o->AddComponent<AlcoholSplash>()->splash_particle = "Drops";
        return o;
    });
    for (const char* fx : {"Explosion", "Drops", "Sparkle", "Pop"}) {
        // Copied into a string that the lambda captures by value, because the template is called
        // long after this loop has ended.
        const std::string name = fx;
        world.RegisterTemplate(name, [this, name](engine::World& w) {
            Count(name);
            return w.CreateObject(name);
        });
    }
    world.RegisterTemplate("Loot", [this](engine::World& w) {
        Count("Loot");
        GameObject* o = w.CreateObject("Loot");
        // Makes a Sparkle when the loot arrives, so the Sparkle tally tells how many pieces
        // reached the hero.
        o->AddComponent<CollectLootFX>()->collect_fx = "Sparkle";
        return o;
    });
    for (const char* vehicle : {"Scooter", "FancyCar"}) {
        const std::string name = vehicle;
        world.RegisterTemplate(name, [this, name](engine::World& w) {
            Count(name);
            // A vehicle is a second player character with the same tag, hand and body, named after
            // its template and never given a bat.
            PlayerCharacter* rider = BuildHero(w, name, false);
            rider->move_radius = 5.0f;
            return &rider->gameObject();
        });
    }
}
} // namespace game::testing
