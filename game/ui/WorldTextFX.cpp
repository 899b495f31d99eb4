#include "game/ui/WorldTextFX.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TheCamera.h"
#include "game/ui/MadFX.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
namespace math = engine::math;

WorldTextFX* WorldTextFX::SpawnText(engine::GameObject& targ, const std::string& words,
                                    const engine::Vec4& colour) {
    MadFX* mad = MadFX::Get();
    if (!mad) {
        return nullptr;
    }
    engine::GameObject* o =
        mad->world().Instantiate(mad->world_text_prefab, targ.transform().position() + kSpawnHeight,
                                 engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    WorldTextFX* fx = o ? o->GetComponent<WorldTextFX>() : nullptr;
    if (fx) {
        fx->target = targ.weak();
        fx->SetText(words);
        fx->SetColor(colour);
    }
    return fx;
}

void WorldTextFX::SetText(const std::string& words) {
    if (engine::Text* t = text.get()) {
        t->text = words;
    }
}

void WorldTextFX::SetColor(const engine::Vec4& colour) {
    if (engine::Text* t = text.get()) {
        t->colour = colour;
    }
}

void WorldTextFX::OnCreate() {
    if (!text) {
        if (auto* found = gameObject().GetComponentInChildren<engine::Text>(true)) {
            text = found->WeakAs(found);
        }
    }
    MadFX* mad = MadFX::Get();
    engine::Text* words = text.get();
    // Words on this very object cannot move to the overlay without taking the
    // world placement along, so only a separate element is shown.
    if (!mad || !mad->overlay || !words || &words->gameObject() == &gameObject()) {
        return;
    }
    engine::GameObject& label = words->gameObject();
    label.transform().SetParent(&mad->overlay->transform(), false);
    auto* rect = label.GetComponent<engine::RectTransform>();
    if (!rect) {
        rect = label.AddComponent<engine::RectTransform>();
    }
    // Anchored at the canvas's middle, the position is simply the offset of the
    // projected point from the screen's centre.
    rect->anchor_min = Vec2(0.5f);
    rect->anchor_max = Vec2(0.5f);
    // Nothing is known of where the camera sees it until the first placement.
    words->SetEnabled(false);
    on_overlay_ = true;
}

void WorldTextFX::Update() {
    timer += world().time().deltaTime();
    if (engine::GameObject* t = target.get()) {
        transform().SetPosition(t->transform().position() + kHoverHeight);
    }
    if (engine::Camera* cam = TheCamera::GetCurrentCamera()) {
        const Vec3 to_camera = cam->transform().position() - transform().position();
        transform().SetRotation(math::LookRotation(-math::SafeNormalize(to_camera), math::kUp));
    }
    if (timer > lifetime) {
        world().Destroy(&gameObject());
    }
}

// After everything else has moved, so the words sit on this frame's picture of
// both the text and the camera.
void WorldTextFX::LateUpdate() {
    engine::Text* words = text.get();
    if (!on_overlay_ || !words) {
        return;
    }
    engine::Camera* cam = TheCamera::GetCurrentCamera();
    engine::Canvas* canvas = engine::Canvas::RootOf(words->gameObject());
    auto* rect = words->gameObject().GetComponent<engine::RectTransform>();
    const Vec3 seen = cam ? cam->WorldToScreenPoint(transform().position()) : Vec3(0.0f);
    // Behind the camera the projection mirrors the point onto the screen; such a
    // text must not show at all.
    const bool in_front = cam && canvas && rect && seen.z > 0.0f;
    words->SetEnabled(in_front);
    if (in_front) {
        rect->anchored_position = canvas->ScreenToCanvasPoint(Vec2(seen.x, seen.y));
    }
}

void WorldTextFX::OnDestroy() {
    if (engine::Text* words = text.get(); on_overlay_ && words) {
        world().Destroy(&words->gameObject());
    }
}

} // namespace game
