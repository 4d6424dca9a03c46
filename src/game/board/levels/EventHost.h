#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Ref.h"
#include "game/Prelude.h"
#include "game/core/logging/Logger.h"

namespace game {

/// Is told by a host that its state has changed.
template <class Host>
class IEventListener {
public:
    virtual void OnEventHappened(Host& host) = 0;

protected:
    ~IEventListener() = default;
};

/// Tells its listeners about itself, in the order they subscribed. A listener is an Object, and leaves when it dies.
template <class Host>
class IEventHost {
public:
    /// One that is added twice is told twice.
    template <class Listener>
    void Subscribe(Listener& listener) {
        std::erase_if(_listeners, [](const Entry& entry) { return !entry.Life; });
        _listeners.push_back({listener, &listener});
    }

    void Unsubscribe(const IEventListener<Host>& listener) {
        const auto found = std::ranges::find_if(
            _listeners, [&](const Entry& entry) { return entry.Life && entry.Listener == &listener; });
        if (found != _listeners.end())
            _listeners.erase(found);
    }

protected:
    void TellListeners(Host& self) const {
        for (const Entry& entry : std::vector(_listeners)) {
            try {
                if (entry.Life)
                    entry.Listener->OnEventHappened(self);
            } catch (const std::exception& exception) {
                Logger::ExceptionOccuredBy(exception, *entry.Life, "OnEventHappened");
            }
        }
    }

private:
    struct Entry {
        Owner Life;
        IEventListener<Host>* Listener;
    };

    std::vector<Entry> _listeners;
};

} // namespace game
