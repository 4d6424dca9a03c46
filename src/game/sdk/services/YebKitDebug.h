#pragma once

#include <exception>
#include <string>

#include <fmt/format.h>

#include "game/Prelude.h"

namespace game {

/// The layer's own log, which is silent until the remote configuration marks a debug user. Main thread only.
class YebKitDebug {
public:
    static constexpr const char* LogTag = "[YebKit Nimbe]: ";
    static constexpr const char* LogTagError = "[YebKit Nimbe][Error]: ";

    static void Log(const std::string& message) { LogMessage(LogTag + message); }
    static void LogWarning(const std::string& message) { Log(message); }
    static void LogError(const std::string& message) { LogMessage(LogTagError + message); }

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Always at the plain level, errors too.
    static void LogMessage(const std::string& text);
    static void InitDebugLogs(bool debugFlag);

    bool disableYebKitLogs = false;

private:
    bool _debugFlag = false;
};

/// An exception as the layer's reports give it. There are no stack traces here, so its type stands in that place.
std::string WithTrace(const std::exception& exception);

} // namespace game
