#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneSingleton.h"
#include "game/ui/CountUp.h"

#include <cstdint>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class ProgressBar;

// The map's top bar: the player's cash, stars and player level, with a bar from
// the current level's star threshold toward the next one. Cash and stars count
// up (or down) from what the bar last showed, in this scene or the one before,
// so the pay of a run, a gift or a purchase is seen arriving. The strip at the
// bottom invites a tap, and for a moment says why a tap on the map was refused.
class MapUI : public engine::Behaviour, public engine::SceneSingleton<MapUI> {
public:
    engine::Text* cash = nullptr;
    engine::Text* star = nullptr;
    engine::Text* level = nullptr;
    ProgressBar* level_bar = nullptr;
    engine::Image* title_bar = nullptr; // may be none; stands aside while a panel is up
    engine::Text* title_text = nullptr; // its words
    std::string invitation;             // what it says when it has nothing to tell

    static constexpr const char* kTopLevelCaption = "TOP LEVEL!";
    static constexpr float kNoticeSeconds = 2.5f;

    // Says `why` in the strip for a moment (a locked place's level, ...).
    static void Tell(const std::string& why);
    // What a tap on a place that opens at `level` is told.
    static std::string OpensAt(int32_t level);

    void OnCreate() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    // The menu button: the settings panel.
    void OnClickMenu();

    // What the bar last showed, across scenes; -1 before any bar showed it.
    static inline int32_t shown_cash = -1;
    static inline int32_t shown_star = -1;

private:
    CountUp cash_roll_;
    CountUp star_roll_;
    float notice_left_ = 0.0f; // unscaled seconds
};

} // namespace game
