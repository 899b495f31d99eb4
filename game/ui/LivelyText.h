#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/MathUtil.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class AlphaGroup;
class Text;
} // namespace engine

namespace game {

// A screen text that pops: it grows to full size in a quarter of a second while
// fading in, holds for two seconds, then vanishes in an eighth of a second.
// Texts are found by an authored id, so any code can pop the one it needs.
class LivelyText : public engine::Behaviour {
public:
    int32_t id = 0;
    engine::Text* ctext = nullptr;              // first text on the object or below it
    engine::AlphaGroup* canvas_group = nullptr; // on its own object
    float timer = 0.0f;                         // seconds in the present phase
    bool visible = false;                       // animating
    bool fade = false;                          // in the fade-out phase
    engine::Vec3 start_scale{1.0f};
    int32_t start_font_size = 0;

    static std::vector<LivelyText*> text_list; // every live text, in creation order

    // Restarts the pop from nothing, even in the middle of one.
    void Show(const std::string& text, float size);
    static LivelyText* Get(int32_t id);

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game
