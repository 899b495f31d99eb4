#include "game/ui/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace game {

void ProgressBar::Start() {
    rect = gameObject().GetComponent<engine::RectTransform>();
}

void ProgressBar::Update() {
    if (fill) {
        // A bar with no maximum yet (an unset level) reads as empty or full
        // rather than handing the renderer a ratio that is not a number.
        float ratio;
        if (value_max != 0.0f) {
            ratio = value / value_max;
        } else {
            ratio = value > 0.0f ? 1.0f : 0.0f;
        }
        fill->SetFillAmount(ratio);
    }
    if (amount) {
        amount->text = caption.empty() ? Label(value, value_max) : caption;
    }
}

std::string ProgressBar::Label(float v, float max) {
    return std::to_string(std::llround(v)) + "/" + std::to_string(std::llround(max));
}

} // namespace game
