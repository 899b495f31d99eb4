/*
 * Animates a text's alpha and scale through two timed phases, started by Show and advanced by
 * Update. The visible flag says whether an animation runs and fade which phase it is in, with one
 * timer restarted for each. Live texts sit in a static list that Get searches by id.
 */
#include "game/ui/LivelyText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

std::vector<LivelyText*> LivelyText::text_list;

namespace {
constexpr float kHoldSeconds = 2.0f;
} // namespace

void LivelyText::OnCreate() {
    ctext = gameObject().GetComponentInChildren<engine::Text>(true);
    canvas_group = gameObject().GetComponent<engine::AlphaGroup>();
    if (!canvas_group) {
        canvas_group = gameObject().AddComponent<engine::AlphaGroup>();
    }
    start_scale = transform().localScale();
    start_font_size = ctext ? ctext->font_size : 0;
    canvas_group->SetAlpha(0.0f);
    text_list.push_back(this);
}

void LivelyText::OnDestroy() {
    // The list is static and outlives the object, so leaving the entry would let Get return a
    // dangling pointer.
    std::erase(text_list, this);
}

void LivelyText::Show(const std::string& text, float size) {
    if (ctext) {
        ctext->text = text;
        // The size multiplies the authored font size, not the current one, so repeated calls do
        // not compound: 40 at 1.5 gives 60 each time.
        ctext->font_size =
            static_cast<int>(std::lround(static_cast<float>(start_font_size) * size));
    }
    canvas_group->SetAlpha(0.0f);
    visible = true;
    fade = false;
    timer = 0.0f;
}

LivelyText* LivelyText::Get(int32_t wanted) {
    // When two texts share an id, the one created first is found.
    for (LivelyText* t : text_list) {
        if (t->id == wanted) {
            return t;
        }
    }
    return nullptr;
}

void LivelyText::Update() {
    if (!visible) {
        return;
    }
    timer += world().time().deltaTime();
    if (!fade) {
        // At 0.1 s alpha is 0.2 and scale 0.4 of full. Scale is capped at 0.25 s; the alpha value
        // reaches 1 at 0.5 s and keeps rising. The hold time counts from Show, so it includes this
        // growth.
        canvas_group->SetAlpha(2.0f * timer);
        transform().SetLocalScale(start_scale * std::min(1.0f, 4.0f * timer));
        if (timer > kHoldSeconds) {
            fade = true;
            timer = 0.0f;
        }
    } else {
        // Starts again from 1 whatever the first phase reached: 0.5 after 0.0625 s and 0 after
        // 0.125 s, which ends the animation.
        const float alpha = 1.0f - 8.0f * timer;
        canvas_group->SetAlpha(alpha);
        if (alpha <= 0.0f) {
            visible = false;
        }
    }
}

} // namespace game
