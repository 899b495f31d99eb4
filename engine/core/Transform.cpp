/*
 * Turns local placements into world ones and back by walking the parent pointers, so a moved
 * ancestor shows in the next query without being passed down. The world setters store local values
 * worked out against the parent of that moment. SetParent depends on this: it reads the world
 * placement, relinks, then writes the placement back through the same setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 Transform::localToWorld() const {
    Mat4 m = glm::translate(Mat4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
             glm::scale(Mat4(1.0f), local_scale_);
    return parent_ ? parent_->localToWorld() * m : m;
}

// World-space values walk up the chain applying each level's placement in
// turn (scale, then rotation, then offset), which is what the product of the
// matrices does, without building any.

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(local_position_) : local_position_;
}

Quat Transform::rotation() const {
    Quat r = local_rotation_;
    // Ancestors multiply on the left because their rotation applies after those below them.
    for (const Transform* t = parent_; t; t = t->parent_) {
        r = t->local_rotation_ * r;
    }
    return r;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = local_scale_;
    for (const Transform* t = parent_; t; t = t->parent_) {
        s = t->local_scale_ * s;
    }
    return s;
}

void Transform::SetPosition(const Vec3& p) {
    local_position_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(const Quat& r) {
    // Unit length matters beyond tidiness: InverseTransformPoint uses the conjugate as the
    // inverse, which holds only for unit quaternions.
    local_rotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    Vec3 p = local;
    for (const Transform* t = this; t; t = t->parent_) {
        p = t->local_position_ + t->local_rotation_ * (t->local_scale_ * p);
    }
    return p;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    // The recursion reaches the root first, so levels are undone from the outermost inwards. Under
    // an unrotated root at x = 10 with scale 2, world x = 14 becomes (14 - 10) / 2 = 2.
    const Vec3 in_parent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec3 unrotated = glm::conjugate(local_rotation_) * (in_parent - local_position_);
    // A flattened axis maps every point onto its plane; the point on it is the
    // one at zero along that axis.
    const Vec3& s = local_scale_;
    return Vec3(s.x != 0.0f ? unrotated.x / s.x : 0.0f, s.y != 0.0f ? unrotated.y / s.y : 0.0f,
                s.z != 0.0f ? unrotated.z / s.z : 0.0f);
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 dir = target - position();
    if (glm::length(dir) > math::kEpsilon) {
        SetRotation(math::LookRotation(dir, up));
    }
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool keep_world) {
    if (parent == parent_) {
        return;
    }
    assert((!parent || !parent->IsChildOf(*this)) &&
           "SetParent: a transform cannot be its own ancestor");
    // Where NDEBUG removes the assert, this still refuses the cycle, which would make the parent
    // walks endless.
    if (parent && parent->IsChildOf(*this)) {
        return;
    }
    const Vec3 world_pos = keep_world ? position() : Vec3(0.0f);
    const Quat world_rot = keep_world ? rotation() : Quat(1.0f, 0.0f, 0.0f, 0.0f);
    const Vec3 world_scale = keep_world ? lossyScale() : Vec3(1.0f);
    Unlink();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    if (keep_world) {
        SetPosition(world_pos);
        SetRotation(world_rot);
        // World scale 3 under a parent of scale 2 is stored as 1.5. A zero parent scale cannot be
        // divided out, so the world value is stored as it is.
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1.0f);
        local_scale_ = Vec3(ps.x != 0.0f ? world_scale.x / ps.x : world_scale.x,
                            ps.y != 0.0f ? world_scale.y / ps.y : world_scale.y,
                            ps.z != 0.0f ? world_scale.z / ps.z : world_scale.z);
    }
    owner_.RefreshActiveInHierarchy();
}

void Transform::Unlink() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
}

Transform* Transform::Find(const std::string& child_name) const {
    // Looks at direct children only; the first match wins.
    for (Transform* c : children_) {
        if (c->gameObject().name() == child_name) {
            return c;
        }
    }
    return nullptr;
}

} // namespace engine
