/*
 * Runs a state machine over animation clips. Each Update enters the first state if none is
 * current, takes at most one transition, lets Advance move the time and fire clip events, and
 * samples the pose last. Transitions test the parameters that game code sets; an armed trigger
 * waits until a transition uses it or it is cleared. Every entry into a state raises a counter, by
 * which Advance notices that an event has restarted the animator.
 */
#include "engine/animation/Animator.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
// Bounds the work of one frame when clips are far shorter than the frame.
constexpr int kMaxClipEndsPerFrame = 64;
} // namespace

Animator::Condition Animator::OnTrigger(const std::string& trigger) {
    return Condition{Condition::Kind::Trigger, trigger, 0.0f};
}
Animator::Condition Animator::WhenBool(const std::string& parameter, bool value) {
    return Condition{Condition::Kind::Bool, parameter, value ? 1.0f : 0.0f};
}
Animator::Condition Animator::WhenInteger(const std::string& parameter, int value) {
    // The value travels as a float, which is exact for whole numbers up to 16777216 either way;
    // keep compared integers within that.
    return Condition{Condition::Kind::Int, parameter, static_cast<float>(value)};
}
Animator::Condition Animator::WhenFloatAbove(const std::string& parameter, float value) {
    return Condition{Condition::Kind::FloatAbove, parameter, value};
}
Animator::Condition Animator::WhenFloatBelow(const std::string& parameter, float value) {
    return Condition{Condition::Kind::FloatBelow, parameter, value};
}

Animator& Animator::AddState(const std::string& name, AnimationClip clip, const std::string& next) {
    assert(FindState(name) < 0 && "Animator::AddState: a state of that name exists already");
    // With asserts compiled out, the second state is kept. FindState then returns the earlier one,
    // and the flag makes FromMatches compare names, since an index no longer stands for a name.
    if (FindState(name) >= 0) {
        duplicate_names_ = true;
    }
    // The first state added is the default that Start, Update and Rebind enter. Later ones are
    // allocated singly, so a State reference stays good when an event adds states while Advance is
    // using it.
    if (state_count_ == 0) {
        first_state_.emplace(State{std::move(clip), name, next});
    } else {
        more_states_.push_back(std::make_unique<State>(State{std::move(clip), name, next}));
    }
    ++state_count_;
    return *this;
}

Animator& Animator::AddTransition(const std::string& from, const std::string& to, Condition when) {
    // These conditions can come true with no trigger armed, so while one exists NothingCanFire
    // must not skip the transitions.
    if (when.kind != Condition::Kind::Trigger) {
        ++untriggered_transitions_;
    }
    transitions_.push_back(Transition{from, to, std::move(when)});
    // The target may be a state that is added later, so it has to be looked up again.
    all_targets_found_ = false;
    return *this;
}

Animator& Animator::PlayOnTrigger(const std::string& trigger, AnimationClip clip,
                                  const std::string& next) {
    AddState(trigger, std::move(clip), next);
    // An empty source matches every state, so the trigger starts the clip from anywhere, and
    // restarts it if it is already playing.
    return AddTransition("", trigger, OnTrigger(trigger));
}

// ---------------------------------------------------------------------------
// Parameters

