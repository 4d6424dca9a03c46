/*
 * Writes a service's messages to the engine's Log and publishes one service for the static Logger
 * to consult. Initialize does the publishing and the destructor withdraws it.
 */
#include "game/core/logging/LoggerService.h"

#include "engine/base/Log.h"
#include "game/Prelude.h"

namespace game {
namespace {

const LoggerService* instance = nullptr;

} // namespace

LoggerService::~LoggerService() {
    // A service that was never published must not clear another's registration.
    if (instance == this)
        instance = nullptr;
}

const LoggerService* LoggerService::Instance() {
    return instance;
}

void LoggerService::Initialize() {
    // A later service leaves the first in place.
    if (!instance)
        instance = this;
    Info("[Logger]: Initialized successfully");
}

void LoggerService::Debug(std::string_view message) const {
    Log::Info(message);
}

void LoggerService::Info(std::string_view message) const {
    if (_verbose)
        Log::Info(message);
}

void LoggerService::Warning(std::string_view message) const {
    Log::Warning(message);
}

void LoggerService::Error(std::string_view message) const {
    Log::Error(message);
}

void LoggerService::Exception(const std::exception& exception) const {
    Log::Exception(exception);
}

} // namespace game
