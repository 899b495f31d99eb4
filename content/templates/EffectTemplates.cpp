/*
 * Builds the run's particle effects and registers the one-shot ones with the world under names,
 * some of which belong to the police and ability templates. A one-shot builder gets a fresh root
 * object and particle system from OneShot, fills in one Emitter per visual layer, hands it over
 * with AddEmitter and returns the root. Those effects release their pieces in a burst and then
 * remove themselves. The foot dust and tyre smoke work differently: they are added directly to an
 * existing figure as child objects, emit at a steady rate and carry no self-removal flag.
 */
#include "content/templates/EffectTemplates.h"

#include "content/opponents/PoliceTemplates.h"
#include "content/templates/AbilityTemplates.h"
#include "content/templates/FigureParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"

#include <string>

namespace content {

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec3;
using engine::Vec4;
using engine::World;
using Shape = engine::ShapeRenderer::Shape;
using Emitter = ParticleSystem::Emitter;

// Shorthand for display colours, converted to the renderer's linear space. Alpha defaults to
// opaque; only the flashes pass less.
Vec4 C(int r, int g, int b, float a = 1.0f) {
    return FigureParts::Colour(r, g, b, a);
}

// Where loose bits come to rest: the road's surface.
constexpr float kGround = 0.05f;

// Shared start of the one-shot builders. It returns the particle system to fill and hands the new
// object back through `root`, which must point to a valid pointer variable; the builders return
// that object to the world.
ParticleSystem* OneShot(World& w, const std::string& name, GameObject** root) {
    *root = w.CreateObject(name);
    auto* ps = (*root)->AddComponent<ParticleSystem>();
    // Set here once so that no one-shot builder can forget it; without it, spent effects would
    // pile up in the world. The trails further down skip OneShot, so they stay with their figure.
    ps->destroy_when_done = true;
    return ps;
}

// A blast reads in layers: a flash that is gone in a blink, a fireball that
// swells and chars, sparks that streak out and fall, chunks that tumble onto
// the road, then smoke that rolls up after the fire. Everything but the flash
// is opaque and fades by shrinking, the way flat-shaded pieces do, so a blast
// stays a handful of instanced draws however many pieces it throws.
GameObject* Explosion(World& w, const std::string& name, float scale, bool debris) {
    GameObject* root = nullptr;
    ParticleSystem* ps = OneShot(w, name, &root);

    // A single still piece: equal minimum and maximum values leave no randomness in its life or
    // speed. It grows while its alpha drops to zero, so at scale 1.9 it swells from 4.18 to 6.84
    // as it vanishes.
    Emitter flash;
    flash.capacity = 1;
    flash.burst = 1;
    flash.lifetime_min = flash.lifetime_max = 0.14f;
    flash.speed_min = flash.speed_max = 0.0f;
    flash.colour_birth = C(255, 255, 230, 0.95f);
    flash.colour_mid = C(255, 240, 170, 0.6f);
    flash.colour_death = C(255, 200, 120, 0.0f);
    flash.size_birth = 2.2f * scale;
    flash.size_mid = 3.2f * scale;
    flash.size_death = 3.6f * scale;
    ps->AddEmitter(flash);

    Emitter fire;
    // Capacity is kept at or above the burst in these emitters, so that a whole burst fits. Raise
    // both together when adding pieces.
    fire.capacity = 16;
    fire.burst = 14;
    fire.lifetime_min = 0.45f;
    fire.lifetime_max = 0.8f;
    // `scale` multiplies distances, speeds and sizes but not lifetimes, drag or gravity. A bigger
    // blast is therefore wider and faster but lasts as long: at 1.9 the fire leaves at 2.85 to
    // 7.6, still for 0.45 to 0.8 seconds.
    fire.jitter = Vec3(0.3f * scale);
    fire.spread = 1.0f;
    fire.speed_min = 1.5f * scale;
    fire.speed_max = 4.0f * scale;
    fire.drag = 3.0f;
    fire.gravity = Vec3(0.0f, 2.5f, 0.0f); // hot air rises
    fire.colour_birth = C(255, 235, 140);
    fire.colour_mid = C(250, 130, 30);
    fire.colour_death = C(120, 40, 20);
    fire.size_birth = 0.9f * scale;
    fire.size_mid = 1.3f * scale;
    fire.size_death = 0.0f;
    ps->AddEmitter(fire);

    Emitter sparks;
    sparks.shape = Shape::Box;
    sparks.capacity = 24;
    sparks.burst = 20;
    sparks.lifetime_min = 0.3f;
    sparks.lifetime_max = 0.7f;
    sparks.spread = 0.9f;
    sparks.speed_min = 7.0f * scale;
    sparks.speed_max = 13.0f * scale;
    sparks.gravity = Vec3(0.0f, -14.0f, 0.0f);
    sparks.colour_birth = C(255, 250, 200);
    sparks.colour_mid = C(255, 200, 60);
    sparks.colour_death = C(240, 110, 30);
    sparks.size_birth = sparks.size_mid = 0.5f * scale;
    // Not scaled, and still below the starting size at the smallest scale registered here: 0.6
    // gives 0.3 at birth, so the sparks shrink there too.
    sparks.size_death = 0.1f;
    // Proportions stretch the size per axis: at scale 1 a spark is 0.06 by 0.5 by 0.06, a sliver
    // whose long side is y. The next setting ties that sliver to its flight, which makes it read
    // as a streak.
    sparks.proportions = Vec3(0.12f, 1.0f, 0.12f);
    sparks.along_velocity = true;
    ps->AddEmitter(sparks);

    // Optional layer, asked for by the standard explosion and the big blast only. The other layers
    // are the same with or without it.
    if (debris) {
        Emitter chunks;
        chunks.shape = Shape::Box;
        chunks.capacity = 10;
        chunks.burst = 9;
        // Long enough to come down again: at scale 1 a chunk thrown straight up at 8 against a
        // gravity of 20 is back at its starting height after 0.8 seconds, inside even the shortest
        // life.
        chunks.lifetime_min = 1.1f;
        chunks.lifetime_max = 1.7f;
        chunks.spread = 0.8f;
        chunks.speed_min = 4.0f * scale;
        chunks.speed_max = 8.0f * scale;
        chunks.gravity = Vec3(0.0f, -20.0f, 0.0f);
        chunks.floor = kGround;
        chunks.spin = 12.0f;
        chunks.colour_birth = chunks.colour_mid = C(70, 62, 55);
        chunks.colour_death = C(50, 45, 40);
        chunks.size_birth = chunks.size_mid = 0.35f * scale;
        chunks.size_death = 0.0f;
        chunks.proportions = Vec3(1.0f, 0.6f, 0.8f);
        ps->AddEmitter(chunks);
    }

    Emitter smoke;
    smoke.capacity = 12;
    smoke.burst = 10;
    // Holds the smoke back until the flash, which lasts 0.14 seconds, is nearly gone, while the
    // fire still burns for at least 0.45. With the longest life added, smoke can last 1.92
    // seconds, longer than any other layer, so it decides when the whole effect ends.
    smoke.delay = 0.12f;
    smoke.lifetime_min = 1.0f;
    smoke.lifetime_max = 1.8f;
    smoke.jitter = Vec3(0.6f * scale, 0.3f * scale, 0.6f * scale);
    smoke.direction = Vec3(0.0f, 1.0f, 0.0f);
    smoke.spread = 0.5f;
    smoke.speed_min = 0.8f * scale;
    smoke.speed_max = 2.0f * scale;
    smoke.drag = 0.8f;
    smoke.spin = 1.5f;
    smoke.colour_birth = C(90, 85, 80);
    smoke.colour_mid = C(120, 115, 110);
    smoke.colour_death = C(150, 148, 145);
    smoke.size_birth = 0.8f * scale;
    smoke.size_mid = 1.5f * scale;
    smoke.size_death = 0.0f;
    ps->AddEmitter(smoke);
    return root;
}

// A puff of road dust where a figure lands or a car scrapes.
GameObject* DustPuff(World& w, const std::string& name, float scale) {
    GameObject* root = nullptr;
    ParticleSystem* ps = OneShot(w, name, &root);
    Emitter dust;
    dust.capacity = 10;
    dust.burst = 9;
    dust.lifetime_min = 0.5f;
    dust.lifetime_max = 0.9f;
    // The height stays at 0.05 whatever the scale, so a larger puff spreads sideways and still
    // starts close to the road.
    dust.jitter = Vec3(0.3f * scale, 0.05f, 0.3f * scale);
    dust.spread = 1.0f;
    dust.speed_min = 0.8f * scale;
    dust.speed_max = 2.2f * scale;
    dust.drag = 2.5f;
    dust.spin = 2.0f;
    dust.colour_birth = dust.colour_mid = C(205, 190, 165);
    dust.colour_death = C(225, 215, 200);
    dust.size_birth = 0.3f * scale;
    dust.size_mid = 0.5f * scale;
    dust.size_death = 0.0f;
    ps->AddEmitter(dust);
    return root;
}

// A tackle: white-hot sparks and a ring of yellow stars that spin out over
// the heads of the two who collided.
GameObject* TackleSparks(World& w) {
    GameObject* root = nullptr;
    ParticleSystem* ps = OneShot(w, EffectTemplates::kTackle, &root);
    // Direction and spread are not set, so the sparks use the Emitter's defaults. This effect
    // takes no scale; its sizes and heights are fixed for figures of the hero's kind.
    Emitter sparks;
    sparks.shape = Shape::Box;
    sparks.capacity = 14;
    sparks.burst = 12;
    sparks.offset = Vec3(0.0f, 1.3f, 0.0f);
    sparks.lifetime_min = 0.2f;
    sparks.lifetime_max = 0.45f;
    sparks.speed_min = 5.0f;
    sparks.speed_max = 9.0f;
    sparks.gravity = Vec3(0.0f, -12.0f, 0.0f);
    sparks.colour_birth = C(255, 255, 235);
    sparks.colour_mid = C(255, 230, 120);
    sparks.colour_death = C(255, 170, 60);
    sparks.size_birth = sparks.size_mid = 0.4f;
    sparks.size_death = 0.05f;
    sparks.proportions = Vec3(0.1f, 1.0f, 0.1f);
    sparks.along_velocity = true;
    ps->AddEmitter(sparks);

    Emitter stars;
    stars.shape = Shape::Prism;
    stars.capacity = 6;
    stars.burst = 5;
    // Starts 0.8 above the sparks' origin, which lifts the stars clear of the impact itself.
    stars.offset = Vec3(0.0f, 2.1f, 0.0f);
    stars.jitter = Vec3(0.3f, 0.1f, 0.3f);
    stars.direction = Vec3(0.0f, 1.0f, 0.0f);
    stars.spread = 0.85f;
    stars.lifetime_min = 0.7f;
    stars.lifetime_max = 0.9f;
    stars.speed_min = 1.2f;
    stars.speed_max = 2.0f;
    stars.drag = 2.0f;
    stars.spin = 9.0f;
    stars.colour_birth = stars.colour_mid = C(255, 225, 50);
    stars.colour_death = C(255, 190, 30);
    stars.size_birth = 0.2f;
    stars.size_mid = 0.45f;
    stars.size_death = 0.0f;
    // Thin in z, so the prism reads as a flat star: at its largest it is 0.45 by 0.45 by 0.135.
    stars.proportions = Vec3(1.0f, 1.0f, 0.3f);
    ps->AddEmitter(stars);
    return root;
}

// A loot box bursting: green notes that flutter down and gold coins that spin,
// thrown up and out so the player sees the takings before they fly to him.
GameObject* LootBurst(World& w) {
    GameObject* root = nullptr;
    ParticleSystem* ps = OneShot(w, EffectTemplates::kLootBurst, &root);

    Emitter flash;
    flash.capacity = 1;
    flash.burst = 1;
    // The flash, notes and coins share this offset so that they burst from one point above the
    // root. Change all three together.
    flash.offset = Vec3(0.0f, 0.8f, 0.0f);
    flash.lifetime_min = flash.lifetime_max = 0.12f;
    flash.speed_min = flash.speed_max = 0.0f;
    flash.colour_birth = C(255, 255, 240, 0.8f);
    flash.colour_mid = C(255, 250, 200, 0.5f);
    flash.colour_death = C(255, 240, 180, 0.0f);
    flash.size_birth = 1.2f;
    flash.size_mid = flash.size_death = 2.2f;
    ps->AddEmitter(flash);

    Emitter notes;
    notes.shape = Shape::Box;
    notes.capacity = 14;
    notes.burst = 12;
    notes.offset = Vec3(0.0f, 0.8f, 0.0f);
    notes.direction = Vec3(0.0f, 1.0f, 0.0f);
    notes.spread = 0.7f;
    notes.lifetime_min = 0.9f;
    notes.lifetime_max = 1.4f;
    notes.speed_min = 4.0f;
    notes.speed_max = 7.0f;
    notes.gravity = Vec3(0.0f, -9.0f, 0.0f);
    notes.drag = 1.8f; // paper: it floats down instead of dropping
    notes.floor = kGround;
    notes.spin = 8.0f;
    notes.colour_birth = notes.colour_mid = notes.colour_death = C(90, 190, 90);
    notes.size_birth = notes.size_mid = 0.5f;
    notes.size_death = 0.0f;
    // A thin sheet, 0.5 by 0.02 by 0.25, with the shape of a banknote.
    notes.proportions = Vec3(1.0f, 0.04f, 0.5f);
    ps->AddEmitter(notes);

    Emitter coins;
    coins.shape = Shape::Cylinder;
    coins.capacity = 10;
    coins.burst = 9;
    coins.offset = Vec3(0.0f, 0.8f, 0.0f);
    coins.direction = Vec3(0.0f, 1.0f, 0.0f);
    coins.spread = 0.6f;
    coins.lifetime_min = 0.8f;
    coins.lifetime_max = 1.2f;
    coins.speed_min = 5.0f;
    coins.speed_max = 8.0f;
    // Twice the pull on the notes and no drag set, so the coins drop briskly while the paper
    // lingers.
    coins.gravity = Vec3(0.0f, -18.0f, 0.0f);
    coins.floor = kGround;
    coins.spin = 14.0f;
    coins.colour_birth = coins.colour_mid = C(255, 210, 50);
    coins.colour_death = C(230, 170, 30);
    coins.size_birth = coins.size_mid = 0.34f;
    coins.size_death = 0.0f;
    coins.proportions = Vec3(1.0f, 0.18f, 1.0f);
    ps->AddEmitter(coins);
    return root;
}

// Water thrown up in a crown of drops, with foam spreading on the surface.
GameObject* WaterSplash(World& w) {
    GameObject* root = nullptr;
    ParticleSystem* ps = OneShot(w, EffectTemplates::kWaterSplash, &root);
    Emitter drops;
    drops.capacity = 18;
    drops.burst = 16;
    drops.direction = Vec3(0.0f, 1.0f, 0.0f);
    drops.spread = 0.45f;
    drops.lifetime_min = 0.5f;
    drops.lifetime_max = 0.9f;
    drops.speed_min = 3.0f;
    drops.speed_max = 6.0f;
    // A drop thrown straight up at 6 peaks after 0.375 seconds and is back at its starting height
    // after 0.75, within the longest life of 0.9. No floor is set, unlike for the notes and coins.
    drops.gravity = Vec3(0.0f, -16.0f, 0.0f);
    drops.colour_birth = C(230, 245, 255);
    drops.colour_mid = C(160, 210, 240);
    drops.colour_death = C(120, 180, 225);
    drops.size_birth = 0.25f;
    drops.size_mid = 0.2f;
    drops.size_death = 0.0f;
    ps->AddEmitter(drops);

    Emitter foam;
    foam.shape = Shape::Cylinder;
    foam.capacity = 6;
    foam.burst = 5;
    // No vertical jitter, so the foam discs all start level with the surface.
    foam.jitter = Vec3(0.4f, 0.0f, 0.4f);
    foam.direction = Vec3(0.0f, 0.05f, 0.0f);
    foam.spread = 1.0f;
    foam.lifetime_min = 0.6f;
    foam.lifetime_max = 1.0f;
    foam.speed_min = 0.5f;
    foam.speed_max = 1.2f;
    foam.drag = 2.0f;
    foam.colour_birth = foam.colour_mid = C(245, 250, 255);
    foam.colour_death = C(200, 225, 245);
    foam.size_birth = 0.4f;
    foam.size_mid = 0.9f;
    foam.size_death = 0.0f;
    foam.proportions = Vec3(1.0f, 0.08f, 1.0f);
    ps->AddEmitter(foam);
    return root;
}

} // namespace

