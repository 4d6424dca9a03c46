#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The platform log: standard error, unless a sink is set. Any thread may write.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
/// Writes the exception's type and message.
void Exception(const std::exception& exception);
void Exception(std::exception_ptr exception);

/// Sends all entries to `sink` (an empty one means standard error) and returns the previous one.
Sink SetSink(Sink sink);

} // namespace Log

/// Logs and counts an exception that nobody handled.
void ReportUncaught(std::exception_ptr exception);

/// How many exceptions have been reported as uncaught since the game was launched.
int UncaughtCount();

/// Runs `action` as a callback boundary: what it throws is reported, and the caller goes on.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        ReportUncaught(std::current_exception());
    }
}

} // namespace engine
