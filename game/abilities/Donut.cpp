#include "game/abilities/Donut.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Nearest.h"
#include "game/core/PlayerCharacter.h"
#include "game/opponents/LureQuery.h"
#include "game/opponents/Police.h"

#include <algorithm>

namespace game {

using engine::Vec3;
namespace math = engine::math;

void Donut::OnCreate() {
    donut_list.push_back(this);
    // Officers and riders look for lures without knowing what makes one.
    LureQuery::SetFinder(&Donut::FindLure);
}

void Donut::OnDestroy() {
    std::erase(donut_list, this);
}

void Donut::Start() {
    velocity = start_velocity;
    const Vec3 p = transform().position();
    // An officer close by: drop it short, in his path.
    if (const Police* officer = Police::GetNearest(p, Nearest::kAnyRange)) {
        if (math::Distance(officer->transform().position(), p) < 2.0f * detect_range) {
            velocity /= 2.0f;
        }
    }
}

void Donut::Update() {
    const float dt = world().time().deltaTime();
    const PlayerCharacter* hero = PlayerCharacter::Get();
    // Without a hero nothing is left behind, so the donut stays where it is.
    const float m =
        hero ? math::Distance(hero->transform().position(), transform().position()) : 0.0f;
    if (active) {
        if (m > active_range) {
            active = false; // hit_ground stays set, so it never lures again
        }
    } else if (!hit_ground) {
        if (transform().position().y > kLandHeight) {
            velocity += Vec3(0.0f, -1.0f, 0.0f) * gravity * dt;
            transform().Translate(velocity * throw_speed * dt);
        } else {
            active = true;
            hit_ground = true;
        }
    }
    if (m > 2.0f * active_range) {
        world().Destroy(&gameObject());
    }
}

Donut* Donut::GetNearestActive(const Vec3& pos) {
    return Nearest::Within(donut_list, pos, Nearest::kAnyRange, [](const Donut& d, float dist) {
        return d.active && dist < d.detect_range;
    });
}

engine::Transform* Donut::FindLure(const Vec3& pos) {
    Donut* d = GetNearestActive(pos);
    return d ? &d->transform() : nullptr;
}

} // namespace game
