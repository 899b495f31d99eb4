#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/ui/UIPanel.h"

#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class AbilityButton;
class LevelData;

// After an escaped level that offers abilities: the new ones to pick from, one
// a button ("Pick one!"), or the only one, granted outright ("New Power!"). It
// ends by moving on to the next level, which loads another scene.
class AbilityNewPanel : public UIPanel, public engine::SceneSingleton<AbilityNewPanel> {
public:
    engine::Text* title = nullptr;
    engine::Text* desc = nullptr;     // the selected ability's description
    AbilityButton* button1 = nullptr; // the buttons share a group
    AbilityButton* button2 = nullptr;
    AbilityButton* button3 = nullptr; // optional: a third offer
    // Between the centres of side-by-side offers, in the panel's units; 0
    // leaves the buttons where they were authored.
    float spacing = 0.0f;
    engine::Button* confirm_button = nullptr;

    void ShowPanel(const LevelData* level);
    void OnClickConfirm();
    void GoNext();
    // The offer buttons there are, in order.
    std::vector<AbilityButton*> Buttons() const;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Going on pays the run into the profile; a second tap during the fade-out
    // must not pay it twice.
    bool gone_next_ = false;
};

} // namespace game
