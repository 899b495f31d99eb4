#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An animation controller: named parameters that game code sets (triggers,
// booleans, integers, floats), and a small state machine that content builds on
// them. Each state plays a clip; transitions move between states when their
// condition holds, and each frame the current clip advances by the scaled frame
// time times the playback speed and poses its figure. A disabled animator holds
// its pose. Game code only sets parameters, the speed, the enabled flag, or
// restarts the controller; tests read back what was set.
class Animator : public Behaviour {
public:
    // What lets a transition happen.
    struct Condition {
        enum class Kind { Trigger, Bool, Int, FloatAbove, FloatBelow, Always };
        Kind kind = Kind::Always;
        std::string parameter;
        float value = 0.0f; // the bool (0 or 1), integer or float compared with
    };
    static Condition OnTrigger(const std::string& trigger);
    static Condition WhenBool(const std::string& parameter, bool value);
    static Condition WhenInteger(const std::string& parameter, int value);
    static Condition WhenFloatAbove(const std::string& parameter, float value);
    static Condition WhenFloatBelow(const std::string& parameter, float value);

    // Content: the states and the ways between them. The first state added is
    // where the controller starts. A clip that does not loop holds its last
    // pose at its end, or goes on to `next` when one is named.
    Animator& AddState(const std::string& name, AnimationClip clip, const std::string& next = "");
    // From `from`, or from any state when `from` is empty. A trigger always
    // fires its transition, even into the state already playing (which then
    // starts over), and is used up by it; the other conditions move only into
    // a different state. Transitions are tried in the order added.
    Animator& AddTransition(const std::string& from, const std::string& to, Condition when);
    // A state playing `clip`, entered from anywhere when `trigger` is set.
    Animator& PlayOnTrigger(const std::string& trigger, AnimationClip clip,
                            const std::string& next = "");

    // Parameters. A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;  // set and not yet used
    int TriggerCount(const std::string& name) const; // how often it was ever set
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    float speed() const { return speed_; }
    void SetSpeed(float s); // 1 is as authored; negative counts as 0

    // Playback. Both pose the figure at once, enabled or not.
    void Play(const std::string& state, float normalized_time = 0.0f);
    // Back to the first state's first frame, with no trigger left set.
    void Rebind();

    const std::string& currentState() const;
    bool IsInState(const std::string& name) const { return currentState() == name; }
    float stateTime() const { return time_; } // seconds into the current clip
    float normalizedTime() const;

    void Start() override;
    void Update() override;

private:
    struct State {
        AnimationClip clip; // first: a playing frame reads the clip and nothing else
        std::string name;
        std::string next;
    };
    struct Transition {
        std::string from;
        std::string to;
        Condition when;
        // The states named, found once: states are only ever added, so the
        // first of a name stays where it is. -1 until found.
        int from_state = -1;
        int to_state = -1;
    };
    // Triggers, booleans, integers and floats each have names of their own; an
    // animator has a handful, so a flat list beats a tree of nodes.
    struct Parameter {
        enum class Kind : uint8_t { Trigger, Bool, Int, Float };
        Kind kind;
        std::string name;
        bool flag = false; // a trigger set and not yet used, or the bool
        int integer = 0;   // how often a trigger was ever set, or the integer
        float real = 0.0f;
    };

    State& StateAt(int i) {
        return i == 0 ? *first_state_ : *more_states_[static_cast<size_t>(i - 1)];
    }
    const State& StateAt(int i) const {
        return i == 0 ? *first_state_ : *more_states_[static_cast<size_t>(i - 1)];
    }
    int ParameterIndex(Parameter::Kind kind, const std::string& name) const; // -1: none
    const Parameter* FindParameter(Parameter::Kind kind, const std::string& name) const;
    Parameter& ParameterFor(Parameter::Kind kind, const std::string& name);

    int FindState(const std::string& name) const;
    bool FromMatches(Transition& t) const;
    bool NothingCanFire();
    void Enter(int state, float time);
    bool TryTransitions();
    void Advance(float dt);

    // What a steady frame reads comes first, with the first state right after
    // it: a crowd's figures mostly loop that one clip, so a frame of theirs
    // stays within a few neighbouring cache lines of the animator itself.
    int state_count_ = 0;
    int current_ = -1;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    unsigned entries_ = 0; // counts state changes, to notice one made by an event
    // What lets a frame skip the transitions: a crowd's animators mostly wait
    // on triggers nobody has set.
    int armed_triggers_ = 0;          // triggers set and not yet used
    int untriggered_transitions_ = 0; // transitions on anything but a trigger
    bool all_targets_found_ = true;   // every transition's target state exists
    bool duplicate_names_ = false;    // two states share a name: compare names
    std::optional<State> first_state_;
    // The others each on their own: no state ever moves, so a clip's events may
    // add states while it runs.
    std::vector<std::unique_ptr<State>> more_states_;
    std::vector<Transition> transitions_;
    std::vector<Parameter> parameters_;
};

} // namespace engine
