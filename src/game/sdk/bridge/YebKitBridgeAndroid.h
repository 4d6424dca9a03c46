#pragma once

#include <stdexcept>

#include "engine/platform/NativeBridge.h"
#include "game/Prelude.h"

/// The native library's class, and the proxies by which it calls back.
namespace game::YebKitBridgeAndroid {

using Receiver = std::function<void(std::string_view method, NativeArguments arguments)>;

/// Main thread only. Throws what the native side throws.
NativeValue Call(std::string_view method, NativeArguments arguments);

std::shared_ptr<NativeProxy> NewCallbackProxy(Receiver receiver);
std::shared_ptr<NativeProxy> NewLiveServerProxy(Receiver receiver);

/// A value from the native side as a `T`. No value is an empty text; anything else that does not fit throws.
template <class T>
T Unpack(const NativeValue& value) {
    if (const T* fitting = std::get_if<T>(&value))
        return *fitting;
    if (std::is_same_v<T, std::string> && value.index() == 0)
        return T();
    throw std::invalid_argument("The native side gave a value of another type");
}

} // namespace game::YebKitBridgeAndroid
