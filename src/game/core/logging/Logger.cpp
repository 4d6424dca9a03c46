/*
 * Formats the game's messages and passes them to the engine's Log. Verbose and Info ask the
 * current LoggerService for its switch at each call, while the other levels go straight through.
 */
#include "game/core/logging/Logger.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "game/Prelude.h"
#include "game/core/logging/LoggerService.h"

namespace game {

bool Logger::IsVerbose() {
    // With no initialised service the answer is false, so early Info messages are dropped.
    return LoggerService::Instance() && LoggerService::Instance()->IsVerbose();
}

void Logger::Verbose(std::string_view message) {
    Info(message);
}

void Logger::Debug(std::string_view message) {
    Log::Info(message);
}

void Logger::Info(std::string_view message) {
    if (IsVerbose())
        Log::Info(message);
}

void Logger::Warning(std::string_view message) {
    Log::Warning(message);
}

void Logger::Error(std::string_view message) {
    Log::Error(message);
}

void Logger::Exception(const std::exception& exception) {
    Log::Exception(exception);
}

void Logger::Unexpected(std::string_view host, std::string_view message) {
    // Host "Board" with message "no card" gives "[Board]: Unexpected execution path; no card;".
    Error(Tagged(host, fmt::format("Unexpected execution path{}{}", message.empty() ? "" : "; ", message)));
}

void Logger::ExceptionOccured(const std::exception& exception, std::string_view host, std::string_view during) {
    // Context goes first, because the exception is written as a separate entry after it.
    Error(fmt::format("[{}]: exception occured during {};\n\nSEE EXCEPTION DETAILS IN NEXT LOG ENTRY\n\n\n", host,
                      during));
    Exception(exception);
}

std::string Logger::Tagged(std::string_view host, std::string_view message) {
    return fmt::format("[{}]: {};", host, message);
}

} // namespace game
