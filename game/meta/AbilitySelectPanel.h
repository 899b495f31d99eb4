#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/ui/UIPanel.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
}

namespace game {

class AbilityButton;
class AbilityData;

// Before a run, when the player owns more than three selector abilities: the
// player takes one to three of them into the run, which waits paused until the
// choice is confirmed.
class AbilitySelectPanel : public UIPanel, public engine::SceneSingleton<AbilitySelectPanel> {
public:
    std::vector<AbilityButton*> buttons; // authored slots, in no group
    engine::Button* confirm_btn = nullptr;
    std::vector<const AbilityData*> selected_list; // rebuilt each frame while shown
    static constexpr int32_t max_abilities = 3;

    void ShowPanel();
    void OnClickConfirm();

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
