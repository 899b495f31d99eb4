/*
 * Drives one frame of the game at a time and owns what lives in it: objects, the hook lists their
 * behaviours join, timed calls, routines, templates and scenes. Step fixes the order: a queued
 * scene load, the clocks, starts, fixed steps, Update, timed calls, routines, LateUpdate, and last
 * the removal of destroyed objects. Destruction and scene changes asked for during a frame are
 * noted and carried out later, so raw pointers stay good while hooks run. Callbacks may create,
 * cancel or destroy, so the lists they can grow are walked by index and emptied entries are swept
 * afterwards.
 */
#include "engine/core/World.h"

#include "engine/input/Input.h"

#include "engine/input/TapSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/DebugLog.h"
#include "engine/services/Services.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
World* g_current = nullptr;

// Frame times arrive as floats, so fifty frames of 0.02 s add up to a hair under
// one second. A due time this close counts as reached, so that a 1 s wait at
// 0.02 s frames ends on frame 50, not 51.
constexpr double kDueTolerance = 1e-5;
// Never attached, never started, so never live.
class StandIn final : public Behaviour {};

} // namespace

// RunHook reads live_ of a slot without testing for null, so a slot with nothing to run needs a
// real Behaviour in it. This one is built on the first call and shared by all callers.
Behaviour* World::NoBehaviour() {
    static StandIn stand_in;
    return &stand_in;
}

World::World() : input_(std::make_unique<Input>()) {
    assert(!g_current && "World: only one world may exist at a time");
    // Set before the systems are added, so World::Current already works inside their constructors.
    g_current = this;
    detail::g_world = this;
    timed_calls_.reserve(64);
    due_calls_.reserve(64);
    routines_.reserve(64);
    physics_ = &AddSystem<PhysicsWorld>();
    // The interface takes the pointer before the world's tap test looks at it.
    ui_ = &AddSystem<UISystem>(*this);
    AddSystem<TapSystem>(*this);
}

World::~World() {
    // The objects go first, while the systems still exist: FlushDestroyed tells each system about
    // each component it detaches. The current-world pointer is also still set, so destruction
    // hooks can use World::Current.
    DestroyEverything();
    systems_.clear();
    if (g_current == this) {
        g_current = nullptr;
        detail::g_world = nullptr;
    }
}

World& World::Current() {
    assert(g_current && "World::Current: no world exists; create one first");
    return *g_current;
}

bool World::HasCurrent() {
    return g_current != nullptr;
}

// ---------------------------------------------------------------------------
// The frame

template <void (Behaviour::*Hook)()> void World::RunHook(const CreationOrder<Behaviour*>& list) {
    // Behaviours created by a hook join the list but wait for their first frame,
    // so only the ones present now are walked.
    const size_t n = list.slots();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        // Tested at the moment of the call, so a behaviour that stops being live because of an
        // earlier hook in this walk is passed over.
        if (b->live_) {
            (b->*Hook)();
        }
    }
}

