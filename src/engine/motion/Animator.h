#pragma once

#include <map>

#include "engine/motion/ClipPlayer.h"

namespace engine {

/// A small state machine whose states are its clips. It enters the first clip whenever its node is shown.
class Animator final : public ClipPlayer {
public:
    /// As the `from` of a transition: whatever state it is in.
    static constexpr const char* AnyState = "";

    // Transitions are tried once a frame, in the order they were added.

    /// Taken when the trigger is set, which uses the trigger up.
    Animator& OnTrigger(std::string from, std::string trigger, std::string to);
    /// Taken while the flag has this value.
    Animator& OnFlag(std::string from, std::string flag, bool value, std::string to);
    /// Taken when the clip has ended.
    Animator& OnEnd(std::string from, std::string to);

    /// A trigger stays set until a transition takes it.
    void SetTrigger(const std::string& trigger) { _parameters[trigger] = true; }
    void ResetTrigger(const std::string& trigger) { _parameters[trigger] = false; }
    void SetBool(const std::string& flag, bool value) { _parameters[flag] = value; }
    bool GetBool(const std::string& flag) const;

    const std::string& State() const { return _state; }
    /// Goes straight to a state.
    void Enter(std::string state);

private:
    struct Transition {
        enum { Trigger, Flag, End } Kind;
        std::string From;
        std::string To;
        std::string Parameter;
        bool Value = true;
    };

    void OnEnable() override { Enter(DefaultClipName()); }
    void Update() override;
    bool IsDue(const Transition& transition) const;

    std::vector<Transition> _transitions;
    std::map<std::string, bool> _parameters;
    std::string _state;
};

} // namespace engine
