/*
 * Turns a skill into the bot's limits and its word, and finds a skill by comparing against those
 * same words.
 */
#include "autoplay/Skill.h"

namespace autoplay {

Limits Limits::Of(Skill skill) {
    Limits l;
    switch (skill) {
    // The defaults in Limits are the expert's, so the other cases set only what differs.
    case Skill::Expert:
        break;
    case Skill::Idle:
        l.plays_runs = false;
        break;
    case Skill::Casual:
        l.reaction = 0.3;
        l.action_gap = 0.25;
        l.aim_error = 0.004f;
        l.screen_only = true;
        l.lane_margin = 0.25f;
        l.centres = false;
        l.wobble = 0.02f;
        break;
    case Skill::Novice:
        l.reaction = 0.5;
        l.action_gap = 0.4;
        l.aim_error = 0.007f;
        l.screen_only = true;
        l.plans_lanes = false;
        l.centres = false;
        l.wobble = 0.04f;
        break;
    }
    return l;
}

std::string_view Name(Skill skill) {
    switch (skill) {
    case Skill::Novice:
        return "novice";
    case Skill::Casual:
        return "casual";
    case Skill::Expert:
        return "expert";
    case Skill::Idle:
        return "idle";
    }
    // Reached only by a value outside the four enumerators.
    return "expert";
}

std::optional<Skill> ParseSkill(std::string_view name) {
    // A new skill must join this list too, or its word parses to nothing; case counts, so "Expert"
    // fails.
    for (Skill s : {Skill::Novice, Skill::Casual, Skill::Expert, Skill::Idle}) {
        if (name == Name(s)) {
            return s;
        }
    }
    return std::nullopt;
}

} // namespace autoplay
