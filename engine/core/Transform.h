#pragma once

#include "engine/math/MathUtil.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;

// An object's placement in its parent's space, and the hierarchy itself.
// World-space values are derived on demand from the chain of parents, so there
// is no cached state to go stale. localToWorld builds the full matrix (for the
// renderer); the other world-space queries compose the placements directly.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    const Vec3& localPosition() const { return local_position_; }
    const Quat& localRotation() const { return local_rotation_; }
    const Vec3& localScale() const { return local_scale_; }
    void SetLocalPosition(const Vec3& p) { local_position_ = p; }
    void SetLocalRotation(const Quat& r) { local_rotation_ = glm::normalize(r); }
    void SetLocalScale(const Vec3& s) { local_scale_ = s; }

    Vec3 position() const;
    Quat rotation() const;
    // Product of the scales up the chain; exact when no parent is both rotated and
    // non-uniformly scaled, as for everything this game builds.
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& r);

    Vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(math::Euler(degrees)); }
    Vec3 localEulerAngles() const { return math::EulerAngles(local_rotation_); }
    // Euler's result is already unit length; poses set this for every part of
    // every figure each frame.
    void SetLocalEulerAngles(const Vec3& degrees) { local_rotation_ = math::Euler(degrees); }

    Vec3 forward() const { return rotation() * math::kForward; }
    Vec3 right() const { return rotation() * math::kRight; }
    Vec3 up() const { return rotation() * math::kUp; }

    Mat4 localToWorld() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }

    void Translate(const Vec3& world_delta) { SetPosition(position() + world_delta); }
    void LookAt(const Vec3& target, const Vec3& up = math::kUp);

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    // Re-parents; by default the world placement stays as it was. A null parent
    // detaches to the root. Parenting under oneself or a descendant is refused.
    void SetParent(Transform* parent, bool keep_world = true);
    bool IsChildOf(const Transform& other) const;
    Transform* Find(const std::string& child_name) const;

private:
    friend class World;
    // Leaves the parent's children without touching anything else: for an
    // object on its way out, whose placement and active state no longer matter.
    void Unlink();

    // The placement first and together: poses and physics read little else.
    Vec3 local_position_{0.0f};
    Quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 local_scale_{1.0f};
    Transform* parent_ = nullptr;
    GameObject& owner_;
    std::vector<Transform*> children_;
};

} // namespace engine
