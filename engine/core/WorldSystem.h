#pragma once

namespace engine {

class Component;
class Time;
class World;

// An engine facility that follows the frame (physics, sound sources...). Systems
// are owned by the World and see every component that joins or leaves it.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    virtual void OnComponentAttached(Component&) {}
    virtual void OnComponentDetached(Component&) {}

    // Start of the frame, after a scene load and before any hook.
    virtual void BeginFrame(const Time&) {}
    // Each fixed step, after the physics-step hooks: integration and contacts.
    virtual void PhysicsStep(float) {}
    // After the after-all hooks, before destroyed objects leave.
    virtual void EndFrame(const Time&) {}
    // The scene is about to be replaced; every object is already gone.
    virtual void OnSceneCleared() {}
};

} // namespace engine
