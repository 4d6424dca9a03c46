/*
 * Plays one clip per state and moves between states by an ordered list of transitions. Triggers
 * and flags share one map of booleans, so equal names mean the same value. Update takes the first
 * transition that is due and enters its target, which plays the clip of that name; a chain of
 * transitions therefore needs several updates.
 */
#include "engine/motion/Animator.h"

namespace engine {

Animator& Animator::OnTrigger(std::string from, std::string trigger, std::string to) {
    _transitions.push_back({Transition::Trigger, std::move(from), std::move(to), std::move(trigger)});
    return *this;
}

Animator& Animator::OnFlag(std::string from, std::string flag, bool value, std::string to) {
    _transitions.push_back({Transition::Flag, std::move(from), std::move(to), std::move(flag), value});
    return *this;
}

Animator& Animator::OnEnd(std::string from, std::string to) {
    _transitions.push_back({Transition::End, std::move(from), std::move(to)});
    return *this;
}

bool Animator::GetBool(const std::string& flag) const {
    // A name that was never set reads as false, so a transition waiting for false can be due from
    // the start.
    const auto parameter = _parameters.find(flag);
    return parameter != _parameters.end() && parameter->second;
}

void Animator::Enter(std::string state) {
    _state = std::move(state);
    Play(_state);
}

void Animator::Update() {
    const auto due = std::ranges::find_if(_transitions, [this](const Transition& each) { return IsDue(each); });
    if (due == _transitions.end())
        return;
    if (due->Kind == Transition::Trigger)
        ResetTrigger(due->Parameter);
    Enter(due->To);
}

bool Animator::IsDue(const Transition& transition) const {
    if (transition.From != AnyState && transition.From != _state)
        return false;
    switch (transition.Kind) {
    case Transition::Trigger: return GetBool(transition.Parameter);
    // Without the test against the current state, a flag that stays set would restart its target
    // on every update when coming from AnyState.
    case Transition::Flag: return GetBool(transition.Parameter) == transition.Value && transition.To != _state;
    case Transition::End: return !IsPlaying();
    }
    return false;
}

} // namespace engine
