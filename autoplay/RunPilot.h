#pragma once

#include "autoplay/Attention.h"
#include "autoplay/Sight.h"
#include "autoplay/Skill.h"
#include "engine/core/Weak.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace autoplay {

// The bot's eyes and judgement in a chase run: it keeps the hero out of the
// lanes of the cars coming up behind, fires the HUD's ready abilities and
// throws at the officers closing in, sets the bull standing by the road on
// them, and pops the bubbles it can reach. With a person's limits it knows
// only what it has seen on the screen for its reaction time, aims with an
// error that grows with the distance, and, without planning, only steps out
// of the one lane it is in.
class RunPilot {
public:
    explicit RunPilot(const Limits& limits = {}, uint32_t seed = 1)
        : limits_(limits), attention_(limits.reaction), random_(seed) {}

    // What the hands should do this frame.
    struct Intent {
        int steer = 0;                   // -1 towards screen left (A), +1 right (D), 0 none
        std::optional<engine::Vec2> tap; // one tap to make, if any
        std::string what;                // what the tap is for
        bool on_bull = false;            // the tap sets the bull off
    };

    // A run in play: a hero who is up, in a game that has not ended nor paused.
    static bool InPlay();

    Intent Decide(const engine::World& world, const std::vector<Sight::Target>& buttons);

private:
    // Whether the player has taken in the thing at `point`: all of them for
    // the expert, else what has shown clear of the HUD for the reaction time.
    bool Sees(const engine::World& world, const void* thing, const engine::Vec3& point);
    // The world x the hero should make for, away from what is coming.
    float SafeLane(const engine::World& world, float hero_x, float radius);

    void LookForHazards(const engine::World& world);
    // Keys steer the hero along world x one way or the other depending on the
    // camera; the bot finds out which by watching him.
    void LearnSteering(float hero_x);
    // Where to tap to throw at the officer nearest his tackle, or nothing.
    std::optional<engine::Vec2> ThrowTarget(const engine::World& world);
    // Watches the stick thrown last until it lands, and corrects the aim by
    // where it fell, short or long of the officer: a person learns a throw so.
    void WatchThrow(const engine::World& world);
    std::optional<engine::Vec2> BubbleTarget(const engine::World& world);
    // Where to tap the bull standing by the road so that it gives chase
    // behind the hero, through whoever follows him, or nothing while it is
    // too far ahead, off the screen or behind something else.
    std::optional<engine::Vec2> BullTarget(const engine::World& world);

    Limits limits_;
    Attention attention_;
    std::mt19937 random_;   // drawn from only by a player with an aim error
    float key_sign_ = 1.0f; // world x per D held: +1 or -1
    int held_steer_ = 0;    // the steer of the last frames, for learning
    int held_frames_ = 0;
    float held_from_x_ = 0.0f;
    // The aim: how far below the officer to tap, as a share of the screen's
    // height, and how much the next correction moves it.
    float aim_below_ = 0.08f;
    float aim_step_ = 0.04f;
    int last_miss_ = 0; // +1 long, -1 short, 0 none yet
    struct Throw {
        bool active = false;
        float target_behind = 0.0f; // how far behind the hero the officer was
        bool found = false;
        engine::Weak<const engine::GameObject> stick; // once it has left the hand
        engine::Vec3 stick_at{0.0f};
        int frames = 0;
        std::vector<const engine::GameObject*> before; // sticks already flying
    };
    Throw throw_;
    int bubble_scan_ = 0; // frames until the next look for bubbles
    struct Spot {
        const void* thing = nullptr;
        engine::Vec3 at{0.0f};
    };
    std::vector<Spot> bubbles_;
    // Lanes to keep out of besides the cars': missiles' and the bull's, by
    // world x and half-width, looked for every few frames.
    struct Lane {
        float x = 0.0f;
        float half_width = 0.0f;
    };
    std::vector<Lane> hazards_;
    // Without a plan: out of the lane he is in, to its nearer side.
    static float StepAside(const std::vector<Lane>& lanes, float hero_x, float radius);
    int hazard_scan_ = 0;
    engine::Weak<const engine::GameObject> standing_bull_; // seen at the last look
};

} // namespace autoplay
