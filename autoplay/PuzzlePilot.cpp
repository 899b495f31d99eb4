#include "autoplay/PuzzlePilot.h"

#include "autoplay/Sight.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/puzzles/ArtPuzzle.h"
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

} // namespace

PuzzlePilot::Intent PuzzlePilot::Decide(const engine::World& world) {
    if (game::VaultPuzzle::Get()) {
        return Vault(world);
    }
    if (game::ArtPuzzle::Get()) {
        return Art(world);
    }
    return {};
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
        art_wait_ = game::RobBag::kReadySeconds + 0.1f +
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
