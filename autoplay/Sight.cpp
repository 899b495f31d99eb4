#include "autoplay/Sight.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/TheCamera.h"

namespace autoplay {

namespace {

bool IsWithin(const engine::GameObject* hit, const engine::GameObject& button) {
    for (const engine::GameObject* o = hit; o;) {
        if (o == &button) {
            return true;
        }
        const engine::Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return false;
}

} // namespace

std::string Sight::PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

std::vector<Sight::Target> Sight::Buttons(const engine::World& world) {
    std::vector<Target> found;
    const engine::UISystem& ui = world.ui();
    for (const auto& owned : world.objects()) {
        engine::GameObject& o = *owned;
        if (o.destroyed() || !o.activeInHierarchy()) {
            continue;
        }
        engine::Button* button = o.GetComponent<engine::Button>();
        const engine::RectTransform* rect = o.GetComponent<engine::RectTransform>();
        if (!button || !rect || !button->IsInteractable()) {
            continue;
        }
        const engine::Rect r = rect->screenRect();
        if (r.empty()) {
            continue;
        }
        const engine::Vec2 centre = r.centre();
        if (!IsWithin(ui.ElementAt(centre), o)) {
            continue; // covered, or faded out
        }
        found.push_back(Target{&o, button, centre, o.name(), PathOf(o)});
    }
    return found;
}

std::optional<engine::Vec2> Sight::OnScreen(const engine::World& world, const engine::Vec3& point) {
    const engine::Camera* camera = game::TheCamera::GetCurrentCamera();
    if (!camera) {
        return std::nullopt;
    }
    const engine::Vec2 screen = world.input().screenSize();
    const engine::Vec3 p = camera->WorldToScreenPoint(point, screen);
    if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x > screen.x || p.y > screen.y) {
        return std::nullopt;
    }
    return engine::Vec2(p.x, p.y);
}

} // namespace autoplay