void World::Step(float dt) {
    in_frame_ = true;
    // A long stall counts as 0.1 s at most and a negative time as zero, which also bounds how many
    // fixed steps one frame can add.
    const float unscaled = std::clamp(dt, 0.0f, Time::kMaxDeltaTime);
    ++time_.frame_count_;

    // Loading comes before the clocks move and before any hook runs, so the new scene's behaviours
    // get their Start and Update in this same frame. Moving the string out leaves the optional
    // engaged, hence the reset.
    if (scene_queued_) {
        const std::string name = std::move(*scene_queued_);
        scene_queued_.reset();
        // A slow motion belongs to the scene that started it (a won run's
        // victory): whatever comes next plays its first frame at full speed.
        time_.time_scale_ = 1.0f;
        time_.hit_stop_left_ = 0.0f;
        PerformSceneLoad(name);
    }
    time_.unscaled_delta_time_ = unscaled;
    // TakeHitStop uses up the time it covers, so it must be called once a frame. With a 0.02 s
    // frame, scale 1 and 0.01 s of hit-stop left, the share is (0.01 * 0.05 + 0.01) / 0.02 =
    // 0.525, and the world moves 0.0105 s.
    time_.delta_time_ = unscaled * time_.time_scale_ * time_.TakeHitStop(unscaled);
    time_.unscaled_time_ += unscaled;
    time_.time_ += time_.delta_time_;
    for (auto& s : systems_) {
        s->BeginFrame(time_);
    }

    RunPendingStarts();

    // Scaled time is banked and spent in whole steps. Starting from nothing, a 0.05 s step of
    // scaled time runs two fixed steps and carries about 0.01 s to the next frame; a short frame
    // may run none.
    time_.fixed_accumulator_ += time_.delta_time_;
    // A hair of tolerance so that 0.02 s of accumulated float steps still counts
    // as one whole step.
    while (time_.fixed_accumulator_ >= Time::kFixedDeltaTime - 1e-7) {
        time_.fixed_accumulator_ -= Time::kFixedDeltaTime;
        // While this is set, deltaTime() gives the fixed step, so the same movement code works in
        // FixedUpdate and in Update.
        time_.in_fixed_step_ = true;
        RunHook<&Behaviour::FixedUpdate>(fixed_hooks_);
        for (auto& s : systems_) {
            s->PhysicsStep(Time::kFixedDeltaTime);
        }
        time_.in_fixed_step_ = false;
    }

    // A second pass, for behaviours added during the fixed steps: they get Start before the Update
    // walk below reaches them.
    RunPendingStarts();
    RunHook<&Behaviour::Update>(update_hooks_);
    RunTimedCalls();
    RunRoutines();
    RunHook<&Behaviour::LateUpdate>(late_hooks_);
    for (auto& s : systems_) {
        s->EndFrame(time_);
    }

    // Comes after the last hooks and the systems' EndFrame, so an object destroyed earlier in the
    // frame can still be read until here. A scene asked for by a destruction hook is still picked
    // up just below.
    FlushDestroyed();
    if (scene_requested_) {
        scene_queued_ = std::move(scene_requested_);
        scene_requested_.reset();
    }
    input_->EndFrame();
    in_frame_ = false;
}

void World::RunPendingStarts() {
    // Walked by index because Start may add behaviours, which land at the end of this list and are
    // started in the same pass. Disabled or inactive ones keep their place and are tried again at
    // the next pass.
    for (size_t i = 0; i < pending_start_.size(); ++i) {
        Behaviour* b = pending_start_[i];
        if (b && b->enabled_ && b->object_->active_in_hierarchy_) {
            // Emptied before Start runs, so no behaviour is started twice; the slot itself is
            // erased after the walk, which keeps the indices steady.
            pending_start_[i] = nullptr;
            b->started_ = true;
            b->RefreshLive();
            b->Start();
        }
    }
    std::erase(pending_start_, nullptr);
}

// ---------------------------------------------------------------------------
// Objects

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* o = owned.get();
    // Objects and behaviours draw from one counter, so a number is also a unique key. It must be
    // set before the object is added, since the list files and later removes it by that number.
    o->order_ = next_order_++;
    objects_.Add(std::move(owned), o->order_);
    if (parent) {
        // Without keeping the world placement: the new object takes its local values as they are
        // and so starts at its parent's origin.
        o->transform().SetParent(&parent->transform(), false);
    }
    return o;
}

// AddComponent fills in the hook mask before attaching, so a behaviour joins just the lists of the
// hooks it has. Its order number is drawn here, which makes attach order the key within each list.
void World::ComponentAttached(Component& c) {
    c.OnAttach();
    for (auto& s : systems_) {
        s->OnComponentAttached(c);
    }
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        b->order_ = next_order_++;
        if (b->hooks_ & Behaviour::kFixedUpdate) {
            fixed_hooks_.Add(b, b->order_);
        }
        if (b->hooks_ & Behaviour::kUpdate) {
            update_hooks_.Add(b, b->order_);
        }
        if (b->hooks_ & Behaviour::kLateUpdate) {
            late_hooks_.Add(b, b->order_);
        }
        pending_start_.push_back(b);
        // Inside a build the creation hook is held back, so that it sees the finished object.
        // Outside one it runs before AddComponent returns, and so before the caller can set
        // anything on the new behaviour.
        if (build_depth_ > 0) {
            pending_create_.push_back(b);
        } else {
            b->OnCreate();
        }
    }
}

void World::Build(const std::function<void()>& build) {
    ++build_depth_;
    build();
    --build_depth_;
    if (build_depth_ == 0) {
        RunPendingCreates();
    }
}

void World::RunPendingCreates() {
    // Creation hooks may build more; those run in this same pass.
    for (size_t i = 0; i < pending_create_.size(); ++i) {
        pending_create_[i]->OnCreate();
    }
    pending_create_.clear();
}

