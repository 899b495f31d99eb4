/*
 * Walks the object tree under each root canvas, either from the topmost object down to find what a
 * point hits, or from the bottom up to list what is drawn. Both walks hand an Inherited value down
 * and build on Enter and ChildClip, so hiding, fading and clipping work alike for both.
 * ProcessPointer uses the hit test to turn one frame's mouse state into PointerDown, PointerMove
 * and PointerUp, which share press_. The press holds its button and scroll view weakly, as either
 * may be gone before the release.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/SmallStableSort.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// What a subtree inherits from above while it is walked.
struct Inherited {
    RectTransform::Placement placement;
    float alpha = 1.0f;
    bool blocks = true;
    Rect clip; // screen pixels
};

// Corners of a clip that cuts nothing, so the first scroll view on the way down sets the real
// limits.
constexpr float kHuge = std::numeric_limits<float>::max();

Inherited RootState(const Canvas& canvas) {
    Inherited s;
    s.placement = RectTransform::PlacementOf(canvas.gameObject());
    s.clip = {Vec2(-kHuge), Vec2(kHuge)};
    return s;
}

// The object's own state, or false when it and everything below it are out.
bool Enter(const GameObject& o, const Inherited& parent, bool is_root, Inherited& s) {
    if (!o.activeInHierarchy() || o.destroyed()) {
        return false;
    }
    s = parent;
    // RootState has already placed the root; placing it here again would apply its own placement
    // twice.
    if (!is_root) {
        s.placement = RectTransform::PlaceChild(parent.placement, o);
    }
    // Alphas multiply down the tree: a group of 0.5 inside another of 0.5 gives 0.25. Once one
    // group lets the pointer through, no group further down can block it again.
    o.ForEachComponent<AlphaGroup>([&s](const AlphaGroup* g) {
        s.alpha *= g->alpha();
        s.blocks = s.blocks && g->blocks_pointer;
    });
    // A product of zero stays zero below, so the whole subtree can be skipped.
    return s.alpha > 0.0f;
}

// The clip for the children only. A scroll view's own graphics and its own hit test keep the clip
// from above, and nested views narrow it step by step.
Rect ChildClip(const GameObject& o, const Inherited& s) {
    const ScrollView* view = o.GetComponent<ScrollView>();
    if (view && view->enabled()) {
        return s.clip.Intersect(s.placement.ScreenBounds());
    }
    return s.clip;
}

// A disabled component does not settle the answer; the loop goes on to the object's next one.
bool TakesPointer(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (const auto* g = dynamic_cast<const Graphic*>(c.get())) {
            if (g->enabled() && g->raycast_target) {
                return true;
            }
        } else if (const auto* b = dynamic_cast<const Button*>(c.get())) {
            if (b->enabled()) {
                return true;
            }
        } else if (const auto* v = dynamic_cast<const ScrollView*>(c.get())) {
            if (v->enabled()) {
                return true;
            }
        }
    }
    return false;
}

// Visits children last to first and the object itself after them, the reverse of CollectDraws, so
// the first hit is the topmost. The object's own rectangle is tested only for itself, so a child
// that sticks out of its parent can still be hit.
GameObject* HitTest(GameObject& o, const Inherited& parent, bool is_root, const Vec2& p) {
    Inherited s;
    if (!Enter(o, parent, is_root, s) || !s.blocks) {
        return nullptr;
    }
    Inherited below = s;
    below.clip = ChildClip(o, s);
    const auto& children = o.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (GameObject* hit = HitTest((*it)->gameObject(), below, false, p)) {
            return hit;
        }
    }
    Vec2 local;
    // ToLocal has to come before the rectangle test because it fills local; if it fails, local is
    // not read.
    if (s.clip.Contains(p) && TakesPointer(o) && s.placement.ToLocal(p, local) &&
        s.placement.rect.Contains(local)) {
        return &o;
    }
    return nullptr;
}

void CollectDraws(const GameObject& o, const Inherited& parent, bool is_root,
                  std::vector<UIDrawItem>& out) {
    Inherited s;
    if (!Enter(o, parent, is_root, s)) {
        return;
    }
    for (const auto& c : o.components()) {
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled()) {
            // Works on a copy, so the group alpha does not pile up in the graphic from frame to
            // frame: 0.8 under a group of 0.5 is drawn at 0.4 each time.
            Vec4 colour = g->colour;
            colour.a *= s.alpha;
            out.push_back({g, s.placement.to_screen, s.placement.rect, s.clip, colour});
        }
    }
    Inherited below = s;
    below.clip = ChildClip(o, s);
    for (const Transform* child : o.transform().children()) {
        CollectDraws(child->gameObject(), below, false, out);
    }
}

// Climbs from the object itself to the root, passing over disabled components, so a press on a
// button's label finds the button. A null object gives null.
template <typename T> T* NearestEnabled(GameObject* o) {
    T* found = nullptr;
    for (Transform* t = o ? &o->transform() : nullptr; t && !found; t = t->parent()) {
        t->gameObject().template ForEachComponent<T>([&found](T* c) {
            if (!found && c->enabled()) {
                found = c;
            }
        });
    }
    return found;
}

} // namespace

UISystem::UISystem(World& world) : world_(world) {
    // Canvases made before the system joined the world are taken in as well.
    for (const auto& o : world.objects()) {
        for (Canvas* c : o->GetComponents<Canvas>()) {
            canvases_.push_back(c);
        }
    }
}

UISystem::~UISystem() = default;

void UISystem::OnComponentAttached(Component& c) {
    if (auto* canvas = dynamic_cast<Canvas*>(&c)) {
        canvases_.push_back(canvas);
    }
}

void UISystem::OnComponentDetached(Component& c) {
    if (auto* canvas = dynamic_cast<Canvas*>(&c)) {
        std::erase(canvases_, canvas);
        // ordered_ keeps its pointers until the next canvases() call, so the canvas has to leave
        // both lists.
        std::erase(ordered_, canvas);
    }
}

// Rebuilt on each call, so changes to sort_order or parentage need no notice. The result is a
// shared buffer that the next call rewrites. Equal sort orders keep attach order: A, B, C with
// orders 1, 0, 1 come out as B, A, C.
const std::vector<Canvas*>& UISystem::canvases() const {
    ordered_.clear();
    for (Canvas* c : canvases_) {
        // A nested canvas is reached by the walk from its root; listing it too would draw it
        // twice.
        if (c->isRoot()) {
            ordered_.push_back(c);
        }
    }
    // Every frame and every hit test, so without the heap.
    SmallStableSort(ordered_.begin(), ordered_.end(),
                    [](const Canvas* a, const Canvas* b) { return a->sort_order < b->sort_order; });
    return ordered_;
}

GameObject* UISystem::ElementAt(const Vec2& screen_point) const {
    const std::vector<Canvas*>& order = canvases();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Canvas& canvas = **it;
        if (GameObject* hit = HitTest(canvas.gameObject(), RootState(canvas), true, screen_point)) {
            return hit;
        }
    }
    return nullptr;
}

bool UISystem::IsPointerOverElement(const Vec2& screen_point) const {
    return ElementAt(screen_point) != nullptr;
}

bool UISystem::IsPointerOverElement() const {
    return IsPointerOverElement(world_.input().mousePosition());
}

bool UISystem::PressStartedOverElement() {
    // Asked before this frame's pointer was handled (a system added earlier asks
    // first): handle it now, so the answer never lags a frame behind.
    ProcessPointer();
    // PointerUp clears press_, so in the frame of the release the answer comes from
    // released_over_element_. If a new press began in that same frame, the new one decides.
    return press_.active ? press_.over_element : released_over_element_;
}

void UISystem::CollectDrawList(std::vector<UIDrawItem>& out) const {
    out.clear();
    for (const Canvas* canvas : canvases()) {
        CollectDraws(canvas->gameObject(), RootState(*canvas), true, out);
    }
}

void UISystem::BeginFrame(const Time&) {
    ProcessPointer();
}

void UISystem::OnSceneCleared() {
    // The old press is dropped without PointerUp, so it ends with neither a click nor an EndPress.
    press_ = Press{};
    released_over_element_ = false;
}

void UISystem::ProcessPointer() {
    const uint64_t frame = world_.time().frameCount();
    if (processed_frame_ == frame) {
        return;
    }
    // Marked before any handler runs, so a click handler that calls PressStartedOverElement stops
    // at the test above instead of handling the same input again.
    processed_frame_ = frame;
    released_over_element_ = false;

    const Input& in = world_.input();
    const Vec2 p = in.mousePosition();
    const bool down = in.mouseWentDown();
    const bool up = in.mouseWentUp();
    const bool held = in.mouseHeld();
    if (down && up) {
        if (held) { // released, then pressed again, between two frames
            PointerMove(p);
            PointerUp(p);
            PointerDown(p);
        } else { // pressed and released between two frames
            PointerDown(p);
            PointerUp(p);
        }
    } else if (down) {
        PointerDown(p);
    } else if (up) {
        // The last stretch of movement counts before the release: with a threshold of 10, letting
        // go 12 pixels from the start over a scroll view is a drag, not a click.
        PointerMove(p);
        PointerUp(p);
    } else if (held) {
        PointerMove(p);
    }
}

void UISystem::SetButtonPressed(bool pressed) {
    if (Button* b = press_.button.get()) {
        b->pressed_ = pressed;
    }
}

void UISystem::PointerDown(const Vec2& p) {
    if (press_.active) {
        PointerUp(p); // a release we never saw; close the old press first
    }
    GameObject* hit = ElementAt(p);
    press_ = Press{};
    press_.active = true;
    press_.start = p;
    press_.over_element = hit != nullptr;
    if (!hit) {
        return;
    }
    // If the nearest enabled button is not interactable, no outer button is tried. The press then
    // has no button but still counts as over an element and can still scroll.
    if (Button* b = NearestEnabled<Button>(hit); b && b->IsInteractable()) {
        press_.button = b->WeakAs(b);
        b->pressed_ = true;
    }
    // Button and scroll view are both remembered, since only later movement tells a click from a
    // drag.
    if (ScrollView* v = NearestEnabled<ScrollView>(hit)) {
        press_.scroll = v->WeakAs(v);
        v->BeginPress(p);
    }
}

void UISystem::PointerMove(const Vec2& p) {
    if (!press_.active) {
        return;
    }
    ScrollView* v = press_.scroll.get();
    if (!v || !v->enabled()) {
        return;
    }
    // The threshold matters only until the drag begins; after that the view follows the pointer
    // even back to its start.
    if (!v->dragging() && glm::length(p - press_.start) >= drag_threshold) {
        // The press has become a scroll: the button it began on will not click.
        SetButtonPressed(false);
        press_.button.reset();
        v->dragging_ = true;
    }
    if (v->dragging()) {
        // DragBy gets the whole offset from the press, not the step since last frame: from a start
        // at x 100, positions 112 and 120 pass 12 and then 20.
        v->DragBy(p - press_.start);
    }
}

void UISystem::PointerUp(const Vec2& p) {
    if (!press_.active) {
        return;
    }
    // Needs press_.button, so it must run before press_ is reset below.
    SetButtonPressed(false);
    Button* button = press_.button.get();
    ScrollView* view = press_.scroll.get();
    released_over_element_ = press_.over_element;
    // Cleared before the calls below, so their handlers find no press in progress.
    press_ = Press{};
    // Release before click, so a handler that reads the scroll view's state
    // sees the press over.
    if (view) {
        view->EndPress(p);
    }
    // The hit test is made afresh, so sliding off the button and letting go clicks nothing, while
    // sliding off and back still clicks unless a drag dropped the button.
    if (button && button->IsInteractable() && NearestEnabled<Button>(ElementAt(p)) == button) {
        button->Click();
    }
}

} // namespace engine
