#pragma once

#include "autoplay/Skill.h"
#include "engine/math/MathUtil.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <utility>

namespace engine {
class World;
}

namespace autoplay {

// Solves the heist puzzles by hand: it reads where the dials, bars, prize or
// falling bag stand, and drags or taps as a player would, watching what each
// move did. With a person's limits its hand wobbles off its aim and it acts
// on what it saw a reaction time ago.
class PuzzlePilot {
public:
    // Where the finger should be held this frame, or nothing to lift it.
    struct Intent {
        bool active = false; // a puzzle the pilot knows is in play
        std::optional<engine::Vec2> hold;
        std::optional<engine::Vec2> tap;
    };

    explicit PuzzlePilot(uint32_t seed, const Limits& limits = {})
        : random_(seed), limits_(limits) {}

    Intent Decide(const engine::World& world);

private:
    Intent Vault(const engine::World& world);
    Intent Art(const engine::World& world);
    Intent Jail(const engine::World& world);
    Intent Cliff(const engine::World& world);
    // The hand's aim, off by a wobble as a person's is.
    engine::Vec2 Wobble(const engine::World& world, const engine::Vec2& aim);

    std::mt19937 random_;
    Limits limits_;
    // The cliff: where the bag was seen, by time, so the hand follows it a
    // reaction time late.
    std::deque<std::pair<double, float>> bag_seen_;
    engine::Vec2 wobble_at_{0.0f};
    engine::Vec2 wobble_goal_{0.0f};
    int wobble_frames_ = 0;
    // The art heist: the bag is thrown at the prize a moment after it is
    // ready, a different moment each try, so that a try the lasers spoil is
    // not repeated the same way.
    float art_wait_ = 0.0f;
    bool art_thrown_ = false;
    // The jail: one side at a time is stroked up or down until its bars stand
    // in the middle; a stroke that reaches the screen's edge starts again.
    int jail_side_ = 0; // -1 left, +1 right, 0 none held
    int jail_way_ = 0;  // +1 up, -1 down
    float jail_y_ = 0.0f;

    // The vault: circling one way turns the first and third dials together,
    // the other way the third alone. The pilot finds which way is which by
    // watching the first dial.
    float angle_ = 1.5707964f; // of the finger round the screen's centre
    float way_ = -1.0f;        // +1 anticlockwise on the screen, -1 clockwise
    int frames_this_way_ = 0;
    float dial1_before_ = -1.0f;
    bool first_done_ = false;
};

} // namespace autoplay
