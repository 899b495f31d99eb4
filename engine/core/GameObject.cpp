#include "engine/core/GameObject.h"

#include "engine/core/PoolAllocator.h"
#include "engine/core/World.h"

#include <cassert>
#include <unordered_set>

namespace engine {

namespace {

// Every tag ever set, each stored once; a tag is a handful of names set in
// code, so the set stays small. Never destroyed, like the object pool: objects
// of a world held in a static may still read their tags at exit.
const std::string* InternTag(std::string tag) {
    static auto* tags = new std::unordered_set<std::string>();
    return &*tags->insert(std::move(tag)).first;
}

const std::string* Untagged() {
    static const std::string* untagged = InternTag("Untagged");
    return untagged;
}

} // namespace

GameObject::GameObject(World& world, std::string name)
    : world_(world), transform_(*this),
      life_(std::allocate_shared<Lifetime>(
          PoolAllocator<Lifetime, SmallObjectPool::Arena::kLifetimes>())),
      tag_(Untagged()), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components first: their destructors may still look at the object.
    components_.clear();
    life_->alive = false;
}

void GameObject::SetTag(std::string t) {
    tag_ = InternTag(std::move(t));
}

void GameObject::SetActive(bool active) {
    if (active_self_ == active) {
        return;
    }
    active_self_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::SetLayer(int layer) {
    // A layer outside the table would alias another; keep the one it has.
    assert(layer >= 0 && layer < kLayerCount && "GameObject: no such layer");
    if (layer >= 0 && layer < kLayerCount) {
        layer_ = static_cast<uint8_t>(layer);
    }
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    active_in_hierarchy_ = active_self_ && (!parent || parent->gameObject().active_in_hierarchy_);
    for (auto& c : components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            b->RefreshLive();
        }
    }
    for (Transform* c : transform_.children()) {
        c->gameObject().RefreshActiveInHierarchy();
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    world_.ComponentAttached(c);
}

} // namespace engine
