#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CreationOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Input;

class PhysicsWorld;
class UISystem;

// The running game: every live object, the frame's clocks, timed calls,
// routines, scenes and templates. One call to Step advances everything by one
// frame, in a fixed order:
//   scene load -> first-frame hooks -> fixed steps (hooks, then systems) ->
//   first-frame hooks of what physics made -> per-frame hooks -> timed calls ->
//   routines -> after-all hooks -> systems' end of frame -> destroyed objects leave ->
//   the input's edges and lifted fingers clear.
class World {
public:
    using SceneBuilder = std::function<void(World&)>;
    using TemplateBuilder = std::function<GameObject*(World&)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code runs in; set while one exists.
    static World& Current();
    static bool HasCurrent();

    void Step(float dt);

    Time& time() { return time_; }
    const Time& time() const { return time_; }

    // This frame's input; the front end or a test script writes it between frames.
    Input& input() { return *input_; }
    const Input& input() const { return *input_; }

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* object, float delay = 0.0f);
    GameObject* Find(const std::string& name) const;
    template <typename T> T* FindObjectOfType() const {
        for (const auto& o : objects_) {
            if (!o->destroyed() && o->activeInHierarchy()) {
                if (T* t = o->GetComponent<T>()) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    // Every live object in creation order (those destroyed this frame included).
    const CreationOrder<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t objectCount() const { return objects_.size(); }

    // Templates: named factories. The builder makes its tree at the origin with
    // the template's own rotation; the world then places it.
    void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const;
    GameObject* Instantiate(const std::string& name, const Vec3& position);
    GameObject* Instantiate(const std::string& name, const Vec3& position, const Quat& rotation);

    // Scenes: a load asked for now takes effect at the start of the next frame.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    void LoadScene(const std::string& name);
    const std::string& activeSceneName() const { return active_scene_; }
    // Observers of scene loads (the front end's --events, analytics).
    void OnSceneLoaded(std::function<void(const std::string&)> fn) {
        scene_listeners_.push_back(std::move(fn));
    }
    // What the game tells whoever watches it from outside (the front end's
    // --events): a kind and a line of text. The world keeps none of it.
    using NoticeListener = std::function<void(std::string_view kind, std::string_view text)>;
    void OnNotice(NoticeListener fn) { notice_listeners_.push_back(std::move(fn)); }
    void Notify(std::string_view kind, std::string_view text) const {
        for (const NoticeListener& listener : notice_listeners_) {
            listener(kind, text);
        }
    }

    // Runs `build` with creation hooks held back until everything it made is
    // assembled, as template and scene builders do.
    void Build(const std::function<void()>& build);

    // Timed calls and routines (behaviours wrap these).
    void Invoke(Behaviour& owner, const std::string& name, float delay, std::function<void()> fn);
    void CancelInvoke(const Behaviour& owner, const std::string* name);
    bool IsInvoking(const Behaviour& owner, const std::string& name) const;
    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines(const Behaviour& owner);
    size_t routineCount() const;

    // Systems. Physics is always there, made with the world.
    PhysicsWorld& physics() const { return *physics_; }
    // The interface's pointer handling and hit tests, also always there.
    UISystem& ui() const { return *ui_; }
    template <typename T, typename... Args> T& AddSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        systems_.push_back(std::move(owned));
        return ref;
    }
    template <typename T> T* GetSystem() const {
        for (const auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) {
                return t;
            }
        }
        return nullptr;
    }

    // Calls fn(behaviour) for each enabled behaviour of an active object; used to
    // deliver contacts, triggers and taps.
    template <typename F> static void ForEachLiveBehaviour(GameObject& object, F&& fn) {
        if (!object.activeInHierarchy()) {
            return;
        }
        // A hook may add components; walk by index over the ones present now.
        const size_t n = object.components().size();
        for (size_t i = 0; i < n; ++i) {
            if (auto* b = dynamic_cast<Behaviour*>(object.components()[i].get())) {
                if (b->enabled()) {
                    fn(*b);
                }
            }
        }
    }

private:
    friend class GameObject;

    struct TimedCall {
        const Behaviour* owner;
        std::shared_ptr<Lifetime> life;
        std::string name;
        double due;
        uint64_t seq;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct RoutineRecord {
        RoutineId id;
        const Behaviour* owner;
        std::shared_ptr<Lifetime> life;
        Routine::Handle handle;
        bool stop = false;
    };

    // Without a rotation the template keeps its own.
    GameObject* InstantiateAt(const std::string& name, const Vec3& position, const Quat* rotation);
    void ComponentAttached(Component& c);
    void RunPendingCreates();
    void RunPendingStarts();
    void RunTimedCalls();
    void RunRoutines();
    void Resume(size_t index);
    void FlushDestroyed();
    void DestroyEverything();
    void PerformSceneLoad(const std::string& name);
    template <void (Behaviour::*Hook)()> void RunHook(const CreationOrder<Behaviour*>& list);

    Time time_;
    // Held apart so that the many files that include this one do not also
    // include the input's (it is read by the few that steer or tap).
    std::unique_ptr<Input> input_;
    bool in_frame_ = false;
    // Objects and the behaviours that override each step's hook, in creation
    // order, keyed by this count so that what dies leaves without a walk over
    // everything that lives.
    uint64_t next_order_ = 1;
    CreationOrder<std::unique_ptr<GameObject>> objects_;
    // A removed behaviour's place in a hook list holds a stand-in that is never
    // live, so the walk needs no test for holes.
    static Behaviour* NoBehaviour();
    CreationOrder<Behaviour*> fixed_hooks_{NoBehaviour()};
    CreationOrder<Behaviour*> update_hooks_{NoBehaviour()};
    CreationOrder<Behaviour*> late_hooks_{NoBehaviour()};
    std::vector<Behaviour*> pending_start_;  // creation order, not yet started
    std::vector<Behaviour*> pending_create_; // held back inside builders
    int build_depth_ = 0;
    std::vector<GameObject*> destroy_requests_;
    std::vector<std::pair<double, Weak<GameObject>>> delayed_destroys_;

    std::vector<TimedCall> timed_calls_;
    std::vector<TimedCall> due_calls_;
    uint64_t next_call_seq_ = 0;
    std::vector<RoutineRecord> routines_;
    RoutineId next_routine_id_ = 1;
    RoutineId running_routine_ = 0;

    std::map<std::string, TemplateBuilder> templates_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string active_scene_;
    std::optional<std::string> scene_requested_; // asked for during this frame
    std::optional<std::string> scene_queued_;    // takes effect next frame
    std::vector<std::function<void(const std::string&)>> scene_listeners_;
    std::vector<NoticeListener> notice_listeners_;

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    PhysicsWorld* physics_ = nullptr;
    UISystem* ui_ = nullptr;
};

} // namespace engine
