/*
 * Passes each entry, under one lock, to the sink or else to standard error, and keeps the count of
 * uncaught exceptions.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

#include <fmt/format.h>

#include "engine/base/Global.h"
#include "engine/base/TypeName.h"

namespace engine {
namespace {

// Recursive, so that a sink may itself log on the same thread without deadlock.
std::recursive_mutex logMutex;
Log::Sink logSink;

// Held through Global, so the count starts again from zero after ResetGlobals.
struct UncaughtExceptions {
    int Count = 0;
};

void Write(LogLevel level, std::string_view text) {
    const std::lock_guard lock(logMutex);
    if (logSink)
        return logSink(level, text);
    // Indexed by LogLevel, so the order must follow that enumeration.
    constexpr std::string_view Prefixes[] = {"", "warning: ", "error: ", "exception: "};
    const std::string line = fmt::format("{}{}\n", Prefixes[static_cast<int>(level)], text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}

void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}

void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Exception(const std::exception& exception) {
    Write(LogLevel::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

void Log::Exception(std::exception_ptr exception) {
    try {
        // Rethrowing is how the type behind the pointer is found. A null pointer writes nothing.
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        Exception(known);
    } catch (...) {
        Write(LogLevel::Exception, "An exception of an unknown type");
    }
}

Log::Sink Log::SetSink(Sink sink) {
    // Waits for an entry that another thread is still writing, so that thread is done with the old
    // sink when it is returned.
    const std::lock_guard lock(logMutex);
    return std::exchange(logSink, std::move(sink));
}

void ReportUncaught(std::exception_ptr exception) {
    // Global is for the main thread only, so this is too, although Log takes entries from any
    // thread.
    ++Global<UncaughtExceptions>().Count;
    Log::Exception(exception);
}

int UncaughtCount() {
    return Global<UncaughtExceptions>().Count;
}

} // namespace engine
