#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AlphaGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && enabled_ && gameObject().activeInHierarchy() &&
           !gameObject().destroyed() && AlphaGroup::CombinedInteractable(gameObject());
}

void Button::Click() {
    // Handlers may append to the list or end the button's object; walk a copy.
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& h : handlers) {
        if (h) {
            h();
        }
    }
}

} // namespace engine
