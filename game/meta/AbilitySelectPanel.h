#pragma once

#include "engine/core/SceneSingleton.h"

#include "game/data/AbilityType.h"
#include "game/ui/UIPanel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace game {

class AbilityButton;
class AbilityData;

// Before a run, when the player owns more than three selector abilities: the
// player takes one to three of them into the run, which waits paused until the
// choice is confirmed. Every owned ability the level allows is offered, a page
// of slots at a time, and the last run's picks come back already chosen.
class AbilitySelectPanel : public UIPanel, public engine::SceneSingleton<AbilitySelectPanel> {
public:
    std::vector<AbilityButton*> buttons; // authored slots of one page, in no group
    engine::Button* confirm_btn = nullptr;
    engine::Button* prev_btn = nullptr; // optional: the pages, shown when there are two or more
    engine::Button* next_btn = nullptr;
    engine::Text* page_text = nullptr;       // optional: "2 / 3"
    engine::Text* count_text = nullptr;      // optional: how many are picked, and what is wrong
    std::vector<const AbilityData*> offered; // every ability that can be picked, in order
    std::vector<const AbilityData*> selected_list; // the picks in offered order; kept each frame
    int32_t page = 0;
    static constexpr int32_t max_abilities = 3;

    void ShowPanel();
    void OnClickConfirm();
    void ShowPage(int32_t index);
    void OnClickNext() { ShowPage(page + 1); }
    void OnClickPrev() { ShowPage(page - 1); }
    int32_t PageCount() const;
    // What the count line says: how many are picked, or why Go! waits.
    std::string CountMessage() const;
    // The picks' titles, in offered order: "Dynamite, Donuts".
    std::string PickedNames() const;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReadButtons();
    static int32_t OwnedLevel(const AbilityData* a);
    bool IsPicked(const AbilityData* a) const;
    void SetPicked(const AbilityData* a, bool on);
    std::vector<const AbilityData*> picked_; // in the order they were picked
    std::vector<AbilityType> seen_;          // offered on this panel before
};

} // namespace game