// Call this before anything instantiates these names. The builders capture nothing and work on the
// world passed to them, and each passes its own registered name on to the object it creates.
void EffectTemplates::Register(World& world) {
    world.RegisterTemplate(PoliceTemplates::kExplosion, [](World& w) {
        return Explosion(w, PoliceTemplates::kExplosion, 1.0f, true);
    });
    // A loot box's blast: smaller, and without chunks of road.
    world.RegisterTemplate(PoliceTemplates::kExplosionSilent, [](World& w) {
        return Explosion(w, PoliceTemplates::kExplosionSilent, 0.6f, false);
    });
    // Slightly larger than the standard explosion, but without chunks: fire breaks up no road.
    world.RegisterTemplate(AbilityTemplates::kFireBurst, [](World& w) {
        return Explosion(w, AbilityTemplates::kFireBurst, 1.1f, false);
    });
    world.RegisterTemplate(AbilityTemplates::kBigBlast, [](World& w) {
        return Explosion(w, AbilityTemplates::kBigBlast, 1.9f, true);
    });
    world.RegisterTemplate(PoliceTemplates::kDust,
                           [](World& w) { return DustPuff(w, PoliceTemplates::kDust, 1.0f); });
    world.RegisterTemplate(kTackle, [](World& w) { return TackleSparks(w); });
    world.RegisterTemplate(kLootBurst, [](World& w) { return LootBurst(w); });
    world.RegisterTemplate(kWaterSplash, [](World& w) { return WaterSplash(w); });
}

