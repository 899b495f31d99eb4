/*
 * Keeps the cached live flag in step with what it depends on, and forwards timed calls and
 * routines to the world, which holds them.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/World.h"

namespace engine {

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

void Behaviour::SetEnabled(bool e) {
    enabled_ = e;
    RefreshLive();
}

void Behaviour::RefreshLive() {
    // GameObject::RefreshActiveInHierarchy also calls this; code that changes any of these inputs
    // must do so too, or the flag goes stale.
    live_ = started_ && enabled_ && gameObject().activeInHierarchy();
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    world().Invoke(*this, name, delay, std::move(fn));
}

void Behaviour::CancelInvoke(const std::string& name) {
    world().CancelInvoke(*this, &name);
}
void Behaviour::CancelInvoke() {
    world().CancelInvoke(*this, nullptr);
}
bool Behaviour::IsInvoking(const std::string& name) const {
    return world().IsInvoking(*this, name);
}
RoutineId Behaviour::StartRoutine(Routine routine) {
    return world().StartRoutine(*this, std::move(routine));
}
void Behaviour::StopRoutine(RoutineId id) {
    world().StopRoutine(id);
}
void Behaviour::StopAllRoutines() {
    world().StopAllRoutines(*this);
}

} // namespace engine
