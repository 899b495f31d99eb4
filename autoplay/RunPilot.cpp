#include "autoplay/RunPilot.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UISystem.h"
#include "game/abilities/AbilityBubble.h"
#include "game/abilities/TNT.h"
#include "game/core/AbilityButtonGame.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/data/AbilityData.h"
#include "game/fx/ThreatMark.h"
#include "game/opponents/Missile.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/opponents/Toro.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {

// A car is a danger from a little ahead of the hero to well behind him
// (+z is behind), within this much of his x.
constexpr float kCarAhead = 6.0f;
constexpr float kCarBehind = 45.0f;
constexpr float kCarHalfWidth = 2.2f;
// Officers this close are worth a throw or an ability.
constexpr float kOfficerRange = 16.0f;
// Below this share of the screen's height a finger steers instead of aiming.
constexpr float kSteerZone = 0.25f;
constexpr int kBubbleScanFrames = 15;
constexpr int kHazardScanFrames = 6;
constexpr float kMissileMargin = 1.0f;
// Near enough to the lane wanted; in a narrow street the last tenths count.
constexpr float kSteerDeadBand = 0.08f;
constexpr float kMissileStagger = 0.05f; // seconds: as good as together
constexpr float kBullHalfWidth = 2.5f;
// A bull set off while far ahead only waits for the hero to come past, its
// time running out; from this close it takes up the chase at once.
constexpr float kBullReach = 20.0f;
constexpr float kBullBodyHeight = 1.2f;
// A warning on the road is kept clear by the hero's own half-width besides.
constexpr float kMarkMargin = 0.4f;

} // namespace

bool RunPilot::InPlay() {
    const game::TheGame* game = game::TheGame::Get();
    const game::PlayerCharacter* hero = game::PlayerCharacter::Get();
    return game && hero && !game->ended && !game->paused && !hero->IsDead();
}

bool RunPilot::Sees(const engine::World& world, const void* thing, const engine::Vec3& point) {
    if (!limits_.screen_only) {
        return true;
    }
    return Sight::InView(world, point) && attention_.Noticed(thing, world.time().unscaledTime());
}

void RunPilot::LookForHazards(const engine::World& world) {
    if (--hazard_scan_ > 0) {
        return;
    }
    hazard_scan_ = kHazardScanFrames;
    attention_.Forget(world.time().unscaledTime());
    hazards_.clear();
    standing_bull_ = {};
    const game::PlayerCharacter* hero = game::PlayerCharacter::Get();
    const float z = hero->transform().position().z;
    struct Incoming {
        float x;
        float eta; // seconds until it bursts
        float reach;
    };
    std::vector<Incoming> missiles;
    for (const auto& owned : world.objects()) {
        const engine::GameObject& o = *owned;
        if (o.destroyed() || !o.activeInHierarchy()) {
            continue;
        }
        if (const auto* missile = o.GetComponent<game::Missile>(); missile && !missile->exploded) {
            if (!Sees(world, &o, o.transform().position())) {
                continue;
            }
            // It flies to its lane at the hero's depth: be elsewhere then.
            const engine::Vec3 goal(missile->target_pos.x, missile->target_pos.y, z);
            const float eta =
                glm::length(goal - o.transform().position()) / std::max(missile->move_speed, 0.1f);
            missiles.push_back({missile->target_pos.x, eta, missile->GroundReach()});
        } else if (const auto* bull = o.GetComponent<game::Toro>(); bull && bull->active) {
            const float behind = o.transform().position().z - z;
            if (behind > -kCarAhead && behind < kCarBehind &&
                Sees(world, &o,
                     o.transform().position() + engine::Vec3(0.0f, kBullBodyHeight, 0.0f))) {
                hazards_.push_back({o.transform().position().x, kBullHalfWidth});
            }
        } else if (bull && !bull->clicked) {
            standing_bull_ = engine::Weak<const engine::GameObject>(&o, o.lifetime());
        } else if (const auto* mark = o.GetComponent<game::ThreatMark>();
                   mark && limits_.screen_only && Sees(world, &o, o.transform().position())) {
            // A player who cannot see the threat itself keeps off the ground
            // the road marks for it: a missile's burst, a car's lane.
            hazards_.push_back({mark->x, o.transform().localScale().x * 0.5f + kMarkMargin});
        }
    }
    // Missiles on both lanes leave no lane safe from both at once, and the
    // middle is in reach of both: dodge the one that bursts first, then the
    // next.
    float first = 1e9f;
    for (const Incoming& m : missiles) {
        first = std::min(first, m.eta);
    }
    for (const Incoming& m : missiles) {
        if (m.eta < first + kMissileStagger) {
            hazards_.push_back({m.x, m.reach + kMissileMargin});
        }
    }
}

