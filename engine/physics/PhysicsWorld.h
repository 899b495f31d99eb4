#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/Narrowphase.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

// The world's physics: every collision volume and body, stepped on the fixed
// step. Each step moves the dynamic bodies, stops them at solid volumes, and
// then tells both objects' behaviours what began or ended:
//   - a trigger enter when two volumes, one of them a trigger, start to overlap,
//     and a trigger exit when they stop, or when one is disabled or its object
//     deactivated (a destroyed object leaves its pairs without exit calls);
//   - a contact when two solid volumes, at least one of them on a dynamic body,
//     start to touch; resting on the ground is one contact, not one per step.
//     Kinematic and static volumes pass through each other without a word.
// A pair reports again only after it has ended. Trigger pairs need no body.
// The calls go to the volume's own object and, when the volume rides on a
// parent's body, to that body's object too; `other` is the other volume's object.
// Each object has a collision layer, and a table says which layers meet: two
// volumes whose layers do not meet are never a pair, so they pass through each
// other without a word. All layers meet until told otherwise; ray casts see
// every layer.
class PhysicsWorld : public WorldSystem {
public:
    // Solid volumes closer than this still count as touching, so a body resting
    // on the ground keeps its one contact.
    static constexpr float kContactSkin = 0.01f;

    // What the last step did, for diagnostics and benchmarks.
    struct StepStats {
        size_t volumes = 0;
        size_t candidate_pairs = 0;
        size_t trigger_enters = 0;
        size_t trigger_exits = 0;
        size_t contacts = 0;
    };

    PhysicsWorld();
    ~PhysicsWorld() override;

    void OnComponentAttached(Component& c) override;
    void OnComponentDetached(Component& c) override;
    void PhysicsStep(float dt) override;
    void OnSceneCleared() override;

    const Vec3& gravity() const { return gravity_; }
    void SetGravity(const Vec3& g) { gravity_ = g; }
    void SetBroadPhaseMethod(BroadPhase::Method m) { broad_phase_.SetMethod(m); }

    // Whether volumes on layers a and b meet, both ways; it counts from the next
    // step, and pairs that it parts end as if one volume were disabled.
    void SetLayersMeet(int a, int b, bool meet);
    bool LayersMeet(int a, int b) const;

    // Ray casts against every live volume. A volume that holds the ray's origin
    // is not hit, so a camera inside a large trigger still sees past it.
    std::optional<RaycastHit> Raycast(const math::Ray& ray,
                                      float max_distance = std::numeric_limits<float>::infinity(),
                                      bool hit_triggers = true) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const math::Ray& ray,
                                       float max_distance = std::numeric_limits<float>::infinity(),
                                       bool hit_triggers = true) const;

    const StepStats& lastStep() const { return stats_; }
    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }

private:
    enum class PairKind : uint8_t { Trigger, Contact };

    // A dynamic body's move in this step.
    struct Motion {
        Rigidbody* body;
        Vec3 sweep{0.0f};  // what integration moved it by
        Vec3 offset{0.0f}; // the correction since, by sweeps and pushes
        float thickness = std::numeric_limits<float>::infinity(); // its thinnest volume
        int samples = 1;   // more than one: fast, so walked along its sweep
        float kept = 1.0f; // the share of its sweep a fast body kept
    };
    // A live volume taking part in this step; its shape is in shapes_.
    struct Proxy {
        Collider* collider;
        GameObject* object;
        Rigidbody* body; // the body that moves it, or null
        int motion;      // index into motions_ when that body is dynamic, else -1
        uint32_t id;
        bool trigger;
        bool dynamic() const { return motion >= 0; }
    };
    // A pair that touches at the end of a step: the two volume ids, the lower
    // one in the high half.
    struct PairRecord {
        uint64_t key;
        Collider* ca; // the one with the lower id
        Collider* cb;
        PairKind kind;
    };
    // In the order they are told for one pair: a pair that turns from trigger
    // to solid ends before it begins again.
    enum class EventKind : uint8_t { Exit, Enter, Contact };
    struct Event {
        EventKind kind;
        PairRecord pair;
    };

    friend class Rigidbody;
    Rigidbody* BodyOf(const GameObject& object) const;
    Rigidbody* BodyOf(Collider& collider) const;
    void SetOwnBody(Collider& collider, Rigidbody* body);
    // Keeps the volumes on a body's object told of it: `now` is the body, or
    // null when it goes.
    void TellOwnVolumes(Rigidbody& body, Rigidbody* now);
    void Integrate(float dt);
    void Gather();
    void Classify();
    void SweepFastBodies();
    void Resolve();
    void CollectPairs();
    void DiffPairs();
    void Deliver();
    WorldShape PlacedShape(size_t proxy) const;
    ShapeContact TestPair(size_t i, size_t j) const;
    float InverseMass(const Proxy& p) const;
    void PushApart(size_t i, size_t j, const ShapeContact& c);
    PairRecord MakeRecord(size_t i, size_t j, PairKind kind) const;
    bool TriggerOverlaps(size_t i, size_t j) const;
    void IndexPrevious();
    size_t FindPrevious(uint64_t key) const;

    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, GameObject::kLayerCount> meets_; // per layer, the layers it meets
    BroadPhase broad_phase_;
    uint32_t next_id_ = 1;
    std::vector<Collider*> colliders_;
    // What the step reads of each volume besides the volume itself, by the same
    // index: kept here, in order, rather than behind the volume's pointer.
    struct Volume {
        GameObject* object;
        Rigidbody* own_body;  // the body on its own object, or null
        size_t own_body_slot; // that body's index into bodies_
    };
    std::vector<Volume> volumes_;
    // The behaviours on each volume's object, found when it is first told of
    // something; valid while no behaviour joined the world since.
    struct Listeners {
        std::vector<Behaviour*> behaviours;
        uint64_t generation = 0;
    };
    std::vector<Listeners> listeners_;
    std::vector<Rigidbody*> bodies_;
    std::vector<uint8_t> body_kinematic_; // each body's flag, by the same index
    std::unordered_map<const GameObject*, Rigidbody*> body_of_;
    uint64_t behaviour_generation_ = 1; // changes whenever a behaviour joins
    std::vector<uint32_t> removed_ids_; // volumes gone since the last step

    // Per-step scratch, kept to avoid allocating every step.
    std::vector<Motion> motions_;
    std::vector<int> body_motion_; // per body: index into motions_, or -1
    std::vector<Proxy> proxies_;
    std::vector<WorldShape> shapes_;
    std::vector<Aabb> boxes_;
    std::vector<BroadPhase::Filter> filters_;
    std::vector<BroadPhase::Pair> candidates_;
    std::vector<BroadPhase::Pair> trigger_pairs_;
    std::vector<BroadPhase::Pair> dynamic_pairs_; // solid, at least one dynamic body
    std::vector<uint8_t> pushed_;                 // per dynamic pair: pushed apart this step
    std::vector<PairRecord> current_;
    std::vector<PairRecord> previous_; // the pairs touching after the last step
    std::vector<uint64_t> index_keys_; // open-addressed index of previous_ by key
    std::vector<uint32_t> index_slots_;
    std::vector<uint8_t> seen_;
    std::vector<Event> events_;
    std::vector<Event> delivering_;
    StepStats stats_;
};

} // namespace engine
