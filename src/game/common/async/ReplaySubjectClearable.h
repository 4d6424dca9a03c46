#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Signal.h"
#include "game/Prelude.h"

namespace game {

/// A stream that first tells each new subscriber the values since the last Clear. Once it has ended, values are
/// dropped.
template <class T>
class ReplaySubjectClearable {
public:
    void OnNext(T value) {
        if (_ended)
            return;
        _replay.push_back(value);
        _next.Raise(value);
    }

    void OnError(std::exception_ptr error) {
        if (!std::exchange(_ended, true))
            _end.Raise(_error = error);
    }

    void OnCompleted() { OnError(nullptr); }
    void Clear() { _replay.clear(); }

    /// `onEnd` gets the error, or null. The subscription ends with the callbacks' owner.
    void Subscribe(Callback<const T&> onNext, Callback<std::exception_ptr> onEnd = {}) {
        for (const T& value : std::vector(_replay))
            onNext(value);
        if (_ended)
            return onEnd(_error);
        _next.Subscribe(onNext.GetOwner(), onNext);
        if (onEnd)
            _end.Subscribe(onEnd.GetOwner(), onEnd);
    }

    void Unsubscribe(Owner owner) {
        _next.Unsubscribe(owner);
        _end.Unsubscribe(owner);
    }

private:
    std::vector<T> _replay;
    Signal<const T&> _next;
    Signal<std::exception_ptr> _end;
    std::exception_ptr _error;
    bool _ended = false;
};

} // namespace game