void World::Destroy(GameObject* object, float delay) {
    // A repeated request is ignored, so an object enters the request list once and its destruction
    // hooks run once.
    if (!object || object->destroy_requested_) {
        return;
    }
    if (delay > 0.0f) {
        // Held weakly and timed in scaled seconds: the object may die sooner by another path, and
        // a time scale of zero holds the delay. The destroyed flag stays unset until the delay is
        // over.
        delayed_destroys_.emplace_back(time_.time_ + delay, object->weak());
        return;
    }
    object->destroy_requested_ = true;
    destroy_requests_.push_back(object);
}

GameObject* World::Find(const std::string& name) const {
    for (const auto& o : objects_) {
        // Objects already asked to be destroyed are left out although they still exist until the
        // frame ends. The search is linear, and the first match in the list's order wins.
        if (!o->destroy_requested_ && o->active_in_hierarchy_ && o->name() == name) {
            return o.get();
        }
    }
    return nullptr;
}

void World::FlushDestroyed() {
    if (!delayed_destroys_.empty()) {
        for (auto& [due, target] : delayed_destroys_) {
            if (due <= time_.time_ + kDueTolerance && target) {
                Destroy(target.get());
                target.reset();
            }
        }
        // Drops both the entries just handed to Destroy and those whose target had already gone,
        // since either reads as null.
        std::erase_if(delayed_destroys_, [](const auto& d) { return !d.second; });
    }
    if (destroy_requests_.empty()) {
        return;
    }
    // Destruction hooks may destroy more objects; keep going until none is asked for.
    std::vector<GameObject*> dying;
    for (size_t i = 0; i < destroy_requests_.size(); ++i) {
        GameObject* o = destroy_requests_[i];
        dying.push_back(o);
        // Children are marked before this object's own hooks run, so a hook that re-parents a
        // child does not save it. The flag keeps a child that was also destroyed directly from
        // being listed twice.
        for (Transform* c : o->transform().children()) {
            GameObject& child = c->gameObject();
            if (!child.destroy_requested_) {
                child.destroy_requested_ = true;
                destroy_requests_.push_back(&child);
            }
        }
        for (size_t k = 0; k < o->components_.size(); ++k) {
            if (auto* b = dynamic_cast<Behaviour*>(o->components_[k].get())) {
                b->OnDestroy();
            }
        }
    }
    destroy_requests_.clear();

    // The hook lists lose the dying by key; only a behaviour that never started
    // can still be waiting for its first frame.
    bool unstarted = false;
    for (GameObject* o : dying) {
        // Cleared after all the destruction hooks have run, so those hooks can still follow weak
        // references to anything dying; from here on such references read as null.
        o->life_->alive = false;
        for (auto& c : o->components_) {
            c->OnDetach();
            for (auto& s : systems_) {
                s->OnComponentDetached(*c);
            }
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                if (b->hooks_ & Behaviour::kFixedUpdate) {
                    fixed_hooks_.Remove(b->order_);
                }
                if (b->hooks_ & Behaviour::kUpdate) {
                    update_hooks_.Remove(b->order_);
                }
                if (b->hooks_ & Behaviour::kLateUpdate) {
                    late_hooks_.Remove(b->order_);
                }
                unstarted = unstarted || !b->started_;
            }
        }
    }
    // Detach survivors' links to the dying before anything is freed.
    for (GameObject* o : dying) {
        Transform* parent = o->transform().parent();
        // Just the top of each dying branch needs unlinking. Where the parent is dying too, its
        // list of children goes with it.
        if (parent && !parent->gameObject().destroy_requested_) {
            o->transform().Unlink();
        }
    }
    fixed_hooks_.CompactIfSparse();
    update_hooks_.CompactIfSparse();
    late_hooks_.CompactIfSparse();
    // Reads the owner's flag through the behaviour, so both uses must come before the objects are
    // freed below.
    auto dead_behaviour = [](const Behaviour* b) { return b && b->object_->destroy_requested_; };
    if (unstarted) {
        std::erase_if(pending_start_, dead_behaviour);
    }
    if (!pending_create_.empty()) {
        std::erase_if(pending_create_, dead_behaviour);
    }
    // Coroutine frames are destroyed while their owners' memory is still there, because destroying
    // a frame runs the destructors of its locals.
    for (auto& r : routines_) {
        if (!r.life->alive && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    }
    std::erase_if(routines_, [](const RoutineRecord& r) { return !r.handle; });
    std::erase_if(timed_calls_, [](const TimedCall& c) { return !c.life->alive; });
    // Freed in creation order, as a walk over all objects would free them.
    std::sort(dying.begin(), dying.end(),
              [](const GameObject* a, const GameObject* b) { return a->order_ < b->order_; });
    for (GameObject* o : dying) {
        // This frees the object, so its pointer in the dying list must not be used afterwards.
        objects_.Remove(o->order_);
    }
    objects_.CompactIfSparse();
}

