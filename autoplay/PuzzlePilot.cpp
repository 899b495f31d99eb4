#include "autoplay/PuzzlePilot.h"

#include "autoplay/Sight.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/puzzles/ArtPuzzle.h"
#include "game/puzzles/BagFall.h"
#include "game/puzzles/CliffPuzzle.h"
#include "game/puzzles/JailPuzzle.h"
#include "game/puzzles/RobBag.h"
#include "game/puzzles/RobObject.h"
#include "game/puzzles/Vault.h"
#include "game/puzzles/VaultPuzzle.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

namespace {

// A steady circle, as a hand makes it: a little under four degrees a frame.
constexpr float kStep = 0.065f;
constexpr float kRadiusShare = 0.2f; // of the screen's smaller side
constexpr int kWobbleFrames = 30;

} // namespace

engine::Vec2 PuzzlePilot::Wobble(const engine::World& world, const engine::Vec2& aim) {
    if (limits_.wobble <= 0.0f) {
        return aim;
    }
    // A hand drifts rather than shakes: off towards one side for a while,
    // then another.
    const engine::Vec2 size = world.input().screenSize();
    if (--wobble_frames_ <= 0) {
        wobble_frames_ = kWobbleFrames;
        const float reach = limits_.wobble * std::min(size.x, size.y);
        std::uniform_real_distribution<float> off(-reach, reach);
        wobble_goal_ = engine::Vec2(off(random_), off(random_));
    }
    wobble_at_ += (wobble_goal_ - wobble_at_) * 0.1f;
    return glm::clamp(aim + wobble_at_, engine::Vec2(1.0f), size - engine::Vec2(1.0f));
}

PuzzlePilot::Intent PuzzlePilot::Decide(const engine::World& world) {
    Intent intent;
    if (game::VaultPuzzle::Get()) {
        intent = Vault(world);
    } else if (game::ArtPuzzle::Get()) {
        intent = Art(world);
    } else if (game::JailPuzzle::Get()) {
        intent = Jail(world);
    } else if (game::CliffPuzzle::Get()) {
        intent = Cliff(world);
    }
    if (intent.hold) {
        intent.hold = Wobble(world, *intent.hold);
    }
    if (intent.tap) {
        intent.tap = Wobble(world, *intent.tap);
    }
    return intent;
}

PuzzlePilot::Intent PuzzlePilot::Jail(const engine::World& world) {
    Intent intent;
    intent.active = true;
    const game::JailPuzzle* jail = game::JailPuzzle::Get();
    if (jail->completed) {
        jail_side_ = 0;
        return intent;
    }
    // Well inside the bars' middle band, so the last stroke's overshoot stays in.
    const float close = game::JailPuzzle::kCentred / std::max(jail->bar_max, 0.01f) * 0.5f;
    int side = 0;
    float value = 0.0f;
    if (std::abs(jail->val_left) > close) {
        side = -1;
        value = jail->val_left;
    } else if (std::abs(jail->val_right) > close) {
        side = 1;
        value = jail->val_right;
    }
    const int way = value > 0.0f ? -1 : 1; // a stroke up raises the value
    const engine::Vec2 size = world.input().screenSize();
    const bool at_edge = jail_y_ < size.y * 0.1f || jail_y_ > size.y * 0.9f;
    if (side == 0 || side != jail_side_ || way != jail_way_ || at_edge) {
        // Lift (if held), and next frame start a new stroke from the far end.
        const bool held = jail_side_ != 0;
        jail_side_ = 0;
        if (held || side == 0) {
            return intent;
        }
        jail_side_ = side;
        jail_way_ = way;
        jail_y_ = way > 0 ? size.y * 0.15f : size.y * 0.85f;
    } else {
        jail_y_ += static_cast<float>(way) * size.y * 0.009f;
    }
    const float x = side < 0 ? size.x * 0.25f : size.x * 0.75f;
    intent.hold = engine::Vec2(x, jail_y_);
    return intent;
}

