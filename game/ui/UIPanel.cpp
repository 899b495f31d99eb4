#include "game/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/AlphaGroup.h"

namespace game {

namespace {
constexpr float kInstantSpeed = 0.01f; // below this a fade would never finish
constexpr float kClear = 0.01f;        // alpha at which a hiding panel switches off
} // namespace

void UIPanel::OnCreate() {
    canvas_group = gameObject().GetComponent<engine::AlphaGroup>();
    if (!canvas_group) {
        // A panel authored without its group would crash on its first fade;
        // giving it one keeps the panel working and visible to the renderer.
        canvas_group = gameObject().AddComponent<engine::AlphaGroup>();
    }
    canvas_group->SetAlpha(0.0f);
    visible = false;
}

void UIPanel::Start() {}

void UIPanel::Update() {
    // Panels fade on unscaled time: the pause menu shows over a frozen run.
    const float dt = world().time().unscaledDeltaTime();
    const float step = display_speed * dt * (visible ? 1.0f : -1.0f);
    canvas_group->SetAlpha(canvas_group->alpha() + step);
    if (canvas_group->alpha() < kClear && !visible) {
        AfterHide();
    }
}

void UIPanel::Show(bool instant) {
    visible = true;
    gameObject().SetActive(true);
    if (instant || display_speed < kInstantSpeed) {
        canvas_group->SetAlpha(1.0f);
    }
}

void UIPanel::Hide(bool instant) {
    visible = false;
    if (instant || display_speed < kInstantSpeed) {
        canvas_group->SetAlpha(0.0f);
    }
}

void UIPanel::AfterHide() {
    gameObject().SetActive(false);
}

void UIPanel::SetVisible(bool v) {
    if (v && !visible) {
        Show(false);
    } else if (!v && visible) {
        Hide(false);
    }
}

bool UIPanel::TakeBack(engine::World& world) {
    if (!world.input().keyWentDown(engine::Key::Escape)) {
        return false;
    }
    const uint64_t frame = world.time().frameCount();
    if (back_world_ == &world && back_frame_ == frame) {
        return false;
    }
    back_world_ = &world;
    back_frame_ = frame;
    return true;
}

float UIPanel::GetAlpha() const {
    return canvas_group ? canvas_group->alpha() : 0.0f;
}

} // namespace game
