/*
 * Writes a message to the engine's log while the layer's log is switched on, and for a debug user
 * also to the bridge's debug console.
 */
#include "game/sdk/services/YebKitDebug.h"

#include "engine/base/Global.h"
#include "engine/base/TypeName.h"
#include "game/sdk/YebKit.h"

namespace game {

void YebKitDebug::LogMessage(const std::string& text) {
    if (const auto& debug = Global<YebKitDebug>(); debug.disableYebKitLogs || !debug._debugFlag)
        return;
    engine::Log::Info(text);
    if (YebKit::IsDebugUser())
        PKBridgeManager::DebugConsoleLog("verbose", text);
}

void YebKitDebug::InitDebugLogs(bool debugFlag) {
    auto& debug = Global<YebKitDebug>();
    // The disabling flag counts here and again in LogMessage, so setting it later still silences
    // the log.
    debug._debugFlag = debugFlag && !debug.disableYebKitLogs;
}

std::string WithTrace(const std::exception& exception) {
    return fmt::format("{}, stacktrace: {}", exception.what(), TypeName(typeid(exception)));
}

} // namespace game