PuzzlePilot::Intent PuzzlePilot::Cliff(const engine::World& world) {
    Intent intent;
    intent.active = true;
    const game::CliffPuzzle* cliff = game::CliffPuzzle::Get();
    if (cliff->state != game::CliffPuzzleState::Gameplay || !cliff->cart) {
        bag_seen_.clear();
        return intent;
    }
    // Under the falling bag (or where she threw it from).
    float target = cliff->targ_pos.x;
    for (const auto& owned : world.objects()) {
        if (!owned->destroyed() && owned->GetComponent<game::BagFall>()) {
            target = owned->transform().position().x;
            break;
        }
    }
    if (limits_.reaction > 0.0) {
        // The hand chases where the bag was a reaction time ago.
        const double now = world.time().unscaledTime();
        bag_seen_.emplace_back(now, target);
        while (bag_seen_.size() > 1 && bag_seen_[1].first <= now - limits_.reaction) {
            bag_seen_.pop_front();
        }
        target = bag_seen_.front().second;
    }
    const float cart = cliff->cart->transform().position().x;
    if (std::abs(target - cart) < 0.15f) {
        return intent;
    }
    // The cart runs towards the half of the screen the finger holds.
    const engine::Vec2 size = world.input().screenSize();
    const bool go_right = target > cart;
    intent.hold = engine::Vec2(go_right ? size.x * 0.8f : size.x * 0.2f, size.y * 0.3f);
    return intent;
}

PuzzlePilot::Intent PuzzlePilot::Art(const engine::World& world) {
    Intent intent;
    intent.active = true;
    const game::ArtPuzzle* puzzle = game::ArtPuzzle::Get();
    const game::RobBag* bag = puzzle->rob_bag;
    if (puzzle->ended || !bag || !puzzle->rob_object) {
        return intent;
    }
    if (bag->throwing || bag->IsDead()) {
        art_thrown_ = false; // in flight, or spent: a new wait once it is back
        return intent;
    }
    if (!art_thrown_ && art_wait_ <= 0.0f) {
        art_wait_ = game::RobBag::kReadySeconds + 0.1f + static_cast<float>(limits_.reaction) +
                    std::uniform_real_distribution<float>(0.0f, 2.5f)(random_);
    }
    if (art_thrown_ || bag->shoot_timer < art_wait_) {
        return intent;
    }
    if (auto point = Sight::OnScreen(world, puzzle->rob_object->transform().position())) {
        intent.tap = point;
        art_thrown_ = true;
        art_wait_ = 0.0f;
    }
    return intent;
}

PuzzlePilot::Intent PuzzlePilot::Vault(const engine::World& world) {
    Intent intent;
    intent.active = true;
    const game::VaultPuzzle* puzzle = game::VaultPuzzle::Get();
    const game::Vault* vault = puzzle->vault;
    if (!vault || vault->unlocked || !vault->pivot1 || !vault->pivot3) {
        return intent; // nothing to turn: lift and wait for the door
    }
    const float goal = vault->angle_goal * 0.4f;
    const float dial1 = game::Vault::DistanceFromMark(*vault->pivot1);
    const float dial3 = game::Vault::DistanceFromMark(*vault->pivot3);
    first_done_ = first_done_ || dial1 < goal;
    if (first_done_ && dial1 >= vault->angle_goal) {
        first_done_ = false; // knocked off its mark: start over
    }
    if (!first_done_) {
        // Circle the way that moves the first dial; a way that leaves it
        // where it was is the other one.
        if (dial1_before_ >= 0.0f && frames_this_way_ > 20 &&
            std::abs(dial1 - dial1_before_) < 0.01f) {
            way_ = -way_;
            frames_this_way_ = 0;
        }
        if (frames_this_way_ % 20 == 0) {
            dial1_before_ = dial1;
        }
    } else if (dial3 < goal) {
        return intent; // all on their marks: let go
    }
    const float way = first_done_ ? -way_ : way_;
    ++frames_this_way_;
    angle_ += way * kStep;
    const engine::Vec2 size = world.input().screenSize();
    const float r = kRadiusShare * std::min(size.x, size.y);
    intent.hold = size * 0.5f + engine::Vec2(std::cos(angle_), std::sin(angle_)) * r;
    return intent;
}

} // namespace autoplay