void World::DestroyEverything() {
    // Repeat: destruction hooks are allowed to create objects, and those go too.
    while (!objects_.empty()) {
        for (const auto& o : objects_) {
            if (!o->destroy_requested_) {
                o->destroy_requested_ = true;
                destroy_requests_.push_back(o.get());
            }
        }
        FlushDestroyed();
    }
    for (auto& r : routines_) {
        if (r.handle) {
            r.handle.destroy();
        }
    }
    routines_.clear();
    timed_calls_.clear();
    delayed_destroys_.clear();
    pending_start_.clear();
    pending_create_.clear();
    objects_.clear();
    fixed_hooks_.clear();
    update_hooks_.clear();
    late_hooks_.clear();
}

// ---------------------------------------------------------------------------
// Templates and scenes

void World::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    templates_[name] = std::move(builder);
}

bool World::HasTemplate(const std::string& name) const {
    return templates_.count(name) > 0;
}

GameObject* World::Instantiate(const std::string& name, const Vec3& position) {
    return InstantiateAt(name, position, nullptr);
}

GameObject* World::Instantiate(const std::string& name, const Vec3& position,
                               const Quat& rotation) {
    return InstantiateAt(name, position, &rotation);
}

GameObject* World::InstantiateAt(const std::string& name, const Vec3& position,
                                 const Quat* rotation) {
    const auto it = templates_.find(name);
    if (it == templates_.end()) {
        Services::Log().Write("Instantiate: no template named '" + name + "'");
        return nullptr;
    }
    GameObject* root = nullptr;
    // The placement is set inside the build, so creation hooks held back until its end already
    // find the root where it was asked to be. A builder may return null, and then null is what the
    // caller gets.
    Build([&] {
        root = it->second(*this);
        if (root) {
            root->transform().SetPosition(position);
            if (rotation) {
                root->transform().SetRotation(*rotation);
            }
        }
    });
    return root;
}

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) const {
    return scenes_.count(name) > 0;
}

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Services::Log().Write("LoadScene: no scene named '" + name + "'");
        return;
    }
    // Either way the load happens at the start of a later Step. A request made within a frame
    // waits in its own slot until that frame ends, and a later request for the same slot replaces
    // an earlier one.
    if (in_frame_) {
        scene_requested_ = name;
    } else {
        scene_queued_ = name;
    }
}

void World::PerformSceneLoad(const std::string& name) {
    // No object carries over from one scene to the next. The systems are told once everything is
    // gone and before building starts; listeners hear the name last, when the scene stands
    // complete.
    DestroyEverything();
    for (auto& s : systems_) {
        s->OnSceneCleared();
    }
    active_scene_ = name;
    const SceneBuilder& builder = scenes_.at(name);
    Build([&] { builder(*this); });
    for (const auto& listener : scene_listeners_) {
        listener(name);
    }
}

// ---------------------------------------------------------------------------
// Timed calls

void World::Invoke(Behaviour& owner, const std::string& name, float delay,
                   std::function<void()> fn) {
    // A negative delay counts as none. With no delay, a call made from Update runs later in that
    // same frame, while one made from LateUpdate waits for the next. The shared lifetime record
    // lets the world test whether the owner is alive after its memory has gone.
    timed_calls_.push_back(TimedCall{&owner, owner.gameObject().lifetime(), name,
                                     time_.time_ + std::max(0.0f, delay), next_call_seq_++,
                                     std::move(fn)});
}

// A null name matches every call of the owner. Calls already gathered for this frame are just
// flagged, because RunTimedCalls may be walking that list now; the waiting list can be erased from
// at once.
void World::CancelInvoke(const Behaviour& owner, const std::string* name) {
    auto matches = [&](const TimedCall& c) {
        return c.owner == &owner && (!name || c.name == *name);
    };
    for (auto& c : timed_calls_) {
        if (matches(c)) {
            c.cancelled = true;
        }
    }
    for (auto& c : due_calls_) {
        if (matches(c)) {
            c.cancelled = true;
        }
    }
    std::erase_if(timed_calls_, [](const TimedCall& c) { return c.cancelled; });
}

bool World::IsInvoking(const Behaviour& owner, const std::string& name) const {
    // Looks at waiting calls alone: one already gathered to run this frame, including the one
    // running now, no longer counts.
    return std::any_of(timed_calls_.begin(), timed_calls_.end(), [&](const TimedCall& c) {
        return c.owner == &owner && c.name == name && !c.cancelled;
    });
}

