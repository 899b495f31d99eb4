#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

// A fill bar with a "value/maximum" label. The owner writes the two numbers; the
// bar redraws them each frame and never reads game state itself.
class ProgressBar : public engine::Behaviour {
public:
    float value = 0.0f;
    float value_max = 100.0f;
    bool decimals = false;                 // authored; the label always rounds
    std::string caption;                   // when set, the label says this instead of the numbers
    engine::Image* fill = nullptr;         // optional: its fill amount shows the ratio
    engine::Text* amount = nullptr;        // optional: the label
    engine::RectTransform* ball = nullptr; // authored; not used by the display
    engine::RectTransform* rect = nullptr; // the bar's own rectangle, found on its first frame

    void Start() override;
    void Update() override;

    // "600/500": both numbers rounded to the nearest integer, no separators.
    static std::string Label(float value, float value_max);
};

} // namespace game
