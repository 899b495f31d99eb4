/*
 * Simulates short-lived particles in one fixed-size pool per emitter and works out how they look
 * at their age. Start notes where the object stands and seeds the generator. Update then takes the
 * emitters in turn: it ages and moves the living, advances the emitter's clock and lastly spawns,
 * so a newborn first moves a frame later. Births and deaths both keep the living packed at the
 * front of the pool, below count.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Each half of life is stretched to a full blend: k = 0.75 gives mix(mid, death, 0.5). Both
// branches meet at mid when k is 0.5, so nothing jumps there.
template <typename T> T ThreeKeys(const T& birth, const T& mid, const T& death, float k) {
    return k < 0.5f ? glm::mix(birth, mid, k * 2.0f) : glm::mix(mid, death, (k - 0.5f) * 2.0f);
}

float LifeFraction(const ParticleSystem::Particle& p) {
    return p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
}

} // namespace

size_t ParticleSystem::AddEmitter(const Emitter& emitter) {
    Slot slot;
    slot.settings = emitter;
    slot.settings.lifetime_max = std::max(emitter.lifetime_max, emitter.lifetime_min);
    slot.settings.speed_max = std::max(emitter.speed_max, emitter.speed_min);
    slot.pool.resize(emitter.capacity);
    emitters_.push_back(std::move(slot));
    return emitters_.size() - 1;
}

// Only rewinds the emitters: the births come in the next Update whose clock reaches the delay, and
// delay and duration run afresh. Living particles stay.
void ParticleSystem::Burst() {
    for (Slot& slot : emitters_) {
        slot.clock = 0.0f;
        slot.owed = 0.0f;
        slot.burst_done = false;
    }
}

size_t ParticleSystem::liveCount() const {
    size_t n = 0;
    for (const Slot& slot : emitters_) {
        n += slot.count;
    }
    return n;
}

Vec4 ParticleSystem::ColourOf(size_t emitter, const Particle& p) const {
    const Emitter& e = emitters_[emitter].settings;
    return ThreeKeys(e.colour_birth, e.colour_mid, e.colour_death, LifeFraction(p));
}

float ParticleSystem::SizeOf(size_t emitter, const Particle& p) const {
    const Emitter& e = emitters_[emitter].settings;
    return std::max(ThreeKeys(e.size_birth, e.size_mid, e.size_death, LifeFraction(p)), 0.0f);
}

Mat4 ParticleSystem::ModelOf(size_t emitter, const Particle& p) const {
    const Emitter& e = emitters_[emitter].settings;
    Mat4 m = glm::translate(Mat4(1.0f), p.position);
    if (e.along_velocity) {
        const float speed = glm::length(p.velocity);
        if (speed > 1e-4f) {
            const Vec3 up = p.velocity / speed;
            const Vec3 side =
                std::abs(up.y) < 0.95f ? Vec3(0.0f, 1.0f, 0.0f) : Vec3(1.0f, 0.0f, 0.0f);
            // The reference vector side switches near vertical flight because a cross product with
            // an almost parallel vector is close to zero and could not be normalised reliably.
            // Column 3 keeps the translation.
            const Vec3 x = glm::normalize(glm::cross(side, up));
            const Vec3 z = glm::cross(x, up);
            m[0] = Vec4(x, 0.0f);
            m[1] = Vec4(up, 0.0f);
            m[2] = Vec4(z, 0.0f);
        }
    } else if (p.spin != 0.0f) {
        m = glm::rotate(m, p.angle, p.spin_axis);
    }
    return m;
}

void ParticleSystem::Start() {
    last_position_ = transform().position();
    has_last_position_ = true;
    // An unchanged initial state is taken to mean nobody called Seed, so a chosen seed survives.
    if (rng_ == 0x9e3779b9u) {
        // Two effects started on the same frame at different places still
        // scatter differently; the same run scatters the same way every time.
        const Vec3 p = last_position_;
        const auto bits = [](float f) {
            uint32_t u = 0;
            std::memcpy(&u, &f, sizeof u);
            return u;
        };
        Seed(bits(p.x) * 73856093u ^ bits(p.y) * 19349663u ^ bits(p.z) * 83492791u ^
             static_cast<uint32_t>(world().time().frameCount()) * 2654435761u);
    }
}

void ParticleSystem::Update() {
    const float dt = world().time().deltaTime();
    // The motion below divides by dt, so zero must leave here. last_position_ stays put as well,
    // so a move made during a pause counts in the next running frame.
    if (dt <= 0.0f) {
        return;
    }
    const Mat4 to_world = transform().localToWorld();
    const Vec3 here(to_world[3]);
    const Vec3 motion = has_last_position_ ? (here - last_position_) / dt : Vec3(0.0f);
    last_position_ = here;
    has_last_position_ = true;

    bool any_left = false;
    for (Slot& slot : emitters_) {
        const Emitter& e = slot.settings;
        // Age and move the living; the dead swap with the last living.
        const float keep = std::max(0.0f, 1.0f - e.drag * dt);
        for (uint32_t i = 0; i < slot.count;) {
            Particle& p = slot.pool[i];
            p.age += dt;
            if (p.age >= p.lifetime) {
                // i does not advance, since the particle just moved in has not been aged yet. With
                // three alive and the first dead, the third lands in slot 0, count becomes 2 and
                // slot 0 is visited again.
                p = slot.pool[--slot.count];
                continue;
            }
            // keep is held at zero or more: drag 20 over 0.1 s would otherwise give -1 and reverse
            // the flight.
            p.velocity = (p.velocity + e.gravity * dt) * keep;
            p.position += p.velocity * dt;
            if (p.position.y < e.floor) {
                p.position.y = e.floor;
                p.velocity.y = 0.0f;
                p.velocity *= std::max(0.0f, 1.0f - 6.0f * dt); // scuffs to a stop
            }
            p.angle += p.spin * dt;
            ++i;
        }

        const float before = slot.clock;
        slot.clock += dt;
        if (slot.clock < e.delay) {
            // Waiting counts as unfinished, or destroy_when_done could remove the object before a
            // delayed emitter began.
            any_left = true;
            continue;
        }
        if (!slot.burst_done) {
            slot.burst_done = true;
            for (uint32_t i = 0; i < e.burst; ++i) {
                Spawn(slot, to_world, motion);
            }
        }
        // Only the part of the frame inside the emission window earns births. With delay 0.5, the
        // clock going from 0.45 to 0.55 and rate 50, 0.05 s earns 2.5: two are born and 0.5 stays
        // owed.
        const float from = std::max(before, e.delay);
        const float end =
            e.duration < 0.0f ? slot.clock : std::min(slot.clock, e.delay + e.duration);
        if (emitting_ && e.rate > 0.0f && end > from) {
            slot.owed += (end - from) * e.rate;
            while (slot.owed >= 1.0f) {
                slot.owed -= 1.0f;
                Spawn(slot, to_world, motion);
            }
        }
        const bool still_emitting =
            emitting_ && e.rate > 0.0f && (e.duration < 0.0f || slot.clock < e.delay + e.duration);
        any_left = any_left || slot.count > 0 || still_emitting;
    }
    // An emitter with negative duration and a positive rate keeps the object alive until
    // SetEmitting(false) and its last particle's death.
    if (destroy_when_done && !any_left) {
        world().Destroy(&gameObject());
    }
}

void ParticleSystem::Spawn(Slot& slot, const Mat4& to_world, const Vec3& motion) {
    if (slot.count >= slot.pool.size()) {
        return; // a full pool drops the birth: a capped effect, never a reallocation
    }
    const Emitter& e = slot.settings;
    Particle& p = slot.pool[slot.count++];
    const Vec3 local =
        e.offset +
        Vec3(Between(-1.0f, 1.0f), Between(-1.0f, 1.0f), Between(-1.0f, 1.0f)) * e.jitter;
    p.position = Vec3(to_world * Vec4(local, 1.0f));
    // A direction anywhere in the hemisphere around the emitter's, leaning
    // toward it as the spread narrows.
    Vec3 random_dir(Between(-1.0f, 1.0f), Between(-1.0f, 1.0f), Between(-1.0f, 1.0f));
    const Vec3 axis = math::SafeNormalize(e.direction);
    if (glm::dot(random_dir, axis) < 0.0f) {
        random_dir = -random_dir;
    }
    const Vec3 dir = math::SafeNormalize(glm::mix(axis, math::SafeNormalize(random_dir), e.spread));
    p.velocity = dir * Between(e.speed_min, e.speed_max) + motion * e.inherit;
    p.spin_axis =
        math::SafeNormalize(Vec3(Between(-1.0f, 1.0f), Between(0.1f, 1.0f), Between(-1.0f, 1.0f)));
    p.angle = Between(0.0f, 6.2831853f);
    p.spin = e.spin * Between(-1.0f, 1.0f);
    p.age = 0.0f;
    p.lifetime = Between(e.lifetime_min, e.lifetime_max);
}

float ParticleSystem::Next() {
    // xorshift32: plenty for scatter, and a few instructions a particle.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and 1 is
    // never reached.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

} // namespace engine