void World::RunTimedCalls() {
    if (timed_calls_.empty()) {
        return;
    }
    // Calls made while these run wait for a later frame, even with no delay.
    const uint64_t limit = next_call_seq_;
    due_calls_.clear();
    for (size_t i = 0; i < timed_calls_.size();) {
        if (timed_calls_[i].due <= time_.time_ + kDueTolerance && timed_calls_[i].seq < limit) {
            due_calls_.push_back(std::move(timed_calls_[i]));
            // The last call fills the gap, which avoids shifting the rest. The index stays put, as
            // the call moved in has yet to be tested.
            timed_calls_[i] = std::move(timed_calls_.back());
            timed_calls_.pop_back();
        } else {
            ++i;
        }
    }
    // Filling gaps from the back loses the order, so it is restored here: calls due at 1.0 (number
    // 5), 1.0 (number 3) and 0.9 (number 8) run as 8, 3, 5.
    std::sort(due_calls_.begin(), due_calls_.end(), [](const TimedCall& a, const TimedCall& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (size_t i = 0; i < due_calls_.size(); ++i) {
        TimedCall& c = due_calls_[i];
        if (!c.cancelled && c.life->alive) {
            // Move out first: the call may cancel others or invoke more.
            auto fn = std::move(c.fn);
            fn();
        }
    }
    due_calls_.clear();
}

// ---------------------------------------------------------------------------
// Routines

RoutineId World::StartRoutine(Behaviour& owner, Routine routine) {
    // Ownership of the coroutine frame passes to the world, which must destroy it from now on. An
    // empty routine gives 0 and leaves no record.
    Routine::Handle h = routine.Release();
    if (!h) {
        return 0;
    }
    h.promise().world = this;
    // RunRoutines asks for a later frame than this one: with 7 stored, the routine step of frame 7
    // passes it over and that of frame 8 may resume it.
    h.promise().wait_frame = time_.frame_count_;
    const RoutineId id = next_routine_id_++;
    // Recorded before its first run, so that a body calling StopAllRoutines for its owner is
    // found. The id is returned even if the body finishes without waiting.
    routines_.push_back(RoutineRecord{id, &owner, owner.gameObject().lifetime(), h});
    Resume(routines_.size() - 1);
    return id;
}

void World::Resume(size_t index) {
    Routine::Handle h = routines_[index].handle;
    const RoutineId id = routines_[index].id;
    // A routine may start another, which runs here nested, so the id of the outer one is put back
    // afterwards.
    const RoutineId outer = running_routine_;
    running_routine_ = id;
    h.resume();
    running_routine_ = outer;
    // The vector may have grown while it ran; find the record again.
    for (auto& r : routines_) {
        if (r.id == id) {
            if (h.done() || r.stop) {
                h.destroy();
                r.handle = {};
            }
            break;
        }
    }
}

void World::RunRoutines() {
    // Routines started during this walk have already run up to their first wait, so they are left
    // out. Records are emptied rather than erased until the end, which keeps the indices valid.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineRecord& r = routines_[i];
        if (!r.handle) {
            continue;
        }
        if (!r.life->alive) {
            r.handle.destroy();
            r.handle = {};
            continue;
        }
        const auto& p = r.handle.promise();
        // All three waits must be over; one left at its zero default is already met, so a plain
        // wait is decided by the field it sets.
        if (p.wait_frame < time_.frame_count_ && time_.time_ + kDueTolerance >= p.wait_until &&
            time_.unscaled_time_ + kDueTolerance >= p.wait_until_unscaled) {
            Resume(i);
        }
    }
    std::erase_if(routines_, [](const RoutineRecord& r) { return !r.handle; });
}

void World::StopRoutine(RoutineId id) {
    for (auto& r : routines_) {
        if (r.id == id && r.handle) {
            if (id == running_routine_) {
                r.stop = true; // it finishes suspending first, then goes
            } else {
                r.handle.destroy();
                r.handle = {};
            }
        }
    }
}

void World::StopAllRoutines(const Behaviour& owner) {
    for (auto& r : routines_) {
        // StopRoutine empties or flags records without erasing any, so this walk stays valid.
        if (r.owner == &owner) {
            StopRoutine(r.id);
        }
    }
}

size_t World::routineCount() const {
    // Emptied records can linger until the next sweep, so the handles are counted rather than the
    // list's size.
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const RoutineRecord& r) { return r.handle; }));
}

} // namespace engine