float RunPilot::StepAside(const std::vector<Lane>& lanes, float hero_x, float radius) {
    // The first lane he stands in is the one he sees coming; he steps to its
    // nearer edge, or the other when the road ends there, and looks no further.
    for (const Lane& lane : lanes) {
        const float clear = lane.half_width + kSteerDeadBand * 2.0f;
        if (std::abs(hero_x - lane.x) >= clear) {
            continue;
        }
        const float left = lane.x - clear, right = lane.x + clear;
        const bool left_nearer = hero_x - left < right - hero_x;
        float out = left_nearer ? left : right;
        if (out < -radius || out > radius) {
            out = left_nearer ? right : left;
        }
        return std::clamp(out, -radius, radius);
    }
    return hero_x;
}

float RunPilot::SafeLane(const engine::World& world, float hero_x, float radius) {
    const game::PlayerCharacter* hero = game::PlayerCharacter::Get();
    const float z = hero->transform().position().z;
    std::vector<Lane> lanes = hazards_;
    for (const game::PoliceCar* car : game::PoliceCar::GetAll()) {
        if (!car || car->IsExploded() || car->gameObject().destroyed()) {
            continue;
        }
        const engine::Vec3 p = car->transform().position();
        const float behind = p.z - z;
        if (behind > -kCarAhead && behind < kCarBehind &&
            Sees(world, car, p + engine::Vec3(0.0f, 0.5f, 0.0f))) {
            // A person judges a car by the width he sees; the expert keeps
            // his wide berth.
            const auto* box = car->gameObject().GetComponent<engine::BoxCollider>();
            lanes.push_back({p.x, limits_.screen_only && box ? box->size.x * 0.5f + kMarkMargin
                                                             : kCarHalfWidth});
        }
    }
    if (!limits_.plans_lanes) {
        return StepAside(lanes, hero_x, radius);
    }
    if (lanes.empty()) {
        // Drift back towards the middle, or stay.
        return limits_.centres ? std::clamp(hero_x, -radius, radius) * 0.5f : hero_x;
    }
    // The x in the corridor furthest from every lane, the nearest of equals;
    // the margin clear of them all is clear enough.
    float best = hero_x, best_gap = -1e9f;
    for (float x = -radius; x <= radius + 1e-3f; x += 0.25f) {
        float gap = limits_.lane_margin;
        for (const Lane& lane : lanes) {
            gap = std::min(gap, std::abs(x - lane.x) - lane.half_width);
        }
        if (gap > best_gap + 1e-3f ||
            (std::abs(gap - best_gap) <= 1e-3f && std::abs(x - hero_x) < std::abs(best - hero_x))) {
            best = x;
            best_gap = gap;
        }
    }
    return best;
}

void RunPilot::LearnSteering(float hero_x) {
    if (held_steer_ == 0) {
        return;
    }
    const float moved = (hero_x - held_from_x_) * static_cast<float>(held_steer_) * key_sign_;
    // Half a unit the wrong way while a key is held, or not an inch in a
    // third of a second (held against the corridor's edge): the keys steer
    // the other way here. Each run's camera may turn them round.
    if ((held_frames_ > 6 && moved < -0.5f) || (held_frames_ > 20 && std::abs(moved) < 0.05f)) {
        key_sign_ = -key_sign_;
        held_from_x_ = hero_x;
        held_frames_ = 0;
    }
}

namespace {

void Sticks(const engine::World& world, std::vector<const engine::GameObject*>& out) {
    out.clear();
    for (const auto& owned : world.objects()) {
        const engine::GameObject& o = *owned;
        if (!o.destroyed() && o.GetComponent<game::TNT>()) {
            out.push_back(&o);
        }
    }
}

} // namespace

