#pragma once

#include "engine/core/Weak.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/UIDrawItem.h"

#include <cstdint>
#include <vector>

namespace engine {

class Button;
class Canvas;
class GameObject;
class ScrollView;
class World;

// Runs the interfaces: knows every canvas, answers what lies under a screen
// point, turns the primary pointer (the mouse, which the first finger drives)
// into presses, clicks and scroll drags, and lists what the renderer draws.
//
// When: the pointer is processed once per frame at the start of the frame,
// right after a scene load and before any first-frame or per-frame hook. Click
// and scroll handlers therefore run before game code of that frame, which then
// sees their effects, and every query below is settled for the whole frame.
//
// What takes the pointer: an object that is active, in a canvas, inside the
// clip of any scroll view above it, under alpha groups that all block the
// pointer and whose combined alpha is above zero, and that carries an enabled
// pointer-target graphic, an enabled button or an enabled scroll view. Later
// siblings and children lie over earlier ones and their parents, and canvases
// of a higher sort order over lower ones, exactly as they are drawn.
class UISystem : public WorldSystem {
public:
    // Pixels the pointer must move from the press before it drags a scroll view.
    float drag_threshold = 10.0f;

    explicit UISystem(World& world);
    ~UISystem() override;

    // The topmost object that takes the pointer at a screen point, or null.
    GameObject* ElementAt(const Vec2& screen_point) const;
    bool IsPointerOverElement(const Vec2& screen_point) const;
    // At the mouse position (where the first finger is, on a phone).
    bool IsPointerOverElement() const;

    // Whether the primary press now in progress began over an element; it stays
    // true through the frame of its release. The world's tap test asks this so
    // that a press on the interface never reaches the objects behind it.
    bool PressStartedOverElement();

    // Every graphic to draw, in drawing order. Clears `out` first; reusing one
    // vector keeps drawing free of allocations.
    void CollectDrawList(std::vector<UIDrawItem>& out) const;

    // Root canvases in drawing order.
    const std::vector<Canvas*>& canvases() const;

    void OnComponentAttached(Component& c) override;
    void OnComponentDetached(Component& c) override;
    void BeginFrame(const Time& time) override;
    void OnSceneCleared() override;

private:
    struct Press {
        bool active = false;
        bool over_element = false;
        Vec2 start{0.0f};
        Weak<Button> button;     // the button that would click, if any
        Weak<ScrollView> scroll; // the scroll view the press began in, if any
    };

    void ProcessPointer();
    void PointerDown(const Vec2& p);
    void PointerMove(const Vec2& p);
    void PointerUp(const Vec2& p);
    void SetButtonPressed(bool pressed);

    World& world_;
    std::vector<Canvas*> canvases_; // attach order
    mutable std::vector<Canvas*> ordered_;
    Press press_;
    bool released_over_element_ = false; // a press over an element ended this frame
    uint64_t processed_frame_ = 0;
};

} // namespace engine
