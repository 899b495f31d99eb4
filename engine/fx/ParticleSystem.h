#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"
#include "engine/render/ShapeRenderer.h"

#include <cstdint>
#include <vector>

namespace engine {

// Short-lived bits of shape (sparks, smoke, dust, notes of cash) thrown out by
// one or more emitters on an object. Each emitter owns a pool sized once, when
// it is added, so a busy frame reuses dead particles instead of allocating; a
// full pool drops new particles rather than grow. Particles live in world space
// and age on scaled time, so a paused run freezes them mid-air and a slowed one
// slows them. The draw list reads them as instances of the emitter's shape.
class ParticleSystem : public Behaviour {
public:
    // How one kind of particle is born and how it ages. Colour and size run
    // through three keys, at birth, half-life and death, so a fireball can flare
    // then darken and a puff can swell then thin out.
    struct Emitter {
        ShapeRenderer::Shape shape = ShapeRenderer::Shape::Sphere;
        uint32_t capacity = 32; // most particles alive at once
        uint32_t burst = 0;     // born together the first frame (and on Burst())
        float rate = 0.0f;      // born per second while emitting
        float delay = 0.0f;     // seconds before this emitter starts
        float duration = -1.0f; // seconds it emits at its rate; negative: until stopped
        float lifetime_min = 1.0f;
        float lifetime_max = 1.0f;
        Vec3 offset{0.0f};                // birth point, in the object's local space
        Vec3 jitter{0.0f};                // half extents of the box around it births scatter in
        Vec3 direction{0.0f, 1.0f, 0.0f}; // in world space
        float spread = 1.0f; // 0: straight along direction; 1: anywhere in its hemisphere
        float speed_min = 1.0f;
        float speed_max = 1.0f;
        float inherit = 0.0f; // share of the emitter's own motion a particle keeps
        Vec3 gravity{0.0f};   // world units per second squared
        float drag = 0.0f;    // fraction of speed lost per second
        Vec4 colour_birth{1.0f};
        Vec4 colour_mid{1.0f};
        Vec4 colour_death{1.0f, 1.0f, 1.0f, 0.0f};
        float size_birth = 0.2f;
        float size_mid = 0.2f;
        float size_death = 0.0f;
        Vec3 proportions{1.0f}; // the shape's extents per unit of size (long sparks, flat flakes)
        float spin = 0.0f;      // most radians per second a particle tumbles
        bool along_velocity = false; // lay the shape's y axis along its flight (streaks)
        float floor = -1e9f;         // world height particles rest on instead of falling through
    };

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spin_axis;
        float angle;
        float spin;
        float age;
        float lifetime;
    };

    // Adds an emitter and sizes its pool; do it while building the effect, not
    // per frame. Returns its index.
    size_t AddEmitter(const Emitter& emitter);
    size_t emitterCount() const { return emitters_.size(); }
    const Emitter& emitter(size_t i) const { return emitters_[i].settings; }

    // Throws every emitter's burst again, now.
    void Burst();
    // Continuous emitters pause and resume; live particles age on either way.
    void SetEmitting(bool on) { emitting_ = on; }
    bool emitting() const { return emitting_; }

    // Removes the object once nothing is left to emit and every particle has
    // died: one-shot effects clean up after themselves.
    bool destroy_when_done = false;

    size_t liveCount() const;
    size_t liveCount(size_t emitter) const { return emitters_[emitter].count; }
    // The live particles of one emitter, in no particular order.
    const Particle* particles(size_t emitter) const { return emitters_[emitter].pool.data(); }

    // What a particle looks like at its age, for the draw list.
    Vec4 ColourOf(size_t emitter, const Particle& p) const;
    float SizeOf(size_t emitter, const Particle& p) const;
    // Local shape space to world for a particle of size `size`.
    Mat4 ModelOf(size_t emitter, const Particle& p) const;

    // Seeds the particles' own generator. They never draw from the game's
    // random numbers, so an effect on screen cannot change how a run plays.
    void Seed(uint32_t seed) { rng_ = seed ? seed : 1u; }

    void Start() override;
    void Update() override;

private:
    struct Slot {
        Emitter settings;
        std::vector<Particle> pool; // sized to capacity once; [0, count) are alive
        uint32_t count = 0;
        float clock = 0.0f; // seconds since the system started (or the last Burst)
        float owed = 0.0f;  // fractional births carried to the next frame
        bool burst_done = false;
    };

    void Spawn(Slot& slot, const Mat4& to_world, const Vec3& motion);
    float Next(); // [0, 1)
    float Between(float a, float b) { return a + (b - a) * Next(); }

    std::vector<Slot> emitters_;
    Vec3 last_position_{0.0f};
    bool has_last_position_ = false;
    bool emitting_ = true;
    uint32_t rng_ = 0x9e3779b9u;
};

} // namespace engine
