/*
 * Carries typed calls to the native library over to the main thread, with one instantiation below
 * for each result type that callers may use.
 */
#include "game/sdk/bridge/NativeMethod.h"

#include "game/sdk/bridge/PKThreadService.h"
#include "game/sdk/bridge/YebKitBridgeAndroid.h"

namespace game {

template <class Result>
Result CallNative(const char* method, std::vector<NativeValue> arguments) {
    // The work may run after this function has returned, so it owns the arguments. The method name
    // stays a bare pointer and must outlive the call, as a literal does.
    const auto call = [method, arguments = std::move(arguments)] {
        return YebKitBridgeAndroid::Call(method, arguments);
    };
    // Unpacking happens inside the guarded work, so a result of the wrong type is reported like a
    // failed call.
    if constexpr (std::is_void_v<Result>)
        PKThreadService::RunOnMainThread(call);
    else
        return PKThreadService::RunOnMainThreadWithResult<Result>(
            [&] { return YebKitBridgeAndroid::Unpack<Result>(call()); });
}

template void CallNative(const char*, std::vector<NativeValue>);
template bool CallNative(const char*, std::vector<NativeValue>);
template int CallNative(const char*, std::vector<NativeValue>);
template std::int64_t CallNative(const char*, std::vector<NativeValue>);
template float CallNative(const char*, std::vector<NativeValue>);
template std::string CallNative(const char*, std::vector<NativeValue>);

} // namespace game
