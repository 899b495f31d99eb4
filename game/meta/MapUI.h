#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class ProgressBar;

// The map's top bar: the player's cash, stars and player level, with a bar from
// the current level's star threshold toward the next one.
class MapUI : public engine::Behaviour {
public:
    engine::Text* cash = nullptr;
    engine::Text* star = nullptr;
    engine::Text* level = nullptr;
    ProgressBar* level_bar = nullptr;
    engine::Image* title_bar = nullptr; // may be none; stands aside while a panel is up

    void Update() override;
    // The menu button: the settings panel.
    void OnClickMenu();
};

} // namespace game
