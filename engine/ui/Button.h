#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <vector>

namespace engine {

// A pressable element. A click is a press and a release on the same button while
// it can be used; a press that slides off and is released elsewhere, or one that
// turns into a drag of the scroll view around it, clicks nothing. The button
// takes the pointer over its own rectangle even without a graphic, and presses
// on its children's graphics reach it too.
class Button : public Component {
public:
    using Handler = std::function<void()>;

    bool interactable = true;

    Button() = default;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool e) { enabled_ = e; }

    void AddClickHandler(Handler fn) { handlers_.push_back(std::move(fn)); }
    void RemoveAllClickHandlers() { handlers_.clear(); }

    // Interactable, enabled, on an active object, and under no alpha group that
    // forbids use.
    bool IsInteractable() const;
    // Held down by the pointer now (for a pressed look).
    bool pressed() const { return pressed_; }

    // Runs the click handlers in the order they were added, whatever the state;
    // the interface decides when a click happened. A handler may add more
    // handlers (they run from the next click on) or destroy the button.
    void Click();

private:
    friend class UISystem;
    std::vector<Handler> handlers_;
    bool enabled_ = true;
    bool pressed_ = false;
};

} // namespace engine
