#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>

namespace engine {
class AlphaGroup;
class World;
} // namespace engine

namespace game {

// The base of every dialog, menu and curtain: an interface object that fades its
// alpha group up to show and down to hide, then switches itself off. Panels are
// placed active in their scenes so that their static slots fill at creation; the
// first frame then turns off every panel that nobody showed.
//
// Callers always go through the overridable Show and Hide, so that a derived
// panel's sound or refresh runs however it was opened. A panel reversed in the
// middle of a fade carries on from the alpha it has; nothing is queued.
class UIPanel : public engine::Behaviour {
public:
    float display_speed = 2.0f;                 // alpha per second: a full fade in 0.5 s
    engine::AlphaGroup* canvas_group = nullptr; // on the panel's own object
    bool visible = false;                       // the state the panel fades towards

    virtual void Show(bool instant);
    virtual void Hide(bool instant);
    // Ends a fade-out; the next frame's step calls it once the panel is clear.
    virtual void AfterHide();

    // For panels that follow a condition every frame: only a change of state
    // shows or hides, so a derived Show's sound does not repeat each frame.
    void SetVisible(bool visible);
    bool IsVisible() const { return visible; }
    float GetAlpha() const;

    // Escape (a phone's back button) goes to one taker a frame: whoever asks
    // first in a frame where it went down gets true, everyone after false.
    static bool TakeBack(engine::World& world);

    // Hooks; a derived panel that overrides one calls the base first. They are
    // public because the engine reads which hooks a class overrides.
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    static inline const engine::World* back_world_ = nullptr;
    static inline uint64_t back_frame_ = 0; // the frame whose back key was taken
};

} // namespace game
