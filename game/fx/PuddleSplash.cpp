#include "game/fx/PuddleSplash.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/PlayerCharacter.h"
#include "game/opponents/PoliceCar.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Nothing farther than this from the puddle along the road can reach it this
// frame, so a puddle far from the action costs one comparison.
constexpr float kNear = 40.0f;
} // namespace

bool PuddleSplash::Covers(const engine::Vec3& at) const {
    const engine::Vec3 p = transform().position();
    return std::abs(at.x - p.x) <= half_width && std::abs(at.z - p.z) <= half_length;
}

void PuddleSplash::Update() {
    const engine::Vec3 p = transform().position();
    const PlayerCharacter* hero = PlayerCharacter::Get();
    if (!hero || std::abs(hero->transform().position().z - p.z) > kNear) {
        hero_in_ = false;
        cars_in_.clear();
        return;
    }
    const engine::Vec3 feet = hero->transform().position();
    const bool hero_in = Covers(feet);
    if (hero_in && !hero_in_) {
        Splash({feet.x, p.y, feet.z}, 1.0f);
    }
    hero_in_ = hero_in;

    // Kept between frames so a steady frame allocates nothing.
    std::vector<const void*>& now = cars_now_;
    now.clear();
    for (const PoliceCar* car : PoliceCar::GetAll()) {
        const engine::Vec3 at = car->transform().position();
        if (!Covers(at)) {
            continue;
        }
        now.push_back(car);
        if (std::find(cars_in_.begin(), cars_in_.end(), car) == cars_in_.end()) {
            Splash({at.x, p.y, at.z}, car_scale);
        }
    }
    cars_in_.swap(now);
}

void PuddleSplash::Splash(const engine::Vec3& at, float scale) {
    if (splash.empty()) {
        return;
    }
    if (engine::GameObject* s =
            world().Instantiate(splash, at, engine::Quat(1.0f, 0.0f, 0.0f, 0.0f))) {
        s->transform().SetLocalScale(engine::Vec3(scale));
    }
}

} // namespace game
