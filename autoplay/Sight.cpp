/*
 * Turns the interface's trees and the current camera into screen points that a finger could tap.
 * Buttons walks the canvases and keeps what a tap would press; Named tries those first, then
 * searches the world's objects. InView builds on OnScreen, while Under goes the other way, casting
 * a ray from a screen point to an object. No state is kept between calls, so an answer describes
 * the world only at the moment of asking.
 */
#include "autoplay/Sight.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/TheCamera.h"

namespace autoplay {

namespace {

// The topmost element over a button may be one of its own children, such as a label, so the climb
// from the hit through its parents counts that as the button. A null hit gives false.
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
    // Each parent goes in front: "Next" becomes "Panel/Next", then "Canvas/Panel/Next".
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
        path = t->gameObject().name() + "/" + path;
    }
    return path;
}

namespace {

// Buttons live only in the interface's trees; walking those, and not every
// object of the world, keeps a look cheap in a crowded run.
void Collect(const engine::UISystem& ui, const engine::GameObject& o,
             std::vector<Sight::Target>& found) {
    // Returning here drops the whole subtree, not just this object.
    if (o.destroyed() || !o.activeInHierarchy()) {
        return;
    }
    engine::Button* button = o.GetComponent<engine::Button>();
    if (button && button->IsInteractable()) {
        if (const auto* rect = o.GetComponent<engine::RectTransform>()) {
            const engine::Rect r = rect->screenRect();
            // Covered, or faded out: a tap at its centre would not reach it.
            if (!r.empty() && IsWithin(ui.ElementAt(r.centre()), o)) {
                found.push_back(Sight::Target{&o, button, r.centre(), o.name(), Sight::PathOf(o)});
            }
        }
    }
    // Children are visited even when this object was itself taken or turned down, so a button
    // nested in another is still found.
    for (const engine::Transform* child : o.transform().children()) {
        Collect(ui, child->gameObject(), found);
    }
}

} // namespace

std::vector<Sight::Target> Sight::Buttons(const engine::World& world) {
    std::vector<Target> found;
    const engine::UISystem& ui = world.ui();
    for (const engine::Canvas* canvas : ui.canvases()) {
        Collect(ui, canvas->gameObject(), found);
    }
    return found;
}

std::optional<engine::Vec2> Sight::Named(const engine::World& world, const std::string& name) {
    const auto called = [&](const std::string& object, const std::string& path) {
        // The slash test stops "Next" from matching "Canvas/PlayNext", while "Panel/Next" matches
        // "Canvas/Panel/Next". The strict size test comes first because it keeps the index of that
        // slash from wrapping below zero.
        return object == name || (path.size() > name.size() &&
                                  path.compare(path.size() - name.size(), name.size(), name) == 0 &&
                                  path[path.size() - name.size() - 1] == '/');
    };
    for (const Target& t : Buttons(world)) {
        if (called(t.name, t.path)) {
            return t.point;
        }
    }
    // A match that does not show is passed over, so a later object of the same name can still
    // answer.
    for (const auto& o : world.objects()) {
        if (o->destroyed() || !o->activeInHierarchy() || !called(o->name(), PathOf(*o))) {
            continue;
        }
        // An element with an empty rect is skipped and never projected as a point of the world.
        if (const auto* rect = o->GetComponent<engine::RectTransform>()) {
            const engine::Rect r = rect->screenRect();
            if (!r.empty()) {
                return r.centre();
            }
        } else if (auto point = OnScreen(world, o->transform().position())) {
            return point;
        }
    }
    return std::nullopt;
}

std::optional<engine::Vec2> Sight::OnScreen(const engine::World& world, const engine::Vec3& point) {
    const engine::Camera* camera = game::TheCamera::GetCurrentCamera();
    if (!camera) {
        return std::nullopt;
    }
    const engine::Vec2 screen = world.input().screenSize();
    const engine::Vec3 p = camera->WorldToScreenPoint(point, screen);
    // A point behind the camera can still project inside the screen's bounds, so depth is tested
    // too. The edges themselves count as on screen.
    if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x > screen.x || p.y > screen.y) {
        return std::nullopt;
    }
    return engine::Vec2(p.x, p.y);
}

std::optional<engine::Vec2> Sight::InView(const engine::World& world, const engine::Vec3& point) {
    auto at = OnScreen(world, point);
    if (at && world.ui().IsPointerOverElement(*at)) {
        return std::nullopt;
    }
    return at;
}

const engine::GameObject* Sight::Under(const engine::World& world, const engine::Vec2& point) {
    // The camera a tap is cast from, as the game casts it.
    const engine::Camera* camera = engine::Camera::Current();
    if (!camera) {
        return nullptr;
    }
    const auto hit = world.physics().Raycast(camera->ScreenPointToRay(point));
    // This is the collider's own object, which may be a child of the thing sought; BullTarget
    // therefore climbs its parents.
    return hit ? &hit->collider->gameObject() : nullptr;
}

} // namespace autoplay
