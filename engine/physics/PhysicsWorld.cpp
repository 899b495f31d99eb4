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

bool PairLess(uint32_t a1, uint32_t b1, uint32_t a2, uint32_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

// The slab test, to skip volumes a ray cannot reach before the exact test.
bool RayHitsBox(const math::Ray& ray, const Aabb& box, float max_distance) {
    float t0 = 0.0f;
    float t1 = max_distance;
    for (int i = 0; i < 3; ++i) {
        const float o = ray.origin[i];
        const float d = ray.direction[i];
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
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

} // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

// ---------------------------------------------------------------------------
// Membership

void PhysicsWorld::OnComponentAttached(Component& c) {
    if (auto* collider = dynamic_cast<Collider*>(&c)) {
        collider->id_ = next_id_++;
        collider->slot_ = colliders_.size();
        colliders_.push_back(collider);
        return;
    }
    if (auto* body = dynamic_cast<Rigidbody*>(&c)) {
        const GameObject* owner = &body->gameObject();
        assert(!body_of_.count(owner) && "Rigidbody: an object carries at most one body");
        if (body_of_.count(owner)) {
            body->slot_ = kNoSlot;
            return;
        }
        body_of_[owner] = body;
        body->slot_ = bodies_.size();
        bodies_.push_back(body);
    }
}

void PhysicsWorld::OnComponentDetached(Component& c) {
    if (auto* collider = dynamic_cast<Collider*>(&c)) {
        const size_t slot = collider->slot_;
        assert(slot < colliders_.size() && colliders_[slot] == collider);
        colliders_[slot] = colliders_.back();
        colliders_[slot]->slot_ = slot;
        colliders_.pop_back();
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
        bodies_[slot] = bodies_.back();
        bodies_[slot]->slot_ = slot;
        bodies_.pop_back();
    }
}

void PhysicsWorld::OnSceneCleared() {
    previous_.clear();
    removed_ids_.clear();
}

Rigidbody* PhysicsWorld::BodyOf(const GameObject& object) const {
    if (body_of_.empty()) {
        return nullptr;
    }
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const auto it = body_of_.find(&t->gameObject());
        if (it != body_of_.end()) {
            return it->second;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// The step

void PhysicsWorld::PhysicsStep(float dt) {
    stats_ = StepStats{};
    if (!removed_ids_.empty()) {
        std::sort(removed_ids_.begin(), removed_ids_.end());
        auto gone = [&](uint32_t id) {
            return std::binary_search(removed_ids_.begin(), removed_ids_.end(), id);
        };
        std::erase_if(previous_, [&](const PairRecord& p) { return gone(p.a) || gone(p.b); });
        removed_ids_.clear();
    }

    Integrate(dt);
    Gather();
    broad_phase_.FindPairs(boxes_, candidates_);
    stats_.volumes = proxies_.size();
    stats_.candidate_pairs = candidates_.size();
    Classify();
    SweepFastBodies();
    Resolve();

    // Bodies end where integration and resolution put them.
    for (size_t k = 0; k < bodies_.size(); ++k) {
        if (body_dynamic_[k]) {
            const Vec3 delta = body_sweep_[k] + body_offset_[k];
            if (delta != Vec3(0.0f)) {
                bodies_[k]->transform().Translate(delta);
            }
        }
    }

    CollectPairs();
    DiffPairs();
    Deliver();
}

void PhysicsWorld::Integrate(float dt) {
    const size_t n = bodies_.size();
    body_dynamic_.assign(n, 0);
    body_sweep_.assign(n, Vec3(0.0f));
    body_offset_.assign(n, Vec3(0.0f));
    body_thickness_.assign(n, std::numeric_limits<float>::infinity());
    body_samples_.assign(n, 1);
    body_kept_.assign(n, 1.0f);
    for (size_t k = 0; k < n; ++k) {
        Rigidbody& rb = *bodies_[k];
        const GameObject& o = rb.gameObject();
        if (rb.is_kinematic_ || !o.activeInHierarchy() || o.destroyed()) {
            rb.acceleration_ = Vec3(0.0f);
            continue;
        }
        body_dynamic_[k] = 1;
        const Vec3 g = rb.use_gravity_ ? gravity_ : Vec3(0.0f);
        rb.velocity_ += (g + rb.acceleration_) * dt;
        rb.acceleration_ = Vec3(0.0f);
        body_sweep_[k] = rb.velocity_ * dt;
    }
}

void PhysicsWorld::Gather() {
    proxies_.clear();
    boxes_.clear();
    for (Collider* c : colliders_) {
        if (!c->IsLive()) {
            continue;
        }
        GameObject& object = c->gameObject();
        Rigidbody* body = BodyOf(object);
        const int slot = body ? static_cast<int>(body->slot_) : -1;
        const bool dynamic = slot >= 0 && body_dynamic_[static_cast<size_t>(slot)];
        WorldShape shape = c->ComputeWorldShape();
        Aabb box = shape.Bounds();
        if (dynamic) {
            const auto s = static_cast<size_t>(slot);
            const Vec3& sweep = body_sweep_[s];
            shape.Translate(sweep);
            // The box covers the whole move, so a fast body meets what lies between.
            box = box.Union(box.Translated(sweep));
            body_thickness_[s] = std::min(body_thickness_[s], shape.Thickness());
        }
        proxies_.push_back(Proxy{c, &object, body, slot, dynamic, c->isTrigger(), shape});
        boxes_.push_back(box.Expanded(kContactSkin * 0.5f));
    }
}

void PhysicsWorld::Classify() {
    trigger_pairs_.clear();
    dynamic_pairs_.clear();
    for (const auto& [i, j] : candidates_) {
        const Proxy& a = proxies_[i];
        const Proxy& b = proxies_[j];
        if (a.object == b.object || (a.body && a.body == b.body)) {
            continue; // an object never touches itself
        }
        if (a.trigger || b.trigger) {
            trigger_pairs_.emplace_back(i, j);
        } else if (a.dynamic || b.dynamic) {
            dynamic_pairs_.emplace_back(i, j);
        }
    }
    // Resolution order decides where pushed bodies end up; make it independent
    // of how the broad phase happened to find the pairs.
    auto by_id = [&](const BroadPhase::Pair& p, const BroadPhase::Pair& q) {
        const uint32_t p1 = proxies_[p.first].collider->id_;
        const uint32_t p2 = proxies_[p.second].collider->id_;
        const uint32_t q1 = proxies_[q.first].collider->id_;
        const uint32_t q2 = proxies_[q.second].collider->id_;
        return PairLess(std::min(p1, p2), std::max(p1, p2), std::min(q1, q2), std::max(q1, q2));
    };
    std::sort(dynamic_pairs_.begin(), dynamic_pairs_.end(), by_id);
    pushed_.assign(dynamic_pairs_.size(), 0);
}

WorldShape PhysicsWorld::PlacedShape(size_t proxy) const {
    const Proxy& p = proxies_[proxy];
    WorldShape s = p.shape;
    if (p.dynamic) {
        s.Translate(body_offset_[static_cast<size_t>(p.body_slot)]);
    }
    return s;
}

ShapeContact PhysicsWorld::TestPair(size_t i, size_t j) const {
    return Narrowphase::Test(PlacedShape(i), PlacedShape(j));
}

float PhysicsWorld::InverseMass(int body_slot) const {
    if (body_slot < 0 || !body_dynamic_[static_cast<size_t>(body_slot)]) {
        return 0.0f;
    }
    return 1.0f / bodies_[static_cast<size_t>(body_slot)]->mass_;
}

void PhysicsWorld::SweepFastBodies() {
    // A body that moves further in one step than a quarter of its own thickness
    // could jump over a thin wall: walk it along its move and stop it at the
    // first place where it meets something it was not already touching.
    bool any_fast = false;
    for (size_t k = 0; k < bodies_.size(); ++k) {
        if (!body_dynamic_[k] || !std::isfinite(body_thickness_[k])) {
            continue;
        }
        const float travel = glm::length(body_sweep_[k]);
        const float step = std::max(0.25f * body_thickness_[k], 1e-4f);
        if (travel > step) {
            body_samples_[k] =
                std::min(kMaxSweepSamples, static_cast<int>(std::ceil(travel / step)));
            any_fast = true;
        }
    }
    if (!any_fast) {
        return;
    }
    for (size_t k = 0; k < bodies_.size(); ++k) {
        const int samples = body_samples_[k];
        if (samples <= 1) {
            continue;
        }
        // The pairs of this body with volumes that do not move by physics.
        std::vector<std::pair<size_t, size_t>> mine; // (own proxy, other proxy)
        for (const auto& [i, j] : dynamic_pairs_) {
            const Proxy& a = proxies_[i];
            const Proxy& b = proxies_[j];
            if (a.body_slot == static_cast<int>(k) && !b.dynamic) {
                mine.emplace_back(i, j);
            } else if (b.body_slot == static_cast<int>(k) && !a.dynamic) {
                mine.emplace_back(j, i);
            }
        }
        const Vec3 sweep = body_sweep_[k];
        auto touching_at = [&](size_t own, size_t other, float s) {
            WorldShape moved = proxies_[own].shape;
            moved.Translate(-sweep * (1.0f - s));
            return SolidHit(Narrowphase::Test(moved, proxies_[other].shape));
        };
        std::erase_if(mine, [&](const auto& p) { return touching_at(p.first, p.second, 0.0f); });
        for (int m = 1; m < samples && !mine.empty(); ++m) {
            const float s = static_cast<float>(m) / static_cast<float>(samples);
            const bool hit = std::any_of(mine.begin(), mine.end(), [&](const auto& p) {
                return touching_at(p.first, p.second, s);
            });
            if (hit) {
                body_offset_[k] = -sweep * (1.0f - s);
                body_kept_[k] = s;
                break;
            }
        }
    }
}

void PhysicsWorld::PushApart(size_t i, size_t j, const ShapeContact& c) {
    const Proxy& a = proxies_[i];
    const Proxy& b = proxies_[j];
    const float wa = InverseMass(a.body_slot);
    const float wb = InverseMass(b.body_slot);
    const float total = wa + wb;
    if (total <= 0.0f) {
        return;
    }
    const Vec3& n = c.normal;
    if (wa > 0.0f) {
        body_offset_[static_cast<size_t>(a.body_slot)] -= n * (c.depth * wa / total);
    }
    if (wb > 0.0f) {
        body_offset_[static_cast<size_t>(b.body_slot)] += n * (c.depth * wb / total);
    }

    // Perfectly inelastic along the normal, with sliding friction across it.
    Vec3 va = wa > 0.0f ? a.body->velocity_ : Vec3(0.0f);
    Vec3 vb = wb > 0.0f ? b.body->velocity_ : Vec3(0.0f);
    const float vn = glm::dot(va - vb, n);
    if (vn <= 0.0f) {
        return; // already parting
    }
    va -= n * (vn * wa / total);
    vb += n * (vn * wb / total);
    const Vec3 rel = va - vb;
    const Vec3 tangent = rel - n * glm::dot(rel, n);
    const float slide = glm::length(tangent);
    if (slide > 1e-9f) {
        const float mu = 0.5f * (a.collider->friction + b.collider->friction);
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
            const ShapeContact c = TestPair(i, j);
            if (SolidHit(c)) {
                PushApart(i, j, c);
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
    Collider* ca = proxies_[i].collider;
    Collider* cb = proxies_[j].collider;
    if (cb->id_ < ca->id_) {
        std::swap(ca, cb);
    }
    return PairRecord{ca->id_, cb->id_, kind, ca, cb};
}

bool PhysicsWorld::TriggerOverlaps(size_t i, size_t j) const {
    if (TestPair(i, j).touching()) {
        return true;
    }
    // A fast body counts every trigger it passed through on its way.
    for (const size_t own : {i, j}) {
        const Proxy& p = proxies_[own];
        if (!p.dynamic) {
            continue;
        }
        const auto k = static_cast<size_t>(p.body_slot);
        const int samples = body_samples_[k];
        if (samples <= 1) {
            continue;
        }
        const size_t other = own == i ? j : i;
        const WorldShape other_shape = PlacedShape(other);
        for (int m = 1; m < samples; ++m) {
            const float s = static_cast<float>(m) / static_cast<float>(samples);
            if (s > body_kept_[k]) {
                break;
            }
            WorldShape moved = p.shape;
            moved.Translate(-body_sweep_[k] * (1.0f - s));
            if (Narrowphase::Test(moved, other_shape).touching()) {
                return true;
            }
        }
    }
    return false;
}

void PhysicsWorld::CollectPairs() {
    current_.clear();
    for (const auto& [i, j] : trigger_pairs_) {
        if (TriggerOverlaps(i, j)) {
            current_.push_back(MakeRecord(i, j, PairKind::Trigger));
        }
    }
    for (size_t p = 0; p < dynamic_pairs_.size(); ++p) {
        const auto [i, j] = dynamic_pairs_[p];
        if (pushed_[p] || TestPair(i, j).depth >= -kContactSkin) {
            current_.push_back(MakeRecord(i, j, PairKind::Contact));
        }
    }
    std::sort(current_.begin(), current_.end(), [](const PairRecord& x, const PairRecord& y) {
        if (x.a != y.a || x.b != y.b) {
            return PairLess(x.a, x.b, y.a, y.b);
        }
        return x.kind < y.kind;
    });
}

void PhysicsWorld::DiffPairs() {
    events_.clear();
    auto less = [](const PairRecord& x, const PairRecord& y) {
        if (x.a != y.a || x.b != y.b) {
            return PairLess(x.a, x.b, y.a, y.b);
        }
        return x.kind < y.kind;
    };
    auto began = [&](const PairRecord& r) {
        if (r.kind == PairKind::Trigger) {
            events_.push_back(Event{EventKind::Enter, r});
            ++stats_.trigger_enters;
        } else {
            events_.push_back(Event{EventKind::Contact, r});
            ++stats_.contacts;
        }
    };
    auto ended = [&](const PairRecord& r) {
        if (r.kind == PairKind::Trigger && !r.ca->gameObject().destroyed() &&
            !r.cb->gameObject().destroyed()) {
            events_.push_back(Event{EventKind::Exit, r});
            ++stats_.trigger_exits;
        }
    };
    size_t p = 0;
    size_t c = 0;
    while (p < previous_.size() || c < current_.size()) {
        if (c == current_.size() || (p < previous_.size() && less(previous_[p], current_[c]))) {
            ended(previous_[p++]);
        } else if (p == previous_.size() || less(current_[c], previous_[p])) {
            began(current_[c++]);
        } else {
            ++p;
            ++c;
        }
    }
    previous_.swap(current_);
}

void PhysicsWorld::Deliver() {
    if (events_.empty()) {
        return;
    }
    // Hooks may create volumes or bodies; walk a copy of this step's events.
    const std::vector<Event> events = std::move(events_);
    events_.clear();
    auto send = [](GameObject& target, GameObject& other, EventKind kind) {
        World::ForEachLiveBehaviour(target, [&](Behaviour& b) {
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
        });
    };
    for (const Event& e : events) {
        GameObject& a = e.pair.ca->gameObject();
        GameObject& b = e.pair.cb->gameObject();
        Rigidbody* ra = BodyOf(a);
        Rigidbody* rb = BodyOf(b);
        send(a, b, e.kind);
        if (ra && &ra->gameObject() != &a) {
            send(ra->gameObject(), b, e.kind);
        }
        send(b, a, e.kind);
        if (rb && &rb->gameObject() != &b) {
            send(rb->gameObject(), a, e.kind);
        }
    }
}

// ---------------------------------------------------------------------------
// Queries

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const math::Ray& ray, float max_distance,
                                                 bool hit_triggers) const {
    std::vector<RaycastHit> hits;
    const Vec3 dir = math::SafeNormalize(ray.direction);
    if (dir == Vec3(0.0f) || !(max_distance >= 0.0f)) {
        return hits;
    }
    const math::Ray unit{ray.origin, dir};
    const float reach = std::isfinite(max_distance) ? max_distance : 1e30f;
    for (Collider* c : colliders_) {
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
    return hits.front();
}

} // namespace engine
