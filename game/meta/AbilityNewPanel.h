#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/ui/UIPanel.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class AbilityButton;
class LevelData;

// After an escaped level that offers abilities: up to two new ones to pick from
// ("Pick one!"), or the only one, granted outright ("New Power!"). It ends by
// moving on to the next level, which loads another scene.
class AbilityNewPanel : public UIPanel, public engine::SceneSingleton<AbilityNewPanel> {
public:
    engine::Text* title = nullptr;
    engine::Text* desc = nullptr;     // the selected ability's description
    AbilityButton* button1 = nullptr; // button1 and button2 share a group
    AbilityButton* button2 = nullptr;
    engine::Button* confirm_button = nullptr;

    void ShowPanel(const LevelData* level);
    void OnClickConfirm();
    void GoNext();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Going on pays the run into the profile; a second tap during the fade-out
    // must not pay it twice.
    bool gone_next_ = false;
};

} // namespace game
