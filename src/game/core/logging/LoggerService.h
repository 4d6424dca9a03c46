#pragma once

#include <exception>
#include <string_view>

#include "game/core/logging/Logger.h"

namespace game {

/// What a service that is handed its logger writes to.
class ILoggerService {
public:
    virtual ~ILoggerService() = default;

    virtual bool IsVerbose() const = 0;
    /// Verbose and Info print only while IsVerbose; the others always do.
    virtual void Verbose(std::string_view message) const = 0;
    virtual void Debug(std::string_view message) const = 0;
    virtual void Info(std::string_view message) const = 0;
    virtual void Warning(std::string_view message) const = 0;
    virtual void Error(std::string_view message) const = 0;
    virtual void Exception(const std::exception& exception) const = 0;
};

/// Writes to the platform log, and holds the verbose switch that Logger obeys.
class LoggerService final : public ILoggerService {
public:
    explicit LoggerService(bool verbose = false) : _verbose(verbose) {}
    LoggerService(const LoggerService&) = delete;
    ~LoggerService() override;

    /// The first one that was initialised, for as long as it lives.
    static const LoggerService* Instance();
    void Initialize();

    bool IsVerbose() const override { return _verbose; }
    void Verbose(std::string_view message) const override { Info(message); }
    void Debug(std::string_view message) const override;
    void Info(std::string_view message) const override;
    void Warning(std::string_view message) const override;
    void Error(std::string_view message) const override;
    void Exception(const std::exception& exception) const override;

    /// As in Logger, but under this service's own switch.
    void VerboseBy(const auto& host, std::string_view message) const { InfoBy(host, message); }
    void DebugBy(const auto& host, std::string_view message) const { Logger::DebugBy(host, message); }
    void InfoBy(const auto& host, std::string_view message) const {
        if (_verbose)
            DebugBy(host, message);
    }
    void WarningBy(const auto& host, std::string_view message) const { Logger::WarningBy(host, message); }
    void ErrorBy(const auto& host, std::string_view message) const { Logger::ErrorBy(host, message); }
    void Unexpected(std::string_view host, std::string_view message = {}) const { Logger::Unexpected(host, message); }
    void ExceptionOccured(const std::exception& exception, std::string_view host, std::string_view during) const {
        Logger::ExceptionOccured(exception, host, during);
    }

private:
    bool _verbose;
};

} // namespace game
