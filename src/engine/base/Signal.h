#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace engine {

namespace detail {

/// The bytes of a pointer to a member function, which is how a handler is recognised. Zero for any other function.
using HandlerId = std::array<std::uintptr_t, 2>;

template <class Method>
HandlerId IdOf(Method method) {
    static_assert(sizeof method == sizeof(HandlerId));
    HandlerId id;
    std::memcpy(id.data(), &method, sizeof method);
    return id;
}

/// The part of a Signal that does not depend on its arguments.
class Subscribers {
public:
    /// Takes the arguments of a raise, packed by the Signal.
    using Handler = std::function<void(void*)>;

    Subscribers() = default;
    /// Subscriptions are to one signal, so a copy starts with none.
    Subscribers(const Subscribers&) {}
    Subscribers& operator=(const Subscribers&) { return *this; }

    void Add(Owner owner, HandlerId id, Handler handler);
    /// Removes the owner's handlers with this id, or all of them.
    void Remove(Owner owner, const HandlerId* id);
    void Clear();
    bool Any() const;
    void Call(void* arguments) const;

private:
    struct Entry;
    struct List;

    std::shared_ptr<List> _list;
};

} // namespace detail

/// An event with any number of subscribers, called in the order they subscribed. A subscription ends with its owner.
/// Anything may change during a raise, the signal's own life included: a subscriber that has died or left is skipped,
/// and one that joined waits for the next raise. Each subscriber is a callback boundary (see Guarded).
template <class... Args>
class Signal {
public:
    /// `handler` takes the signal's arguments, or none.
    template <class Handler>
    requires(!std::is_member_function_pointer_v<Handler>) void Subscribe(Owner owner, Handler handler) {
        _subscribers.Add(owner, {}, Unpacking(std::move(handler)));
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(T& owner, Method method) {
        _subscribers.Add(owner, detail::IdOf(method), Unpacking(std::bind_front(method, &owner)));
    }

    /// Ends the owner's subscriptions of this method. Unsubscribing before subscribing makes sure of exactly one.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(Owner owner, Method method) {
        const detail::HandlerId id = detail::IdOf(method);
        _subscribers.Remove(owner, &id);
    }

    /// Ends all of the owner's subscriptions.
    void Unsubscribe(Owner owner) { _subscribers.Remove(owner, nullptr); }

    void Clear() { _subscribers.Clear(); }
    bool HasSubscribers() const { return _subscribers.Any(); }

    void Raise(Args... args) const {
        std::tuple<Args&...> packed(args...);
        _subscribers.Call(&packed);
    }

private:
    template <class Handler>
    static detail::Subscribers::Handler Unpacking(Handler handler) {
        return [handler = std::move(handler)]([[maybe_unused]] void* packed) mutable {
            if constexpr (std::invocable<Handler&, Args&...>)
                std::apply(handler, *static_cast<std::tuple<Args&...>*>(packed));
            else
                handler();
        };
    }

    detail::Subscribers _subscribers;
};

} // namespace engine
