#include "autoplay/Autoplay.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/LevelData.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/puzzles/ThePuzzleLevel.h"
#include "game/ui/TroublePanel.h"

#include <cstdio>
#include <sstream>

namespace autoplay {

namespace {

// A person taps about ten times a second at most; panels need a moment to
// take the next tap after one.
constexpr int kTapGapFrames = 6;
// Looking costs a walk over the scene's objects; a person reacts no faster.
constexpr int kThinkFrames = 2;
// A swipe takes a sixth of a second, as a flick of the thumb does.
constexpr int kSwipeFrames = 10;

} // namespace

Autoplay::Autoplay(uint32_t seed, Skill skill, double patience)
    : random_(seed), skill_(skill), limits_(Limits::Of(skill)), patience_(patience),
      run_(limits_, seed ^ 0x9e3779b9u), puzzles_(static_cast<uint32_t>(random_()), limits_) {}

bool Autoplay::Ready() const {
    return now_ >= next_action_;
}

bool Autoplay::ReadPanel(const std::vector<Sight::Target>& buttons) {
    if (limits_.reaction <= 0.0) {
        return true;
    }
    std::string panel;
    for (const Sight::Target& b : buttons) {
        panel += b.path;
        panel += ';';
    }
    if (panel != panel_) {
        panel_ = std::move(panel);
        panel_since_ = now_;
    }
    return now_ - panel_since_ >= limits_.reaction;
}

void Autoplay::Watch(const engine::World& world) {
    waited_ += world.time().unscaledDeltaTime();
    now_ = world.time().unscaledTime();
    if (world.activeSceneName() != scene_) {
        // A heist is done when its scene gives way to another.
        if (in_heist_) {
            ++heists_;
            waited_ = 0.0;
        }
        scene_ = world.activeSceneName();
        if (scenes_.insert(scene_).second) {
            waited_ = 0.0; // somewhere new
        }
        panels_.Forget();
    }
    in_heist_ = game::ThePuzzleLevel::Get() != nullptr;
    if (map_.purchases() != purchases_seen_) {
        purchases_seen_ = map_.purchases();
        waited_ = 0.0;
    }
    const game::TheGame* game = game::TheGame::Get();
    RunPhase phase = RunPhase::None;
    if (const game::PlayerCharacter* hero = game::PlayerCharacter::Get(); game && hero) {
        // An escape is told by the win; an arrest by the hero down. The end
        // of a run may show neither for a frame.
        phase = game->won_game   ? RunPhase::Won
                : hero->IsDead() ? RunPhase::Lost
                : game->ended    ? phase_
                                 : RunPhase::Playing;
    }
    if (phase != phase_) {
        if (phase == RunPhase::Won) {
            ++escapes_;
            arrests_in_a_row_ = 0;
            waited_ = 0.0;
        } else if (phase == RunPhase::Lost) {
            ++arrests_;
            ++arrests_in_a_row_;
        }
        phase_ = phase;
    }
    if (waited_ > patience_ && stuck_report_.empty()) {
        char head[96];
        std::snprintf(head, sizeof head, "stuck for %.0f s of game time in scene '", waited_);
        stuck_report_ = head + scene_ + "': " + Describe(world);
    }
}

std::string Autoplay::Describe(const engine::World& world) const {
    std::ostringstream s;
    if (const game::PlayerCharacter* hero = game::PlayerCharacter::Get()) {
        const game::LevelData* level = game::TheLevel::GetLevel();
        s << "the hero is " << (hero->IsDead() ? "down" : "up") << " at " << hero->GetDistance();
        if (level) {
            s << " of " << level->win_distance << " in level '" << level->level_id << "'";
        }
        int officers = 0;
        for (const game::Police* p : game::Police::GetAll()) {
            officers += p && !p->IsDead() ? 1 : 0;
        }
        s << ", " << officers << " officers and " << game::PoliceCar::GetAll().size()
          << " cars about; ";
    }
    const auto buttons = Sight::Buttons(world);
    if (buttons.empty()) {
        s << "no button on the screen";
    } else {
        s << "on the screen:";
        for (const Sight::Target& b : buttons) {
            s << " " << b.path;
        }
    }
    if (escapes_ + arrests_ > 0) {
        s << "; " << escapes_ << " escapes and " << arrests_ << " arrests so far";
    }
    return s.str();
}

void Autoplay::Steer(int steer, std::vector<Hand>& out, bool in_run) {
    if (steer == steer_ || (in_run && !Ready())) {
        return;
    }
    if (in_run) {
        next_action_ = now_ + limits_.action_gap;
    }
    const auto key = [](int s) { return s < 0 ? engine::Key::A : engine::Key::D; };
    if (steer_ != 0) {
        out.push_back({Hand::Kind::KeyUp, {}, key(steer_)});
    }
    if (steer != 0) {
        out.push_back({Hand::Kind::KeyDown, {}, key(steer)});
    }
    steer_ = steer;
}

void Autoplay::Tap(const engine::Vec2& point, std::vector<Hand>& out) {
    out.push_back({Hand::Kind::Down, point, {}});
    finger_ = point;
    tap_wait_ = kTapGapFrames;
    next_action_ = now_ + limits_.action_gap;
    ++taps_;
}

void Autoplay::Swipe(const engine::Vec2& from, const engine::Vec2& to) {
    gesture_.push_back({Hand::Kind::Down, from, {}});
    for (int i = 1; i <= kSwipeFrames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kSwipeFrames);
        gesture_.push_back({Hand::Kind::Move, from + (to - from) * t, {}});
    }
    gesture_.push_back({Hand::Kind::Up, to, {}});
    next_action_ = now_ + limits_.action_gap;
}

