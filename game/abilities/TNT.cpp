#include "game/abilities/TNT.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/abilities/Blast.h"
#include "game/core/Nearest.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheCamera.h"
#include "game/opponents/Police.h"
#include "game/services/Vibration.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec3;
namespace math = engine::math;

namespace {
constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};
// A blast nearer the hero than this is his own big moment.
constexpr float kCloseBlast = 9.0f;
const engine::Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};
} // namespace

void TNT::AimAt(const Vec3& spot, const Vec3& drift) {
    aimed_ = true;
    aim_spot_ = spot;
    aim_drift_ = drift;
}

void TNT::Start() {
    velocity = start_velocity;
    const Vec3 p = transform().position();
    if (aimed_ && throw_speed > 0.0f) {
        // The arc that meets the moving spot: flight time from the distance,
        // then the launch that covers the gap in that time under gravity.
        const Vec3 gap = aim_spot_ - p;
        const float flight =
            std::clamp(kMinFlight + kFlightPerUnit * glm::length(Vec3(gap.x, 0.0f, gap.z)),
                       kMinFlight, kMaxFlight);
        const Vec3 meet = gap + aim_drift_ * flight;
        const float fall = gravity * throw_speed; // the flight's acceleration in world units
        const Vec3 launch(meet.x / flight,
                          std::max(0.0f, (meet.y + 0.5f * fall * flight * flight) / flight),
                          meet.z / flight);
        velocity = launch / throw_speed;
        return;
    }
    const Police* nearest = Police::GetNearest(p, Nearest::kAnyRange);

    const engine::GameObject* aim = target.get();
    if (!aim && auto_aim && nearest) {
        aim = &nearest->gameObject();
    }

    if (const engine::GameObject* t = target.get()) {
        const Vec3 to = t->transform().position() - p;
        const Vec3 flat = math::SafeNormalize(Vec3(to.x, 0.0f, to.z)) * std::abs(start_velocity.z);
        velocity = Vec3(flat.x, start_velocity.y, flat.z);
    } else {
        // A zero direction stays zero: the stick then drops where it was thrown.
        throw_dir = math::SafeNormalize(throw_dir);
        velocity = throw_dir * throw_distance;
    }

    if (aim) {
        const float d = math::Distance(aim->transform().position(), p);
        if (d < 2.0f * explode_range) {
            velocity /= 2.0f;
        } else if (d < 3.0f * explode_range) {
            velocity /= 1.5f;
        }
    }
}

void TNT::Update() {
    // The flight ignores the pause: a stick in the air still lands.
    if (gameObject().destroyed()) {
        return;
    }
    const float dt = world().time().deltaTime();
    velocity += kDown * gravity * dt;
    transform().Translate(velocity * throw_speed * dt);
    if (transform().position().y < 0.0f) {
        Explode();
    }
}

void TNT::Explode() {
    if (gameObject().destroyed()) {
        return;
    }
    const Vec3 p = transform().position();
    world().Destroy(&gameObject());
    if (!explosion.empty()) {
        if (engine::GameObject* fx =
                world().Instantiate(explosion, p + Vec3(0.0f, 1.0f, 0.0f), kNoRotation);
            fx && effect_scale != 1.0f) {
            fx->transform().SetLocalScale(fx->transform().localScale() * effect_scale);
        }
    }
    Blast::Apply(p, explode_range, kCarReach);
    if (TheCamera* camera = TheCamera::Get()) {
        // A stick that lands on the hero's heels jolts the view; one far down
        // the street only rattles it.
        const PlayerCharacter* hero = PlayerCharacter::Get();
        const bool close = hero && glm::distance(hero->transform().position(), p) < kCloseBlast;
        if (close) {
            camera->Impact(2.5f, 0.5f, 0.05f);
        } else {
            camera->Shake(2.0f, 0.5f);
        }
    }
    Vibration::TriggerLightImpact();
}

} // namespace game
