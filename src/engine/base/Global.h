#pragma once

#include <memory>
#include <typeinfo>

// State that lives for one run of the game. Keeping it here instead of in statics lets tests and the driver quit and
// launch the game again inside one process. Main thread only.
namespace engine {

namespace detail {

template <class T>
inline T* globalSlot = nullptr;
template <class T>
inline T* serviceSlot = nullptr;

void AtReset(void (*reset)());
[[noreturn]] void ThrowMissingService(const std::type_info& type);

} // namespace detail

/// The one `T`, made on first use. It survives scene loads.
template <class T>
T& Global() {
    if (!detail::globalSlot<T>) [[unlikely]] {
        detail::globalSlot<T> = std::make_unique<T>().release();
        detail::AtReset([] {
            std::default_delete<T>()(detail::globalSlot<T>);
            detail::globalSlot<T> = nullptr;
        });
    }
    return *detail::globalSlot<T>;
}

/// Makes `service` what Service<T>() answers until the next reset. The caller keeps it alive that long.
template <class T>
void Provide(std::type_identity_t<T>& service) {
    detail::serviceSlot<T> = &service;
    detail::AtReset([] { detail::serviceSlot<T> = nullptr; });
}

/// What the host provided as `T`, or null.
template <class T>
T* FindService() {
    return detail::serviceSlot<T>;
}

/// What the host provided as `T`: the clock, the preferences and so on. Throws when there is none.
template <class T>
T& Service() {
    if (!detail::serviceSlot<T>) [[unlikely]]
        detail::ThrowMissingService(typeid(T));
    return *detail::serviceSlot<T>;
}

/// Destroys every global and forgets every service, newest first.
void ResetGlobals();

} // namespace engine
