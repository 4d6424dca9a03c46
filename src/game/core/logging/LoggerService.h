#pragma once

#include <exception>
#include <string_view>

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

private:
    bool _verbose;
};

} // namespace game
