#pragma once

#include <functional>
#include <memory>

#include "engine/base/Ref.h"

namespace engine {

/// A function to be called later on behalf of an owner: `{*this, [this] { ... }}` or `{*this, &Popup::OnPaid}`.
/// Calling it does nothing when it is empty or the owner is gone. It may be replaced or destroyed while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
    Callback(Owner owner, Function function)
        : _owner(owner), _function(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

    template <class T, class Base, class Result, class... Params>
    Callback(T& owner, Result (Base::*method)(Params...))
        : Callback(owner, [&owner, method](Args... args) { (owner.*method)(args...); }) {}

    explicit operator bool() const { return static_cast<bool>(_owner); }

    void operator()(Args... args) const {
        if (!_owner)
            return;
        const auto running = _function;
        (*running)(args...);
    }

    const Owner& GetOwner() const { return _owner; }

    // Only copied, so that a moved-from callback is never left with an owner and no function.
    Callback(const Callback&) = default;
    Callback& operator=(const Callback&) = default;

private:
    Owner _owner;
    std::shared_ptr<std::function<void(Args...)>> _function;
};

using Action = Callback<>;

} // namespace engine
