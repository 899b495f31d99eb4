#pragma once

#include "engine/core/Behaviour.h"
#include "game/ui/CountUp.h"

#include <cstdint>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class ProgressBar;

// The map's top bar: the player's cash, stars and player level, with a bar from
// the current level's star threshold toward the next one. Cash and stars count
// up (or down) from what the bar last showed, in this scene or the one before,
// so the pay of a run, a gift or a purchase is seen arriving.
class MapUI : public engine::Behaviour {
public:
    engine::Text* cash = nullptr;
    engine::Text* star = nullptr;
    engine::Text* level = nullptr;
    ProgressBar* level_bar = nullptr;
    engine::Image* title_bar = nullptr; // may be none; stands aside while a panel is up

    static constexpr const char* kTopLevelCaption = "TOP LEVEL!";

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
};

} // namespace game
