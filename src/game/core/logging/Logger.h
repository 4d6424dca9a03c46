#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "game/common/TypeExtensions.h"

namespace game {

/// The game's log. Verbose and Info print only while the LoggerService is verbose; the rest always print.
/// The forms that end in By name the host's type in front of the message: `Logger::ErrorBy(*this, "No card")`.
namespace Logger {

/// Ask before building a costly message.
bool IsVerbose();

void Verbose(std::string_view message);
void Debug(std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& exception);

/// For a branch that should be unreachable.
void Unexpected(std::string_view host, std::string_view message = {});
/// For an exception that was caught and survived.
void ExceptionOccured(const std::exception& exception, std::string_view host, std::string_view during);

std::string Tagged(std::string_view host, std::string_view message);

void VerboseBy(const auto& host, std::string_view message) {
    if (IsVerbose())
        Verbose(Tagged(TypeExtensions::GetReadableName(host), message));
}

void DebugBy(const auto& host, std::string_view message) {
    Debug(Tagged(TypeExtensions::GetReadableName(host), message));
}

void InfoBy(const auto& host, std::string_view message) {
    VerboseBy(host, message);
}

void WarningBy(const auto& host, std::string_view message) {
    Warning(Tagged(TypeExtensions::GetReadableName(host), message));
}

void ErrorBy(const auto& host, std::string_view message) {
    Error(Tagged(TypeExtensions::GetReadableName(host), message));
}

void UnexpectedBy(const auto& host, std::string_view message = {}) {
    Unexpected(TypeExtensions::GetReadableName(host), message);
}

void ExceptionOccuredBy(const std::exception& exception, const auto& host, std::string_view during) {
    ExceptionOccured(exception, TypeExtensions::GetReadableName(host), during);
}

} // namespace Logger

} // namespace game