void RunPilot::WatchThrow(const engine::World& world) {
    if (!throw_.active) {
        return;
    }
    const game::PlayerCharacter* hero = game::PlayerCharacter::Get();
    ++throw_.frames;
    if (!throw_.found) {
        // Looking for the stick that left the hand after the tap walks the
        // world; once found, it is followed by itself.
        std::vector<const engine::GameObject*> now;
        Sticks(world, now);
        for (const engine::GameObject* o : now) {
            if (std::find(throw_.before.begin(), throw_.before.end(), o) == throw_.before.end()) {
                throw_.stick = engine::Weak<const engine::GameObject>(o, o->lifetime());
                throw_.stick_at = o->transform().position();
                throw_.found = true;
                break;
            }
        }
        if (!throw_.found && throw_.frames > 60) {
            throw_.active = false; // nothing flew
        }
        return;
    }
    if (const engine::GameObject* stick = throw_.stick.get(); stick && !stick->destroyed()) {
        throw_.stick_at = stick->transform().position();
        return;
    }
    // Gone: it fell where it was last seen.
    throw_.active = false;
    const float landed = throw_.stick_at.z - hero->transform().position().z;
    const float miss = landed - throw_.target_behind;
    if (std::abs(miss) < 1.5f) {
        return;
    }
    const int way = miss > 0.0f ? 1 : -1;
    if (last_miss_ != 0 && way != last_miss_) {
        aim_step_ = std::max(aim_step_ * 0.5f, 0.005f);
    }
    last_miss_ = way;
    // Long: tap lower on the screen, where the road is nearer; short: higher.
    aim_below_ = std::clamp(aim_below_ + static_cast<float>(way) * aim_step_, -0.3f, 0.6f);
}

