#include "engine/core/GameObject.h"

#include "engine/core/World.h"

#include <cassert>

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components first: their destructors may still look at the object.
    components_.clear();
    life_->alive = false;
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
