#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

class AbilityData;

// A toggle that shows one ability on the choice panels. Buttons that share a
// non-empty group are mutually exclusive: selecting one clears the others.
class AbilityButton : public engine::Behaviour {
public:
    std::string group; // authored; empty means no group
    engine::Image* icon = nullptr;
    engine::Image* glow = nullptr;       // on while selected
    engine::GameObject* arrow = nullptr; // shown while selected by a tap
    engine::Text* title = nullptr;
    engine::GameObject* badge = nullptr; // optional: "New!", shown only when asked for
    engine::Text* level = nullptr;       // optional: "Lv 2", written only when asked for
    const AbilityData* adata = nullptr;  // empty while hidden
    engine::Button* button = nullptr;    // on the same object, found on the first frame
    bool selected = false;

    static std::vector<AbilityButton*> button_list; // every live button, in creation order

    void SetButton(const AbilityData* ability);
    void ShowBadge(bool on);
    // "Lv N" for a level above the first; nothing at the first.
    void ShowLevel(int32_t owned);
    void Hide();
    void Select();
    // Selected for good: the only offer of a panel cannot be refused.
    void SelectLock();
    void Unselect();
    bool IsSelected() const { return selected; }
    void OnClick();

    static void UnselectAll(const std::string& group);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetLook(bool glow_on, bool arrow_on);
};

} // namespace game
