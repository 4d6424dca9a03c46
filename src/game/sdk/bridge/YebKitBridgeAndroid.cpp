/*
 * Ties the layer to the native library's classes by their full names, which the compiler cannot
 * check: one takes the calls, the other two are what the proxies stand for.
 */
#include "game/sdk/bridge/YebKitBridgeAndroid.h"

#include "engine/base/Global.h"

namespace game {

NativeValue YebKitBridgeAndroid::Call(std::string_view method, NativeArguments arguments) {
    return Service<NativeBridge>().Call("yebgames.bridge.nimbe.YebKitBridge", method, arguments);
}

std::shared_ptr<NativeProxy> YebKitBridgeAndroid::NewCallbackProxy(Receiver receiver) {
    return std::make_shared<NativeProxy>("yebgames.bridge.nimbe.YebKitBridgeCallback", std::move(receiver));
}

// Separate from the general callback, because each live server request brings its own answer
// proxy.
std::shared_ptr<NativeProxy> YebKitBridgeAndroid::NewLiveServerProxy(Receiver receiver) {
    return std::make_shared<NativeProxy>("yebgames.bridge.nimbe.YebKitBridgeRequestLiveServerCallback",
                                         std::move(receiver));
}

} // namespace game
