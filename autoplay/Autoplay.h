#pragma once

#include "autoplay/Hand.h"
#include "autoplay/MapPilot.h"
#include "autoplay/PanelPilot.h"
#include "autoplay/PuzzlePilot.h"
#include "autoplay/RunPilot.h"
#include "autoplay/Skill.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace autoplay {

// A player bot. Before each frame it looks at the world and says what its
// hands do (Act); the front end plays those into the input exactly as it
// plays a person's, so everything the bot does goes through the real input
// path and a recording of it replays without it. It never calls the game.
//
// When nothing has moved on for `patience` seconds of game time (no escape,
// no heist, no purchase, no scene it had not seen) it gives up and says where
// it is stuck.
//
// Its skill sets a person's limits on it (see Limits): how soon it acts on
// what shows, how often its hands move, how well it aims and how far it sees.
class Autoplay {
public:
    static constexpr double kDefaultPatience = 600.0;

    explicit Autoplay(uint32_t seed, Skill skill = Skill::Expert,
                      double patience = kDefaultPatience);

    // This frame's hand actions, appended to `out`.
    void Act(const engine::World& world, std::vector<Hand>& out);

    bool stuck() const { return !stuck_report_.empty(); }
    // Where and why, once stuck.
    const std::string& stuckReport() const { return stuck_report_; }
    // What it has done: runs, escapes, arrests, scenes.
    std::string Summary() const;

    int escapes() const { return escapes_; }
    int arrests() const { return arrests_; }
    int heists() const { return heists_; }
    const std::set<std::string>& scenes() const { return scenes_; }
    int purchases() const { return map_.purchases(); }
    int mansionVisits() const { return map_.mansionVisits(); }
    int bullTaps() const { return bull_taps_; }
    Skill skill() const { return skill_; }

private:
    enum class RunPhase { None, Playing, Won, Lost };

    void Watch(const engine::World& world);
    // In a run a change of steering is an action, held back by the action gap.
    void Steer(int steer, std::vector<Hand>& out, bool in_run = false);
    void Tap(const engine::Vec2& point, std::vector<Hand>& out);
    // A press at `from`, a steady drag to `to` over a few frames, a lift.
    void Swipe(const engine::Vec2& from, const engine::Vec2& to);
    // The hands may act now: the last action's gap has passed.
    bool Ready() const;
    // A person reads what a panel offers before tapping: true once the
    // buttons on the screen have stood as they are for the reaction time.
    bool ReadPanel(const std::vector<Sight::Target>& buttons);

    std::string Describe(const engine::World& world) const;

    std::mt19937 random_;
    Skill skill_;
    Limits limits_;
    double patience_;
    double now_ = 0.0;         // unscaled game time of this frame
    double next_action_ = 0.0; // the hands are free again from here
    std::string panel_;        // the buttons on the screen at the last look ...
    double panel_since_ = 0.0; // ... and since when
    double waited_ = 0.0;      // game seconds since the last progress
    std::string scene_;
    RunPhase phase_ = RunPhase::None;
    int arrests_in_a_row_ = 0;
    bool in_heist_ = false; // a heist scene was up last frame
    int purchases_seen_ = 0;

    std::deque<Hand> gesture_;           // a swipe's moves still to make, one a frame
    std::optional<engine::Vec2> finger_; // down since the last frame, to lift now
    bool rest_ = false;                  // lifted last frame: move the pointer aside
    bool dragging_ = false;              // held down for a puzzle ...
    engine::Vec2 drag_at_{0.0f};         // ... here
    int tap_wait_ = 0;                   // frames before the next tap
    int steer_ = 0;                      // the key held: -1 A, +1 D
    int think_ = 0;                      // frames until the next look

    RunPilot run_;
    PanelPilot panels_;
    PuzzlePilot puzzles_;
    MapPilot map_;
    std::string stuck_report_;

    int escapes_ = 0;
    int arrests_ = 0;
    int heists_ = 0;
    int taps_ = 0;
    int bull_taps_ = 0;
    std::set<std::string> scenes_;
};

} // namespace autoplay
