/*
 * Runs the physics step and answers ray queries over the volumes and bodies attached to it. A step
 * turns velocities into moves, gathers live volumes into parallel arrays, narrows them to pairs,
 * stops fast bodies at obstacles, pushes solids apart, and then moves the transforms. The pairs
 * left touching are compared with those of the step before, and the differences reach behaviours
 * as enter, exit and contact calls. The stages pass indices into the arrays of earlier ones, so
 * their order is fixed. The last step's pairs and the listener lists outlive the step.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

constexpr size_t kNoSlot = static_cast<size_t>(-1);
constexpr int kResolveIterations = 4;
constexpr int kMaxSweepSamples = 64;
// Solid volumes overlapping by less than this are left as they are: resting
// contact, not something to push apart.
constexpr float kSolidOverlap = 1e-6f;

// Bit n of the product depends only on bits 0 to n of the key, so the shift drops the 20 least
// mixed bits before the table masks the result.
uint64_t HashKey(uint64_t key) {
    return (key * 0x9E3779B97F4A7C15ull) >> 20;
}

// The smaller id goes in the upper half, so both orders of a pair give one key: ids 7 and 3 give 3
// above and 7 below either way. Sorting by key therefore sorts by the smaller id, then the larger.
uint64_t PairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

// The slab test, to skip volumes a ray cannot reach before the exact test.
bool RayHitsBox(const math::Ray& ray, const Aabb& box, float max_distance) {
    float t0 = 0.0f;
    float t1 = max_distance;
    for (int i = 0; i < 3; ++i) {
        const float o = ray.origin[i];
        const float d = ray.direction[i];
        // A ray parallel to this slab never crosses its faces, and dividing by d could give
        // infinity or NaN; it passes only if it starts between them.
        if (std::abs(d) < 1e-12f) {
            if (o < box.min[i] || o > box.max[i]) {
                return false;
            }
            continue;
        }
        float near = (box.min[i] - o) / d;
        float far = (box.max[i] - o) / d;
        if (near > far) {
            std::swap(near, far);
        }
        // Keeps the stretch of the ray that lies in all slabs so far. From 0 along +x, a box from
        // 2 to 4 gives t0 = 2 and t1 = 4. As t0 starts at 0, a box wholly behind the origin ends
        // with t0 > t1 and is rejected.
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

} // namespace

PhysicsWorld::PhysicsWorld() {
    // All bits set: each layer meets the others and itself until SetLayersMeet says otherwise.
    meets_.fill(~0u);
}
PhysicsWorld::~PhysicsWorld() = default;

// ---------------------------------------------------------------------------
// Layers

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    constexpr int n = GameObject::kLayerCount;
    assert(a >= 0 && a < n && b >= 0 && b < n && "PhysicsWorld: no such layer");
    // Where asserts are compiled out, a bad layer leaves the table untouched instead of shifting
    // or indexing out of range.
    if (a < 0 || a >= n || b < 0 || b >= n) {
        return;
    }
    const uint32_t bit_a = 1u << a;
    const uint32_t bit_b = 1u << b;
    // Both rows change together to keep the table symmetric. LayersMeet relies on that by reading
    // only row a, while the broad phase asks for both directions.
    if (meet) {
        meets_[static_cast<size_t>(a)] |= bit_b;
        meets_[static_cast<size_t>(b)] |= bit_a;
    } else {
        meets_[static_cast<size_t>(a)] &= ~bit_b;
        meets_[static_cast<size_t>(b)] &= ~bit_a;
    }
}

bool PhysicsWorld::LayersMeet(int a, int b) const {
    constexpr int n = GameObject::kLayerCount;
    if (a < 0 || a >= n || b < 0 || b >= n) {
        return false;
    }
    return (meets_[static_cast<size_t>(a)] >> b) & 1u;
}

// ---------------------------------------------------------------------------
// Membership

void PhysicsWorld::OnComponentAttached(Component& c) {
    if (dynamic_cast<Behaviour*>(&c)) {
        // Makes the cached listener lists stale at once; Deliver rebuilds a list when it next has
        // something to tell that volume.
        ++behaviour_generation_;
        return;
    }
    if (auto* collider = dynamic_cast<Collider*>(&c)) {
        // Pair keys are built from ids, not slots, because a slot passes to another volume when
        // one is removed, and records must still match from step to step.
        collider->id_ = next_id_++;
        collider->slot_ = static_cast<uint32_t>(colliders_.size());
        colliders_.push_back(collider);
        volumes_.push_back(Volume{&collider->gameObject(), nullptr, 0});
        listeners_.emplace_back();
        // Handles a body attached before its volume; the opposite order is handled by
        // TellOwnVolumes when the body arrives.
        const auto it = body_of_.find(&collider->gameObject());
        SetOwnBody(*collider, it != body_of_.end() ? it->second : nullptr);
        return;
    }
    if (auto* body = dynamic_cast<Rigidbody*>(&c)) {
        const GameObject* owner = &body->gameObject();
        assert(!body_of_.count(owner) && "Rigidbody: an object carries at most one body");
        if (body_of_.count(owner)) {
            // The first body keeps the object. This mark tells OnComponentDetached that the second
            // was never listed, so removing it must not erase the first one's entries.
            body->slot_ = kNoSlot;
            return;
        }
        body_of_[owner] = body;
        body->slot_ = bodies_.size();
        body->world_ = this;
        bodies_.push_back(body);
        body_kinematic_.push_back(body->is_kinematic_);
        // Must follow the slot assignment above, because SetOwnBody copies the body's slot into
        // each volume.
        TellOwnVolumes(*body, body);
    }
}

void PhysicsWorld::OnComponentDetached(Component& c) {
    if (auto* collider = dynamic_cast<Collider*>(&c)) {
        const uint32_t slot = collider->slot_;
        assert(slot < colliders_.size() && colliders_[slot] == collider);
        // The last volume fills the hole, which keeps colliders_, volumes_ and listeners_ dense
        // and under one shared index. Its slot_ is rewritten to match, or later lookups would read
        // another volume's data. The order of volumes changes, so nothing may depend on it.
        colliders_[slot] = colliders_.back();
        colliders_[slot]->slot_ = slot;
        colliders_.pop_back();
        volumes_[slot] = volumes_.back();
        volumes_.pop_back();
        listeners_[slot] = std::move(listeners_.back());
        listeners_.pop_back();
        // Its pairs go quietly at the start of the next step; until then nothing
        // reads them.
        removed_ids_.push_back(collider->id_);
        return;
    }
    if (auto* body = dynamic_cast<Rigidbody*>(&c)) {
        const size_t slot = body->slot_;
        if (slot == kNoSlot) {
            return;
        }
        body_of_.erase(&body->gameObject());
        body->world_ = nullptr;
        TellOwnVolumes(*body, nullptr);
        Rigidbody* moved = bodies_.back();
        bodies_[slot] = moved;
        moved->slot_ = slot;
        bodies_.pop_back();
        body_kinematic_[slot] = body_kinematic_.back();
        body_kinematic_.pop_back();
        // The moved body's volumes hold a copy of its old slot and need the new one. If the
        // removed body was itself last, moved is that body, and telling its volumes again would
        // undo the null they were just given.
        if (moved != body) {
            TellOwnVolumes(*moved, moved);
        }
    }
}

// Keeps the body and its slot beside the volume, so Gather can find the motion without a map
// lookup or a visit to the body. With no body the slot is a filler 0, so check own_body before
// using it.
void PhysicsWorld::SetOwnBody(Collider& collider, Rigidbody* body) {
    Volume& v = volumes_[collider.slot_];
    v.own_body = body;
    v.own_body_slot = body ? body->slot_ : 0;
}

// Reaches only volumes on the body's own object, with null for now when the body leaves. Volumes
// on child objects keep no such copy; BodyOf finds their body by walking up the parents.
void PhysicsWorld::TellOwnVolumes(Rigidbody& body, Rigidbody* now) {
    for (const auto& component : body.gameObject().components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.get())) {
            SetOwnBody(*collider, now);
        }
    }
}

void PhysicsWorld::OnSceneCleared() {
    // Forgetting the old pairs means no exits are sent for them, and their collider pointers are
    // not read again.
    previous_.clear();
    removed_ids_.clear();
}

Rigidbody* PhysicsWorld::BodyOf(const GameObject& object) const {
    if (body_of_.empty()) {
        return nullptr;
    }
    // Starts at the object itself and climbs, so the nearest body wins over one further up.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const auto it = body_of_.find(&t->gameObject());
        if (it != body_of_.end()) {
            return it->second;
        }
    }
    return nullptr;
}

Rigidbody* PhysicsWorld::BodyOf(Collider& collider) const {
    // A body on the volume's own object is the nearest there can be, whatever
    // the parents.
    const Volume& v = volumes_[collider.slot_];
    const GameObject& object = *v.object;
    if (v.own_body || !object.transform().parent()) {
        return v.own_body;
    }
    return BodyOf(object.transform().parent()->gameObject());
}

// ---------------------------------------------------------------------------
// The step

void PhysicsWorld::PhysicsStep(float dt) {
    stats_ = StepStats{};
    // Records hold plain collider pointers, so those of removed volumes must go before DiffPairs
    // looks at them. Sorting the ids lets both halves of each key be checked by binary search.
    if (!removed_ids_.empty()) {
        std::sort(removed_ids_.begin(), removed_ids_.end());
        auto gone = [&](uint32_t id) {
            return std::binary_search(removed_ids_.begin(), removed_ids_.end(), id);
        };
        std::erase_if(previous_, [&](const PairRecord& p) {
            return gone(static_cast<uint32_t>(p.key >> 32)) || gone(static_cast<uint32_t>(p.key));
        });
        removed_ids_.clear();
    }

    Integrate(dt);
    Gather();
    broad_phase_.FindPairs(boxes_, filters_, candidates_);
    stats_.volumes = proxies_.size();
    stats_.candidate_pairs = candidates_.size();
    Classify();
    SweepFastBodies();
    Resolve();

    // Bodies end where integration and resolution put them.
    for (const Motion& m : motions_) {
        // The sweep is the full move and the offset is what stopping and pushing changed: sweep 3
        // with offset -1 moves the body 2. The stages after this use shapes_ and offsets, not the
        // transforms, so they see the same final places.
        const Vec3 delta = m.sweep + m.offset;
        if (delta != Vec3(0.0f)) {
            m.body->transform().Translate(delta);
        }
    }

    CollectPairs();
    DiffPairs();
    Deliver();
}

void PhysicsWorld::Integrate(float dt) {
    motions_.clear();
    body_motion_.assign(bodies_.size(), -1);
    for (size_t k = 0; k < bodies_.size(); ++k) {
        // Kinematic bodies gather no pushes; the world keeps their flags at
        // hand, so a crowd of them is passed over without visiting each.
        if (body_kinematic_[k]) {
            continue;
        }
        Rigidbody* rb = bodies_[k];
        const GameObject& o = rb->gameObject();
        if (!o.activeInHierarchy() || o.destroyed()) {
            rb->acceleration_ = Vec3(0.0f);
            continue;
        }
        const Vec3 g = rb->use_gravity_ ? gravity_ : Vec3(0.0f);
        // Velocity is updated first and the move uses the new value: from rest with gravity -10
        // and dt 0.1, velocity becomes -1 and the move -0.1. Acceleration is then cleared, so a
        // push counts for one step.
        rb->velocity_ += (g + rb->acceleration_) * dt;
        rb->acceleration_ = Vec3(0.0f);
        body_motion_[k] = static_cast<int>(motions_.size());
        motions_.push_back(Motion{rb, rb->velocity_ * dt});
    }
}

void PhysicsWorld::Gather() {
    // These four lists share one index, which the candidate pairs refer to. A volume is either
    // added to all of them or skipped before the first push_back.
    proxies_.clear();
    shapes_.clear();
    boxes_.clear();
    filters_.clear();
    // The volumes' objects lie wherever their objects were made, and the frame
    // has walked tens of thousands of others since: ask for them a few volumes
    // ahead, so that the walk does not wait on each in turn.
    constexpr size_t kAhead = 8;
    const size_t count = colliders_.size();
    for (size_t k = 0; k < count; ++k) {
        if (k + kAhead < count) {
            // Both ends of the volume and of the part of its object that the
            // step reads, each of which may straddle two cache lines.
            const auto* c = reinterpret_cast<const char*>(colliders_[k + kAhead]);
            __builtin_prefetch(c);
            __builtin_prefetch(c + 55);
            const auto* o = reinterpret_cast<const char*>(volumes_[k + kAhead].object);
            __builtin_prefetch(o);
            __builtin_prefetch(o + 63);
        }
        Collider* c = colliders_[k];
        const Volume& v = volumes_[k];
        GameObject& object = *v.object;
        if (!c->enabled_ || !object.activeInHierarchy() || object.destroyed()) {
            continue;
        }
        Rigidbody* body = BodyOf(*c);
        int motion = -1;
        if (body) {
            const size_t slot = body == v.own_body ? v.own_body_slot : body->slot_;
            assert(slot < bodies_.size() && bodies_[slot] == body);
            motion = body_motion_[slot];
        }
        WorldShape shape = c->ComputeWorldShape();
        Aabb box = shape.Bounds();
        // A volume placed at a broken (infinite or NaN) position can touch
        // nothing; leaving it out keeps it from spoiling the others' tests.
        if (!std::isfinite(box.min.x + box.min.y + box.min.z + box.max.x + box.max.y + box.max.z)) {
            continue;
        }
        if (motion >= 0) {
            Motion& m = motions_[static_cast<size_t>(motion)];
            // From here on the stored shape stands at the end of the full move, and later stages
            // step back from there. The box was taken before this line, so it still marks the
            // start: 0 to 1 with a sweep of 5 becomes 0 to 6.
            shape.Translate(m.sweep);
            // The box covers the whole move, so a fast body meets what lies between.
            box = box.Union(box.Translated(m.sweep));
            // The thinnest volume of a body sets how finely its move is sampled, triggers
            // included.
            m.thickness = std::min(m.thickness, shape.Thickness());
        }
        proxies_.push_back(Proxy{c, &object, body, motion, c->id_, c->is_trigger_});
        shapes_.push_back(shape);
        // Half a skin on each box adds up to a whole one between two, so pairs that CollectPairs
        // still counts as contact within kContactSkin are found here.
        boxes_.push_back(box.Expanded(kContactSkin * 0.5f));
        const auto layer = static_cast<size_t>(object.layer());
        filters_.push_back(BroadPhase::Filter{1u << layer, meets_[layer]});
    }
}

void PhysicsWorld::Classify() {
    trigger_pairs_.clear();
    dynamic_pairs_.clear();
    for (const auto& [i, j] : candidates_) {
        const Proxy& a = proxies_[i];
        const Proxy& b = proxies_[j];
        // The null check matters: two volumes without a body both hold null and would otherwise
        // pass for parts of one body.
        if (a.object == b.object || (a.body && a.body == b.body)) {
            continue; // an object never touches itself
        }
        // Triggers are picked out first, so a pair with one is never pushed apart. Two solid
        // volumes that physics does not move match neither branch and are dropped, without a
        // contact report.
        if (a.trigger || b.trigger) {
            trigger_pairs_.emplace_back(i, j);
        } else if (a.dynamic() || b.dynamic()) {
            dynamic_pairs_.emplace_back(i, j);
        }
    }
    // Resolution order decides where pushed bodies end up; make it independent
    // of how the broad phase happened to find the pairs.
    auto by_id = [&](const BroadPhase::Pair& p, const BroadPhase::Pair& q) {
        return PairKey(proxies_[p.first].id, proxies_[p.second].id) <
               PairKey(proxies_[q.first].id, proxies_[q.second].id);
    };
    std::sort(dynamic_pairs_.begin(), dynamic_pairs_.end(), by_id);
    // Sized after the sort because pushed_[p] refers to the pair's final position in
    // dynamic_pairs_.
    pushed_.assign(dynamic_pairs_.size(), 0);
}

WorldShape PhysicsWorld::PlacedShape(size_t proxy) const {
    const Proxy& p = proxies_[proxy];
    // The stored shape already includes the sweep, so only the offset is added. Offsets change
    // while Resolve runs; a placed copy is good for one test and must not be kept.
    WorldShape s = shapes_[proxy];
    if (p.dynamic()) {
        s.Translate(motions_[static_cast<size_t>(p.motion)].offset);
    }
    return s;
}

ShapeContact PhysicsWorld::TestPair(size_t i, size_t j) const {
    if (!proxies_[i].dynamic() && !proxies_[j].dynamic()) {
        return Narrowphase::Test(shapes_[i], shapes_[j]);
    }
    return Narrowphase::Test(PlacedShape(i), PlacedShape(j));
}

float PhysicsWorld::InverseMass(const Proxy& p) const {
    // Zero stands for a mass that cannot be moved: in PushApart such a volume takes no share of
    // the push, and the other takes it all.
    return p.dynamic() ? 1.0f / p.body->mass_ : 0.0f;
}

void PhysicsWorld::SweepFastBodies() {
    // A body that moves further in one step than a quarter of its own thickness
    // could jump over a thin wall: walk it along its move and stop it at the
    // first place where it meets something it was not already touching.
    for (size_t k = 0; k < motions_.size(); ++k) {
        Motion& motion = motions_[k];
        // Without a finite thickness there is no sampling step to derive, so the body is not
        // swept.
        if (!std::isfinite(motion.thickness)) {
            continue;
        }
        const float travel = glm::length(motion.sweep);
        const float step = std::max(0.25f * motion.thickness, 1e-4f);
        if (travel <= step) {
            continue;
        }
        // Thickness 1 and travel 3 give a step of 0.25 and 12 samples. The cap is reached at 16
        // thicknesses of travel; beyond that, the samples lie further apart than a quarter
        // thickness.
        motion.samples = std::min(kMaxSweepSamples, static_cast<int>(std::ceil(travel / step)));

        // Its pairs with volumes that do not move by physics: (own, other).
        std::vector<std::pair<size_t, size_t>> mine;
        for (const auto& [i, j] : dynamic_pairs_) {
            const Proxy& a = proxies_[i];
            const Proxy& b = proxies_[j];
            if (a.motion == static_cast<int>(k) && !b.dynamic()) {
                mine.emplace_back(i, j);
            } else if (b.motion == static_cast<int>(k) && !a.dynamic()) {
                mine.emplace_back(j, i);
            }
        }
        const Vec3 sweep = motion.sweep;
        auto touching_at = [&](size_t own, size_t other, float s) {
            WorldShape moved = shapes_[own];
            // s is the fraction of the move done. Since the stored shape stands at the end, s = 0
            // goes back the whole sweep and s = 1 stays put.
            moved.Translate(-sweep * (1.0f - s));
            return Narrowphase::Test(moved, shapes_[other]).depth > kSolidOverlap;
        };
        // Volumes overlapped at the start are left to Resolve; kept here, they could stop the body
        // at the first sample.
        std::erase_if(mine, [&](const auto& p) { return touching_at(p.first, p.second, 0.0f); });
        // Stops short of m = samples, since that is the end position, which Resolve tests anyway.
        for (int m = 1; m < motion.samples && !mine.empty(); ++m) {
            const float s = static_cast<float>(m) / static_cast<float>(motion.samples);
            const bool hit = std::any_of(mine.begin(), mine.end(), [&](const auto& p) {
                return touching_at(p.first, p.second, s);
            });
            if (hit) {
                // With sweep 3 and 12 samples, a hit at m = 8 gives s = 2/3 and offset -1, a net
                // move of 2. That place already overlaps the obstacle, so Resolve still pushes the
                // body out and adjusts its velocity. The kept fraction tells TriggerOverlaps how
                // far the body got.
                motion.offset = -sweep * (1.0f - s);
                motion.kept = s;
                break;
            }
        }
    }
}

void PhysicsWorld::PushApart(size_t i, size_t j, const ShapeContact& c) {
    const Proxy& a = proxies_[i];
    const Proxy& b = proxies_[j];
    const float wa = InverseMass(a);
    const float wb = InverseMass(b);
    const float total = wa + wb;
    // Neither side can move, and the shares below would divide by zero.
    if (total <= 0.0f) {
        return;
    }
    const Vec3& n = c.normal;
    // Shares follow inverse mass: masses 1 and 3 weigh 1 and 1/3, so a takes 3/4 of the depth and
    // b 1/4. The normal points from a to b, hence the opposite signs.
    if (wa > 0.0f) {
        motions_[static_cast<size_t>(a.motion)].offset -= n * (c.depth * wa / total);
    }
    if (wb > 0.0f) {
        motions_[static_cast<size_t>(b.motion)].offset += n * (c.depth * wb / total);
    }

    // Perfectly inelastic along the normal, with sliding friction across it.
    Vec3 va = wa > 0.0f ? a.body->velocity_ : Vec3(0.0f);
    Vec3 vb = wb > 0.0f ? b.body->velocity_ : Vec3(0.0f);
    // Positive when a and b are closing along the normal.
    const float vn = glm::dot(va - vb, n);
    if (vn <= 0.0f) {
        return; // already parting
    }
    // The two changes add up to exactly vn, so no speed along the normal is left and nothing
    // bounces.
    va -= n * (vn * wa / total);
    vb += n * (vn * wb / total);
    const Vec3 rel = va - vb;
    const Vec3 tangent = rel - n * glm::dot(rel, n);
    const float slide = glm::length(tangent);
    if (slide > 1e-9f) {
        const float mu = 0.5f * (a.collider->friction + b.collider->friction);
        // Friction takes off at most mu times the closing speed and never more than the slide
        // itself, so it can stop sliding but not reverse it. Slide 2, mu 0.5 and vn 1 drop 0.5 and
        // leave 1.5.
        const Vec3 drop = tangent * (std::min(slide, std::max(0.0f, mu) * vn) / slide);
        va -= drop * (wa / total);
        vb += drop * (wb / total);
    }
    if (wa > 0.0f) {
        a.body->velocity_ = va;
    }
    if (wb > 0.0f) {
        b.body->velocity_ = vb;
    }
}

void PhysicsWorld::Resolve() {
    for (int iteration = 0; iteration < kResolveIterations; ++iteration) {
        bool moved = false;
        for (size_t p = 0; p < dynamic_pairs_.size(); ++p) {
            const auto [i, j] = dynamic_pairs_[p];
            // Tested afresh on each pass, since pushes made earlier in the same pass have already
            // shifted the offsets. Freeing one pair can press another together, which is why there
            // are several passes; one without a push ends the loop early.
            const ShapeContact c = TestPair(i, j);
            if (c.depth > kSolidOverlap) {
                PushApart(i, j, c);
                // Remembered because the push may leave the pair clear of each other by the end,
                // and CollectPairs must still report that they met.
                pushed_[p] = 1;
                moved = true;
            }
        }
        if (!moved) {
            break;
        }
    }
}

PhysicsWorld::PairRecord PhysicsWorld::MakeRecord(size_t i, size_t j, PairKind kind) const {
    const Proxy& a = proxies_[i];
    const Proxy& b = proxies_[j];
    // The collider with the smaller id comes first, matching the key, so the record is the same
    // whichever way round the broad phase gave the pair.
    if (a.id < b.id) {
        return PairRecord{PairKey(a.id, b.id), a.collider, b.collider, kind};
    }
    return PairRecord{PairKey(a.id, b.id), b.collider, a.collider, kind};
}

bool PhysicsWorld::TriggerOverlaps(size_t i, size_t j) const {
    if (Narrowphase::Touches(PlacedShape(i), PlacedShape(j))) {
        return true;
    }
    // A fast body counts every trigger it passed through on its way.
    for (const size_t own : {i, j}) {
        const Proxy& p = proxies_[own];
        if (!p.dynamic()) {
            continue;
        }
        const Motion& motion = motions_[static_cast<size_t>(p.motion)];
        // One sample or fewer means the body was not swept, and the test of its final place was
        // enough.
        if (motion.samples <= 1) {
            continue;
        }
        const WorldShape other = PlacedShape(own == i ? j : i);
        for (int m = 1; m < motion.samples; ++m) {
            const float s = static_cast<float>(m) / static_cast<float>(motion.samples);
            // The body was stopped at this fraction, so it never reached the triggers beyond it.
            if (s > motion.kept) {
                break;
            }
            WorldShape moved = shapes_[own];
            moved.Translate(-motion.sweep * (1.0f - s));
            if (Narrowphase::Touches(moved, other)) {
                return true;
            }
        }
    }
    return false;
}

void PhysicsWorld::CollectPairs() {
    current_.clear();
    for (const auto& [i, j] : trigger_pairs_) {
        // When neither side moves by physics there are no offsets to add and no path to check, so
        // the stored shapes are tested without copying.
        const bool still = !proxies_[i].dynamic() && !proxies_[j].dynamic();
        if (still ? Narrowphase::Touches(shapes_[i], shapes_[j]) : TriggerOverlaps(i, j)) {
            current_.push_back(MakeRecord(i, j, PairKind::Trigger));
        }
    }
    for (size_t p = 0; p < dynamic_pairs_.size(); ++p) {
        const auto [i, j] = dynamic_pairs_[p];
        // The skin keeps a resting pair in the list despite tiny gaps; otherwise it would drop out
        // and be announced as a new contact when it closed again.
        if (pushed_[p] || TestPair(i, j).depth >= -kContactSkin) {
            current_.push_back(MakeRecord(i, j, PairKind::Contact));
        }
    }
}

void PhysicsWorld::IndexPrevious() {
    size_t capacity = 16;
    // The capacity stays a power of two, so a mask can stand in for a remainder, and at least
    // twice the count, so at most half the places fill and a probe always meets an empty one. For
    // 20 pairs it goes 16, 32, 64.
    while (capacity < 2 * previous_.size()) {
        capacity *= 2;
    }
    index_keys_.assign(capacity, 0); // no pair has key 0: ids start at 1
    index_slots_.resize(capacity);
    const size_t mask = capacity - 1;
    for (size_t k = 0; k < previous_.size(); ++k) {
        size_t h = HashKey(previous_[k].key) & mask;
        // A taken place sends the key on to the next free one, wrapping at the end; FindPrevious
        // follows the same path.
        while (index_keys_[h] != 0) {
            h = (h + 1) & mask;
        }
        index_keys_[h] = previous_[k].key;
        index_slots_[h] = static_cast<uint32_t>(k);
    }
}

// Needs IndexPrevious to have run on the current previous_: the result is a position in that list,
// or kNoSlot once an empty place ends the probe.
size_t PhysicsWorld::FindPrevious(uint64_t key) const {
    const size_t mask = index_keys_.size() - 1;
    for (size_t h = HashKey(key) & mask; index_keys_[h] != 0; h = (h + 1) & mask) {
        if (index_keys_[h] == key) {
            return index_slots_[h];
        }
    }
    return kNoSlot;
}

void PhysicsWorld::DiffPairs() {
    // Both lists are in whatever order the broad phase found them; what is told
    // is sorted afterwards, so the story never depends on that order.
    events_.clear();
    IndexPrevious();
    seen_.assign(previous_.size(), 0);
    for (const PairRecord& r : current_) {
        const size_t k = FindPrevious(r.key);
        // A pair that goes on with the same kind is only marked seen and tells nobody. If its kind
        // changed it counts as new here, and an old trigger record stays unseen and yields an exit
        // below.
        if (k != kNoSlot && previous_[k].kind == r.kind) {
            seen_[k] = 1;
        } else if (r.kind == PairKind::Trigger) {
            events_.push_back(Event{EventKind::Enter, r});
            ++stats_.trigger_enters;
        } else {
            events_.push_back(Event{EventKind::Contact, r});
            ++stats_.contacts;
        }
    }
    for (size_t k = 0; k < previous_.size(); ++k) {
        const PairRecord& r = previous_[k];
        // Contacts end silently; only triggers report an exit, and only while both objects are
        // still there to hear it.
        if (!seen_[k] && r.kind == PairKind::Trigger && !r.ca->gameObject().destroyed() &&
            !r.cb->gameObject().destroyed()) {
            events_.push_back(Event{EventKind::Exit, r});
            ++stats_.trigger_exits;
        }
    }
    // Sorted by key, then kind, so hooks run in the same order however the pairs were found.
    std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
        return x.pair.key != y.pair.key ? x.pair.key < y.pair.key : x.kind < y.kind;
    });
    // Comes last, since the index and seen_ refer to the old list. The swapped-out storage is
    // reused by the next CollectPairs.
    previous_.swap(current_);
}

void PhysicsWorld::Deliver() {
    if (events_.empty()) {
        return;
    }
    // Hooks may create volumes or bodies, never step; still, walk this step's
    // events from a list of their own.
    delivering_.swap(events_);
    events_.clear();
    const std::vector<Event>& events = delivering_;
    auto call = [](Behaviour& b, GameObject& other, EventKind kind) {
        switch (kind) {
        case EventKind::Enter:
            b.OnTriggerEnter(other);
            break;
        case EventKind::Exit:
            b.OnTriggerExit(other);
            break;
        case EventKind::Contact:
            b.OnContact(other);
            break;
        }
    };
    // To the behaviours of a volume's own object, found once and kept.
    auto tell_volume = [&](Collider& c, GameObject& other, EventKind kind) {
        GameObject& target = c.gameObject();
        // Checked for each event, because an earlier hook may have switched the object off.
        if (!target.activeInHierarchy()) {
            return;
        }
        const uint32_t slot = c.slot_;
        // An unchanged generation means no behaviour was attached since the list was built, so the
        // walk with its casts is skipped.
        if (listeners_[slot].generation != behaviour_generation_) {
            std::vector<Behaviour*>& list = listeners_[slot].behaviours;
            list.clear();
            for (const auto& component : target.components()) {
                if (auto* b = dynamic_cast<Behaviour*>(component.get())) {
                    list.push_back(b);
                }
            }
            listeners_[slot].generation = behaviour_generation_;
        }
        // A hook may add behaviours; those hear from the next call on.
        const size_t n = listeners_[slot].behaviours.size();
        for (size_t i = 0; i < n; ++i) {
            // Looked up by index on each turn: a hook that creates a volume can make listeners_
            // grow and move, which would leave a held reference dangling.
            Behaviour* b = listeners_[slot].behaviours[i];
            if (b->enabled()) {
                call(*b, other, kind);
            }
        }
    };
    auto tell_body = [&](Collider& c, GameObject& other, EventKind kind) {
        Rigidbody* body = BodyOf(c);
        // A body on the volume's own object is left out, since tell_volume has already reached the
        // behaviours there and they would hear the event twice.
        if (body && &body->gameObject() != &c.gameObject()) {
            World::ForEachLiveBehaviour(body->gameObject(),
                                        [&](Behaviour& b) { call(b, other, kind); });
        }
    };
    for (const Event& e : events) {
        GameObject& a = e.pair.ca->gameObject();
        GameObject& b = e.pair.cb->gameObject();
        tell_volume(*e.pair.ca, b, e.kind);
        tell_body(*e.pair.ca, b, e.kind);
        tell_volume(*e.pair.cb, a, e.kind);
        tell_body(*e.pair.cb, a, e.kind);
    }
}

// ---------------------------------------------------------------------------
// Queries

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const math::Ray& ray, float max_distance,
                                                 bool hit_triggers) const {
    std::vector<RaycastHit> hits;
    const Vec3 dir = math::SafeNormalize(ray.direction);
    // Written as a negation so that a NaN distance is refused along with negative ones.
    if (dir == Vec3(0.0f) || !(max_distance >= 0.0f)) {
        return hits;
    }
    const math::Ray unit{ray.origin, dir};
    // An endless ray gets a very large finite reach, so the tests below work with ordinary
    // numbers.
    const float reach = std::isfinite(max_distance) ? max_distance : 1e30f;
    for (Collider* c : colliders_) {
        // Shapes are computed from the transforms now, not taken from the last step, so objects
        // moved or switched off since then count as they stand.
        if (!c->IsLive() || (!hit_triggers && c->isTrigger())) {
            continue;
        }
        const WorldShape shape = c->ComputeWorldShape();
        if (!RayHitsBox(unit, shape.Bounds(), reach)) {
            continue;
        }
        RaycastHit hit;
        if (shape.Raycast(unit, reach, hit.distance, hit.normal)) {
            hit.collider = c;
            hit.point = unit.GetPoint(hit.distance);
            hits.push_back(hit);
        }
    }
    // Equal distances fall back to the id, so the order does not depend on the list, which
    // removals reshuffle.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
        return x.distance != y.distance ? x.distance < y.distance
                                        : x.collider->id() < y.collider->id();
    });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const math::Ray& ray, float max_distance,
                                                bool hit_triggers) const {
    std::vector<RaycastHit> hits = RaycastAll(ray, max_distance, hit_triggers);
    if (hits.empty()) {
        return std::nullopt;
    }
    // The list is sorted nearest first, so a tie goes to the volume created earlier.
    return hits.front();
}

} // namespace engine
