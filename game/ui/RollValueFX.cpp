#include "game/ui/RollValueFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

void RollValueFX::OnCreate() {
    text = gameObject().GetComponent<engine::Text>();
}

void RollValueFX::SetValueInstant(int32_t v) {
    target_value = v;
    current_value = v;
    val = static_cast<float>(v);
    timer = 0.0f;
    Refresh();
}

void RollValueFX::SetVisible(bool visible) {
    if (text) {
        text->SetEnabled(visible);
    }
}

void RollValueFX::Update() {
    const float dt = world().time().deltaTime();
    timer += dt;
    // The gap is taken in whole units from what is shown, so a roll that lands
    // on the target stays there instead of wobbling around it.
    const auto d = static_cast<int64_t>(target_value) - current_value;
    const float sign = d >= 0 ? 1.0f : -1.0f;
    const float step = std::min(speed * dt, static_cast<float>(std::llabs(d)));
    val += sign * step;
    current_value = static_cast<int32_t>(std::lround(val));
    Refresh();
}

void RollValueFX::Refresh() {
    if (text) {
        text->text = std::to_string(current_value);
    }
}

} // namespace game