// Parents the emitter to the hero, so it moves with him. Each call adds another child, so call it
// once per hero.
void EffectTemplates::AddFootDust(World& world, GameObject& hero) {
    GameObject* feet = world.CreateObject("FootDust", &hero);
    auto* ps = feet->AddComponent<ParticleSystem>();
    Emitter dust;
    dust.capacity = 16;
    // A steady rate in place of a burst. At 16 a second and at most 0.6 seconds of life, about 10
    // puffs are alive at once, within the capacity of 16.
    dust.rate = 16.0f;
    dust.offset = Vec3(0.0f, 0.1f, 0.0f);
    dust.jitter = Vec3(0.25f, 0.05f, 0.1f);
    dust.direction = Vec3(0.0f, 1.0f, 0.0f);
    dust.spread = 0.9f;
    dust.lifetime_min = 0.35f;
    dust.lifetime_max = 0.6f;
    dust.speed_min = 0.4f;
    dust.speed_max = 1.2f;
    dust.drag = 3.0f;
    dust.spin = 2.0f;
    dust.colour_birth = dust.colour_mid = C(200, 190, 175);
    dust.colour_death = C(220, 212, 200);
    dust.size_birth = 0.12f;
    dust.size_mid = 0.24f;
    dust.size_death = 0.0f;
    ps->AddEmitter(dust);
}

