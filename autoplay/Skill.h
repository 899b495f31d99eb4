#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace autoplay {

// How well the bot plays. `Expert` sees the whole world and acts at once;
// `Casual` and `Novice` have a person's limits; `Idle` clears the panels and
// the heist but keeps its hands off the run, to show that no level is won by
// doing nothing.
enum class Skill { Novice, Casual, Expert, Idle };

// A person's limits, as numbers the pilots read.
struct Limits {
    // Seconds from something new showing to the first action on it.
    double reaction = 0.0;
    // Seconds at least between two actions (a tap, a change of steering).
    double action_gap = 0.0;
    // A throw lands off its mark by up to this share of the screen's height
    // for every unit the target stands from the hero.
    float aim_error = 0.0f;
    // Only what shows on the screen, clear of the HUD, is seen.
    bool screen_only = false;
    // Looks for the lane clear of every threat seen, not only the nearest.
    bool plans_lanes = true;
    // A planned lane this far clear of every threat is clear enough: the
    // nearest such one is taken.
    float lane_margin = 2.0f;
    // With no threat in sight, drifts back towards the middle of the road.
    bool centres = true;
    // A puzzle move drifts by up to this share of the screen off the hand's aim.
    float wobble = 0.0f;
    // Plays the run at all.
    bool plays_runs = true;

    static Limits Of(Skill skill);
};

std::string_view Name(Skill skill);
// "novice", "casual", "expert" or "idle"; nothing for any other word.
std::optional<Skill> ParseSkill(std::string_view name);

} // namespace autoplay