std::optional<engine::Vec2> RunPilot::ThrowTarget(const engine::World& world) {
    const game::PlayerCharacter* hero = game::PlayerCharacter::Get();
    if (!hero->HasThrowReady() || throw_.active) {
        return std::nullopt;
    }
    const engine::Vec3 at = hero->transform().position();
    const float height = static_cast<float>(world.input().screenHeight());
    const float zone = kSteerZone * height;
    const game::Police* best = nullptr;
    for (const game::Police* p : game::Police::GetAll()) {
        if (!p || p->IsDead() || p->gameObject().destroyed() ||
            glm::length(p->transform().position() - at) > kOfficerRange ||
            !Sees(world, p, p->transform().position())) {
            continue;
        }
        if (!best || p->distance_progress > best->distance_progress) {
            best = p;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    auto point = Sight::OnScreen(world, best->transform().position());
    if (!point) {
        return std::nullopt;
    }
    point->y -= aim_below_ * height;
    if (limits_.aim_error > 0.0f) {
        // A hand misses by more the further off the mark stands.
        const float spread =
            limits_.aim_error * glm::length(best->transform().position() - at) * height;
        std::uniform_real_distribution<float> off(-spread, spread);
        point->x += off(random_);
        point->y += off(random_);
    }
    point->y = std::max(point->y, zone + 2.0f);
    if (world.ui().IsPointerOverElement(*point)) {
        return std::nullopt;
    }
    throw_ = Throw{};
    throw_.active = true;
    throw_.target_behind = best->transform().position().z - at.z;
    Sticks(world, throw_.before);
    return point;
}

std::optional<engine::Vec2> RunPilot::BubbleTarget(const engine::World& world) {
    if (--bubble_scan_ <= 0) {
        bubble_scan_ = kBubbleScanFrames;
        bubbles_.clear();
        for (const auto& owned : world.objects()) {
            const engine::GameObject& o = *owned;
            if (o.destroyed() || !o.activeInHierarchy()) {
                continue;
            }
            if (const auto* bubble = o.GetComponent<game::AbilityBubble>();
                bubble && !bubble->poped) {
                bubbles_.push_back({&o, o.transform().position()});
            }
        }
    }
    const float zone = kSteerZone * static_cast<float>(world.input().screenHeight());
    for (const Spot& b : bubbles_) {
        const auto point = Sight::OnScreen(world, b.at);
        if (point && point->y > zone && !world.ui().IsPointerOverElement(*point) &&
            Sees(world, b.thing, b.at)) {
            bubbles_.clear(); // look again before tapping the next
            return point;
        }
    }
    return std::nullopt;
}

std::optional<engine::Vec2> RunPilot::BullTarget(const engine::World& world) {
    const engine::GameObject* bull = standing_bull_.get();
    const game::Toro* toro =
        bull && !bull->destroyed() ? bull->GetComponent<game::Toro>() : nullptr;
    if (!toro || toro->clicked || toro->active) {
        return std::nullopt;
    }
    const game::PlayerCharacter* hero = game::PlayerCharacter::Get();
    const engine::Vec3 at = bull->transform().position();
    if (at.z - hero->transform().position().z < -kBullReach) {
        return std::nullopt;
    }
    const auto point = Sight::OnScreen(world, at + engine::Vec3(0.0f, kBullBodyHeight, 0.0f));
    const float zone = kSteerZone * static_cast<float>(world.input().screenHeight());
    if (!point || point->y <= zone || world.ui().IsPointerOverElement(*point) ||
        !Sees(world, bull, at + engine::Vec3(0.0f, kBullBodyHeight, 0.0f))) {
        return std::nullopt;
    }
    // An officer or a car in front of it would take the tap.
    for (const engine::GameObject* o = Sight::Under(world, *point); o;) {
        if (o == bull) {
            return point;
        }
        const engine::Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return std::nullopt;
}

RunPilot::Intent RunPilot::Decide(const engine::World& world,
                                  const std::vector<Sight::Target>& buttons) {
    Intent intent;
    const game::PlayerCharacter* hero = game::PlayerCharacter::Get();
    const float x = hero->transform().position().x;
    LearnSteering(x);
    LookForHazards(world);

    const float radius = std::max(hero->move_radius - 1.0f, 0.0f);
    const float target = SafeLane(world, x, radius);
    const float want = target - x;
    const int steer = std::abs(want) < kSteerDeadBand ? 0 : (want * key_sign_ > 0.0f ? 1 : -1);
    if (steer != held_steer_) {
        held_steer_ = steer;
        held_frames_ = 0;
        held_from_x_ = x;
    } else {
        ++held_frames_;
    }
    intent.steer = steer;

    // An officer close by, or a car coming: whatever the HUD has ready goes.
    bool threat = false;
    const engine::Vec3 at = hero->transform().position();
    for (const game::Police* p : game::Police::GetAll()) {
        if (p && !p->IsDead() && glm::length(p->transform().position() - at) < kOfficerRange &&
            Sees(world, p, p->transform().position())) {
            threat = true;
            break;
        }
    }
    for (const game::PoliceCar* car : game::PoliceCar::GetAll()) {
        if (car && !car->IsExploded()) {
            const float behind = car->transform().position().z - at.z;
            threat = threat || (behind > 0.0f && behind < kCarBehind &&
                                Sees(world, car, car->transform().position()));
        }
    }
    WatchThrow(world);
    if (threat) {
        // The bull runs down whatever is between it and the hero: with
        // officers or cars on his heels it is worth more than any throw.
        if (auto point = BullTarget(world)) {
            intent.on_bull = true;
            intent.tap = point;
            intent.what = "sets the bull on them";
            return intent;
        }
        // Thrown abilities are aimed by hand, which lands them where the
        // officers are; the rest fire from their buttons.
        if (auto point = ThrowTarget(world)) {
            intent.tap = point;
            intent.what = "throws at an officer";
            return intent;
        }
        for (const Sight::Target& b : buttons) {
            const auto* slot = b.object->GetComponent<game::AbilityButtonGame>();
            if (slot && slot->ability && !slot->ability->throw_aim) {
                intent.tap = b.point;
                intent.what = "fires " + b.name;
                return intent;
            }
        }
    }
    if (auto point = BubbleTarget(world)) {
        intent.tap = point;
        intent.what = "pops a bubble";
    }
    return intent;
}

} // namespace autoplay
