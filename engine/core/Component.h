#pragma once

#include "engine/core/SmallObjectPool.h"
#include "engine/core/Weak.h"

#include <cstddef>
#include <new>

namespace engine {

class GameObject;
class Transform;
class World;

namespace detail {
// The one live world (the World asserts there is only one), so that reaching it
// from a component costs a load instead of a call.
inline World* g_world = nullptr;
} // namespace detail

// Anything attached to a game object. Components live exactly as long as their
// object; the object owns them.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    static void* operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept {
        SmallObjectPool::Deallocate(p, size);
    }
    // Over-aligned components are rare; they skip the pool.
    static void* operator new(std::size_t size, std::align_val_t a) {
        return ::operator new(size, a);
    }
    static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept {
        ::operator delete(p, a);
    }

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const { return *detail::g_world; }

    // A weak reference to this component that reads as null once its object is gone.
    template <typename T> Weak<T> WeakAs(T* self) const;

protected:
    Component() = default;

    // Called by the engine right after the component joins its object and after
    // it leaves for good; systems (physics, audio) use these to track members.
    virtual void OnAttach() {}
    virtual void OnDetach() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
};

} // namespace engine
