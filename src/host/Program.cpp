#include "host/Program.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace host {
namespace {

constexpr int FailureStatus = 1;
constexpr int UsageStatus = 2;

std::atomic<bool> quitSignalled = false;

void CatchSignals() {
    struct sigaction quit = {};
    quit.sa_handler = [](int) { quitSignalled = true; };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &quit, nullptr);
    // A closed pipe or a file size limit must fail the write, not end the process before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

engine::Vec2i ParseSize(const std::string& text) {
    constexpr int Smallest = 90;
    constexpr int Largest = 8192;
    engine::Vec2i size;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        glm::clamp(size, Smallest, Largest) != size)
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", Smallest, Largest));
    return size;
}

// What was printed may still wait in a buffer, and a full disk or a closed pipe shows only when it is written: text
// that never arrived is a failure, as any other is.
std::optional<std::string> FlushStandardOutput() {
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int reason = errno;
    if (flushed && !std::ferror(stdout) && std::cout.good())
        return std::nullopt;
    return reason != 0 ? fmt::format("Cannot write to standard output: {}", std::strerror(reason))
                       : std::string("Cannot write to standard output");
}

void AddCommonOptions(CLI::App& app, Options& options) {
    app.add_option("--data", options.DataFolder, "The folder for the save and the caches")->type_name("DIR");
    app.add_option("--remote", options.Remote, "The remote configuration")
        ->type_name("FILE|URL|none|everything-on|variants")
        ->capture_default_str();
    app.add_option("--native", options.NativeFile, "Settings of the native SDK's stand-in, in JSON")->type_name("FILE");
    app.add_option("--bundles", options.BundlesFolder, "The folder of installed level bundles")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.Size = ParseSize(text); }, "The screen's size in pixels")
        ->type_name("WxH");
    app.add_flag("--notch", options.Notch, "Keep clear of a phone's notch and home bar");
    app.add_flag("--verbose", options.Verbose, "Log everything");
}

} // namespace

int Program::Main(int argc, char** argv) const {
    // Standard error may be closed or on a full disk; the exit status says what the line would have said.
    const auto complain = [this](std::string text) {
        std::ranges::replace(text, '\n', ' ');
        const std::string line = fmt::format("{}: {}\n", Name, text);
        std::fwrite(line.data(), 1, line.size(), stderr);
    };
    CLI::App app(Summary, Name);
    AddCommonOptions(app, Chosen);
    if (AddOwnOptions)
        AddOwnOptions(app);
    try {
        app.parse(argc, argv);
        CatchSignals();
        Run();
    } catch (const CLI::Success& help) {
        app.exit(help);
    } catch (const CLI::ParseError& error) {
        complain(fmt::format("{} (try --help)", error.what()));
        return UsageStatus;
    } catch (const std::exception& error) {
        complain(error.what());
        return FailureStatus;
    }
    if (const std::optional<std::string> failure = FlushStandardOutput()) {
        complain(*failure);
        return FailureStatus;
    }
    return 0;
}

bool QuitSignalled() {
    return quitSignalled;
}

} // namespace host