int Animator::ParameterIndex(Parameter::Kind kind, const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        // Kind and name together are the key: a Bool and a Trigger of one name are separate
        // parameters.
        if (parameters_[i].kind == kind && parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const Animator::Parameter* Animator::FindParameter(Parameter::Kind kind,
                                                   const std::string& name) const {
    const int i = ParameterIndex(kind, name);
    return i >= 0 ? &parameters_[static_cast<size_t>(i)] : nullptr;
}

// Setters create a parameter on first use, while getters go through FindParameter and report false
// or 0 for one that was never set.
Animator::Parameter& Animator::ParameterFor(Parameter::Kind kind, const std::string& name) {
    const int i = ParameterIndex(kind, name);
    return i >= 0 ? parameters_[static_cast<size_t>(i)]
                  : parameters_.emplace_back(Parameter{kind, name});
}

void Animator::SetTrigger(const std::string& name) {
    Parameter& p = ParameterFor(Parameter::Kind::Trigger, name);
    // The armed count covers triggers, not calls, so it rises only when the flag changes. Two
    // calls before an Update arm one trigger for one transition, yet TriggerCount goes up by 2.
    if (!p.flag) {
        p.flag = true;
        ++armed_triggers_;
    }
    ++p.integer;
}

// Disarms the trigger but leaves its TriggerCount as it was.
void Animator::ResetTrigger(const std::string& name) {
    Parameter& p = ParameterFor(Parameter::Kind::Trigger, name);
    if (p.flag) {
        p.flag = false;
        --armed_triggers_;
    }
}

bool Animator::GetTrigger(const std::string& name) const {
    const Parameter* p = FindParameter(Parameter::Kind::Trigger, name);
    return p && p->flag;
}

int Animator::TriggerCount(const std::string& name) const {
    const Parameter* p = FindParameter(Parameter::Kind::Trigger, name);
    return p ? p->integer : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    ParameterFor(Parameter::Kind::Bool, name).flag = value;
}

bool Animator::GetBool(const std::string& name) const {
    const Parameter* p = FindParameter(Parameter::Kind::Bool, name);
    return p && p->flag;
}

void Animator::SetInteger(const std::string& name, int value) {
    ParameterFor(Parameter::Kind::Int, name).integer = value;
}

int Animator::GetInteger(const std::string& name) const {
    const Parameter* p = FindParameter(Parameter::Kind::Int, name);
    return p ? p->integer : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    ParameterFor(Parameter::Kind::Float, name).real = value;
}

float Animator::GetFloat(const std::string& name) const {
    const Parameter* p = FindParameter(Parameter::Kind::Float, name);
    return p ? p->real : 0.0f;
}

void Animator::SetSpeed(float s) {
    // Negative and NaN speeds fail the comparison and become 0, which holds the clip where it is
    // while transitions still work.
    speed_ = s > 0.0f ? s : 0.0f;
}

// ---------------------------------------------------------------------------
// Playback

int Animator::FindState(const std::string& name) const {
    for (int i = 0; i < state_count_; ++i) {
        if (StateAt(i).name == name) {
            return i;
        }
    }
    return -1;
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ >= 0 ? StateAt(current_).name : none;
}

float Animator::normalizedTime() const {
    if (current_ < 0) {
        return 0.0f;
    }
    const float length = StateAt(current_).clip.length();
    // Advance wraps the time of a looping clip, so this is the place within the current round, not
    // a count of rounds.
    return length > 0.0f ? time_ / length : 0.0f;
}

void Animator::Enter(int state, float time) {
    current_ = state;
    time_ = time;
    // Counts even an entry into the state already current, which the index alone would not show.
    ++entries_;
}

void Animator::Play(const std::string& state, float normalized_time) {
    const int index = FindState(state);
    assert(index >= 0 && "Animator::Play: no state of that name; add it with AddState first");
    if (index < 0) {
        return;
    }
    const AnimationClip& clip = StateAt(index).clip;
    // A start of 0.5 in a 2-second clip sets the time to 1. The events before that point do not
    // fire, and sampling at once shows the new pose without waiting for Update.
    Enter(index, clip.length() * std::clamp(normalized_time, 0.0f, 1.0f));
    clip.Sample(time_);
}

void Animator::Rebind() {
    // Only armed triggers are cleared; bools, numbers and trigger counts keep their values.
    for (Parameter& p : parameters_) {
        if (p.kind == Parameter::Kind::Trigger) {
            p.flag = false;
        }
    }
    armed_triggers_ = 0;
    if (state_count_ > 0) {
        Enter(0, 0.0f);
        first_state_->clip.Sample(0.0f);
    }
}

void Animator::Start() {
    // A Play made before Start stands, since a state is then already current.
    if (current_ < 0 && state_count_ > 0) {
        Enter(0, 0.0f);
        first_state_->clip.Sample(0.0f);
    }
}

bool Animator::FromMatches(Transition& t) const {
    if (t.from.empty()) {
        return true;
    }
    if (duplicate_names_) {
        return t.from == currentState();
    }
    // With every name unique, being in the state of that name is being at its index.
    if (t.from_state < 0) {
        // A failed lookup leaves the index negative and is repeated next time, so a transition may
        // name a state before it is added.
        t.from_state = FindState(t.from);
    }
    return t.from_state >= 0 && t.from_state == current_;
}

bool Animator::NothingCanFire() {
    // With no trigger armed and only trigger transitions present, none can hold, and a quiet frame
    // avoids the walk and its name lookups.
    if (armed_triggers_ > 0 || untriggered_transitions_ > 0) {
        return false;
    }
    // Only once every target exists, so a transition to a missing state is
    // still caught where it is tried.
    if (!all_targets_found_) {
        bool all = true;
        for (Transition& t : transitions_) {
            if (t.to_state < 0) {
                t.to_state = FindState(t.to);
            }
            all = all && t.to_state >= 0;
        }
        all_targets_found_ = all;
    }
    return all_targets_found_;
}

bool Animator::TryTransitions() {
    if (NothingCanFire()) {
        return false;
    }
    // The order of adding is the priority: the first transition that holds wins and ends the
    // search.
    for (Transition& t : transitions_) {
        if (!FromMatches(t)) {
            continue;
        }
        if (t.to_state < 0) {
            t.to_state = FindState(t.to);
        }
        const int target = t.to_state;
        assert(target >= 0 && "Animator: a transition leads to a state that was never added");
        if (target < 0) {
            continue;
        }
        const Condition& c = t.when;
        bool holds = false;
        switch (c.kind) {
        case Condition::Kind::Trigger:
            if (const int i = ParameterIndex(Parameter::Kind::Trigger, c.parameter);
                i >= 0 && parameters_[static_cast<size_t>(i)].flag) {
                // The trigger is used up only by a transition that leaves from the current state;
                // otherwise it stays armed for a later one. This branch returns before the check
                // against the current state, so a trigger can restart the state it is in.
                parameters_[static_cast<size_t>(i)].flag = false;
                --armed_triggers_;
                Enter(target, 0.0f);
                return true;
            }
            continue;
        case Condition::Kind::Bool:
            holds = GetBool(c.parameter) == (c.value != 0.0f);
            break;
        case Condition::Kind::Int:
            holds = GetInteger(c.parameter) == static_cast<int>(c.value);
            break;
        case Condition::Kind::FloatAbove:
            holds = GetFloat(c.parameter) > c.value;
            break;
        case Condition::Kind::FloatBelow:
            holds = GetFloat(c.parameter) < c.value;
            break;
        case Condition::Kind::Always:
            holds = true;
            break;
        }
        // Such a condition often stays true for many frames; without the second test it would
        // restart its own state on each of them.
        if (holds && target != current_) {
            Enter(target, 0.0f);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float dt) {
    // Events run game code, which may restart this animator; stop advancing
    // when one did, so the restart stands.
    for (int ends = 0; ends < kMaxClipEndsPerFrame && dt > 0.0f && current_ >= 0; ++ends) {
        const State& state = StateAt(current_);
        const AnimationClip& clip = state.clip;
        const float length = clip.length();
        // The count is compared rather than the state, because an event may Play the very state
        // that is running.
        const unsigned entered = entries_;
        if (length <= 0.0f) {
            return; // a still pose
        }
        const float end = time_ + dt;
        if (end < length) {
            clip.FireEvents(time_, end, false);
            // After a restart the time belongs to the newly entered state and must not be
            // overwritten.
            if (entries_ == entered) {
                time_ = end;
            }
            return;
        }
        // The rest of the step carries over into the next round. For a 0.5-second clip at 0.4 with
        // a step of 0.3, events in [0.4, 0.5) fire, the time returns to 0, and the remaining 0.2
        // is played, ending at 0.2.
        if (clip.loop()) {
            clip.FireEvents(time_, length, false);
            if (entries_ != entered) {
                return;
            }
            time_ = 0.0f;
            dt = end - length;
            continue;
        }
        if (time_ >= length) {
            return; // holding the last pose; its events have run
        }
        // The end is included because no later step will cover it.
        clip.FireEvents(time_, length, true);
        if (entries_ != entered) {
            return;
        }
        time_ = length;
        // An unknown name counts as no next state: the clip holds its last pose.
        const int next = state.next.empty() ? -1 : FindState(state.next);
        if (next < 0) {
            return;
        }
        Enter(next, 0.0f);
        // The following state starts with what is left of the step, so a chain of clips loses no
        // time at the joins.
        dt = end - length;
    }
}

void Animator::Update() {
    if (state_count_ == 0) {
        return;
    }
    if (current_ < 0) {
        Enter(0, 0.0f);
    }
    // Transitions come before the time moves, so a state entered now already plays this frame's
    // delta, and sampling afterwards shows one pose for the final state and time.
    TryTransitions();
    Advance(world().time().deltaTime() * speed_);
    StateAt(current_).clip.Sample(time_);
}

} // namespace engine
