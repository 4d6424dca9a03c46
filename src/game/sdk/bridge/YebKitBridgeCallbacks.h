#pragma once

#include "engine/platform/NativeBridge.h"
#include "game/Prelude.h"

/// Receives what the native side has to say, and routes it on the main thread.
namespace game::YebKitBridgeCallbacks {

/// Registers as the native side's listener.
void Initialize();

/// Any thread. An unknown callback, or one with the wrong arguments, is reported like any other failure.
void Receive(std::string_view callback, NativeArguments arguments);

} // namespace game::YebKitBridgeCallbacks
