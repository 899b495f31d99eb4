#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/SmallObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class World;

// A named, tagged node of the scene that carries components. Objects are made by
// the World (directly, from a template, or by a scene builder) and die at the end
// of the frame in which they are destroyed.
class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Objects come from the small-object pool, so that the tens of objects of one
    // figure, made together, sit together in memory.
    static void* operator new(std::size_t size) {
        return SmallObjectPool::Allocate(size, SmallObjectPool::Arena::kObjects);
    }
    static void operator delete(void* p, std::size_t size) noexcept {
        SmallObjectPool::Deallocate(p, size, SmallObjectPool::Arena::kObjects);
    }

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return *tag_; }
    void SetTag(std::string t);
    bool CompareTag(const std::string& t) const { return *tag_ == t; }

    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const { return active_in_hierarchy_; }
    void SetActive(bool active);

    // Set when Destroy was asked for; the object still exists until the frame ends.
    bool destroyed() const { return destroy_requested_; }

    // The collision layer of this object's own volumes (not its children's):
    // which layers meet is the physics world's table. A change counts from the
    // next physics step.
    static constexpr int kLayerCount = 32;
    int layer() const { return layer_; }
    void SetLayer(int layer);
    Weak<GameObject> weak() { return Weak<GameObject>(this, life_); }
    const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

    // Adds a component built from the arguments. Behaviours get their creation
    // hook now, or, inside a template or scene builder, once the whole build is done.
    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        // Owned as a component from the start: a unique_ptr<T> per component
        // type would be compiled anew in every unit that adds one.
        T* raw = new T(std::forward<Args>(args)...);
        std::unique_ptr<Component> owned(raw);
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            static_cast<Behaviour*>(raw)->hooks_ = Behaviour::HookMaskOf<T>();
        }
        Attach(std::move(owned));
        return raw;
    }

    template <typename T> T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    // Calls `f` with each component of type T, in order, without gathering
    // them: per-frame walks use this, so a frame allocates nothing.
    template <typename T, typename F> void ForEachComponent(F&& f) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                f(t);
            }
        }
    }

    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        return out;
    }

    // This object first, then its parents, nearest first.
    template <typename T> T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // This object first, then its descendants depth-first; inactive objects are
    // skipped unless asked for.
    template <typename T> T* GetComponentInChildren(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy_) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const Transform* c : transform_.children()) {
            if (T* found = c->gameObject().GetComponentInChildren<T>(include_inactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy_) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (const Transform* c : transform_.children()) {
            c->gameObject().GetComponentsInChildren<T>(out, include_inactive);
        }
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Recomputes activeInHierarchy here and below; the engine calls it when the
    // active flag or the parent changes.
    void RefreshActiveInHierarchy();

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);

    // What the frame reads of every object, the flags and the placement,
    // comes first, so that it shares a cache line: a crowd is tens of
    // thousands of objects, and the frame walks them all. The rest is kept
    // small, so that a figure's objects pack tightly: the tag is one of a
    // handful of names, shared by every object that carries it.
    World& world_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool destroy_requested_ = false;
    uint8_t layer_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Lifetime> life_;
    const std::string* tag_;
    std::string name_;
    uint64_t order_ = 0; // the world's creation count when it was made
};

template <typename T> Weak<T> Component::WeakAs(T* self) const {
    return Weak<T>(self, object_->lifetime());
}

} // namespace engine