void EffectTemplates::AddTyreSmoke(World& world, GameObject& car, float width, float length) {
    // Steps from -1 to 1, skipping 0, to give one emitter on each side of the car.
    for (int side = -1; side <= 1; side += 2) {
        GameObject* wheel = world.CreateObject("TyreSmoke", &car);
        // Local to the car, so the smoke follows its turns as well. A car 2 wide and 4.5 long gets
        // emitters at x of -1 and 1 and z of 1.485, short of the bumper at 2.25 if its origin is
        // central.
        wheel->transform().SetLocalPosition(
            {static_cast<float>(side) * width * 0.5f, 0.15f, length * 0.33f});
        auto* ps = wheel->AddComponent<ParticleSystem>();
        Emitter smoke;
        // Little headroom here: 14 a second for up to 0.75 seconds keeps about 11 alive. Raise the
        // capacity along with the rate or the lifetime.
        smoke.capacity = 12;
        smoke.rate = 14.0f;
        smoke.jitter = Vec3(0.15f, 0.05f, 0.15f);
        smoke.direction = Vec3(0.0f, 1.0f, 0.0f);
        smoke.spread = 0.8f;
        smoke.lifetime_min = 0.45f;
        smoke.lifetime_max = 0.75f;
        smoke.speed_min = 0.5f;
        smoke.speed_max = 1.4f;
        smoke.drag = 2.0f;
        smoke.spin = 2.0f;
        smoke.colour_birth = C(170, 170, 175);
        smoke.colour_mid = C(195, 195, 200);
        smoke.colour_death = C(215, 215, 220);
        smoke.size_birth = 0.18f;
        smoke.size_mid = 0.38f;
        smoke.size_death = 0.0f;
        ps->AddEmitter(smoke);
    }
}

} // namespace content