void Autoplay::Act(const engine::World& world, std::vector<Hand>& out) {
    Watch(world);
    if (!gesture_.empty()) {
        out.push_back(gesture_.front());
        gesture_.pop_front();
        tap_wait_ = kTapGapFrames; // the list settles before the next look
        return;
    }
    if (finger_) {
        // A tap is a press and, a frame later, a lift on the same spot.
        out.push_back({Hand::Kind::Up, *finger_, {}});
        finger_.reset();
        rest_ = true;
        return;
    }
    if (rest_) {
        // A mouse left hovering over a button keeps the keys from steering;
        // like a player, the bot moves it off to the open road.
        rest_ = false;
        const engine::Vec2 size = world.input().screenSize();
        out.push_back({Hand::Kind::Move, engine::Vec2(size.x * 0.5f, size.y * 0.55f), {}});
    }
    if (tap_wait_ > 0) {
        --tap_wait_;
    }
    // A puzzle is played with the finger held and moving, every frame.
    if (const PuzzlePilot::Intent puzzle = puzzles_.Decide(world); puzzle.active) {
        Steer(0, out);
        if (puzzle.hold) {
            out.push_back({dragging_ ? Hand::Kind::Move : Hand::Kind::Down, *puzzle.hold, {}});
            dragging_ = true;
            drag_at_ = *puzzle.hold;
        } else if (dragging_) {
            out.push_back({Hand::Kind::Up, drag_at_, {}});
            dragging_ = false;
        }
        if (puzzle.tap && tap_wait_ == 0 && Ready()) {
            Tap(*puzzle.tap, out);
            return;
        }
        if (puzzle.hold || dragging_) {
            return;
        }
    } else if (dragging_) {
        out.push_back({Hand::Kind::Up, drag_at_, {}});
        dragging_ = false;
        return;
    }
    if (--think_ > 0) {
        return;
    }
    think_ = kThinkFrames;
    const auto buttons = Sight::Buttons(world);
    // A question about the profile stands over everything: a player who came
    // to play goes on (starts fresh, plays anyway, tries the save again).
    if (game::TroublePanel::Raised()) {
        Steer(0, out);
        for (const Sight::Target& b : buttons) {
            if (b.name == "GoOn" && tap_wait_ == 0 && Ready()) {
                Tap(b.point, out);
            }
        }
        return;
    }
    // Off the run the hands are free only once the panel has been read.
    const bool in_play = RunPilot::InPlay();
    const bool hands_free = tap_wait_ == 0 && Ready() && (in_play || ReadPanel(buttons));
    if (const MapPilot::Intent meta = map_.Decide(world, buttons, arrests_in_a_row_, hands_free);
        meta.active) {
        Steer(0, out);
        if (meta.tap && hands_free) {
            Tap(*meta.tap, out);
        } else if (meta.swipe && hands_free) {
            Swipe(meta.swipe->first, meta.swipe->second);
        }
        return;
    }
    if (in_play) {
        if (!limits_.plays_runs) {
            Steer(0, out);
            return;
        }
        const RunPilot::Intent intent = run_.Decide(world, buttons);
        Steer(intent.steer, out, true);
        if (intent.tap && hands_free) {
            Tap(*intent.tap, out);
            bull_taps_ += intent.on_bull ? 1 : 0;
        }
        return;
    }
    Steer(0, out);
    if (!hands_free) {
        return;
    }
    if (const Sight::Target* b = panels_.Choose(buttons, arrests_in_a_row_)) {
        Tap(b->point, out);
    }
}

std::string Autoplay::Summary() const {
    std::ostringstream s;
    s << escapes_ + arrests_ << " runs (" << escapes_ << " escapes, " << arrests_ << " arrests), "
      << heists_ << " heists, " << map_.purchases() << " purchases, " << map_.mansionVisits()
      << " mansion visits, " << taps_ << " taps (" << bull_taps_ << " on the bull), scenes:";
    for (const std::string& name : scenes_) {
        s << " " << name;
    }
    return s.str();
}

} // namespace autoplay
