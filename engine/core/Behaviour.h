#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace engine {

// The base of all game logic. The engine calls the hooks in the order of the
// frame; an inactive object or a disabled behaviour gets none of them, except
// creation and destruction, which always run.
//
// A behaviour that comes in crowds (officers by the hundred) is called every
// frame and walked by other actors' searches, each from its own pool block:
// declaring first, together, the members a frame reads (state, then tuning)
// keeps each call and each search to one or two cache lines of each object.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    // Enabled and on an object that is active in its hierarchy.
    bool IsActiveAndEnabled() const;

    // Hooks.
    virtual void OnCreate() {}    // the moment the object is created
    virtual void Start() {}       // before the first physics step or frame
    virtual void FixedUpdate() {} // each fixed physics step
    virtual void Update() {}      // each frame
    virtual void LateUpdate() {}  // each frame, after everything else
    virtual void OnTriggerEnter(GameObject&) {}
    virtual void OnTriggerExit(GameObject&) {}
    virtual void OnContact(GameObject&) {}
    virtual void OnTap() {}
    virtual void OnDestroy() {} // when the object leaves, at the end of a frame

    // Timed calls and routines owned by this behaviour; they end with its object.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Which per-step hooks a behaviour class overrides, so the frame only walks
    // the behaviours that have work in each step. It reads &T::Update and the
    // like, so overrides of these hooks must stay public.
    enum Hook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    template <typename T> static constexpr uint8_t HookMaskOf() {
        uint8_t mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) {
            mask |= kFixedUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) {
            mask |= kUpdate;
        }
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) {
            mask |= kLateUpdate;
        }
        return mask;
    }

private:
    friend class World;
    friend class GameObject;
    // Started, enabled and on an active object: the one flag the frame reads, kept
    // here so walking the hook lists touches nothing but the behaviours.
    void RefreshLive();
    // One word with the flags, so a behaviour stays as small as its base and the
    // crowd the hook lists walk stays dense.
    uint64_t enabled_ : 1 = 1;
    uint64_t started_ : 1 = 0;
    uint64_t live_ : 1 = 0;
    uint64_t hooks_ : 3 = kFixedUpdate | kUpdate | kLateUpdate;
    // The world's creation count when it joined: its key in the hook lists.
    uint64_t order_ : 58 = 0;
};

} // namespace engine
