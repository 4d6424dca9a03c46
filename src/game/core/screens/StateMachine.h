#pragma once

#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeName.h"
#include "game/Prelude.h"

namespace game {

/// One state of a StateMachine.
template <class TContext>
class BaseState : public Object {
public:
    explicit BaseState(TContext& context) : Context(context) {}

    virtual void OnStateEnter() = 0;
    virtual void OnStateExit() = 0;

protected:
    TContext& Context;
};

/// Keeps one state current. Entering a state first exits the current one, even when they are the same.
template <class TState>
class StateMachine : public Object {
public:
    Ref<TState> GetCurrentState() const { return _currentState; }

    /// Enters a registered state. For any other type it logs an error and leaves no state current.
    Ref<TState> EnterState(const std::type_info& type) {
        Leave();
        const auto state = _states.find(type);
        if (state != _states.end())
            return Enter(*state->second);
        Log::Error(fmt::format("[{}]: state {} is not registered", TypeName(typeid(*this)), TypeName(type)));
        return nullptr;
    }

    /// Enters a state that lasts for this one visit.
    Ref<TState> EnterState(Owned<TState> state) {
        Leave();
        _visitor = std::move(state);
        return Enter(*_visitor);
    }

protected:
    void Register(Owned<TState> state) {
        const std::type_index type = typeid(*state);
        _states[type] = std::move(state);
    }

private:
    void Leave() {
        if (_currentState)
            _currentState->OnStateExit();
        _currentState = nullptr;
        _visitor.reset();
    }

    Ref<TState> Enter(TState& state) {
        _currentState = state;
        state.OnStateEnter();
        return state;
    }

    std::map<std::type_index, Owned<TState>> _states;
    Owned<TState> _visitor;
    Ref<TState> _currentState;
};

} // namespace game
