#pragma once

#include <functional>

#include "host/Options.h"

namespace CLI {
class App;
}

namespace host {

/// What the main functions of the game and the driver have in common.
struct Program {
    const char* Name;
    const char* Summary;
    /// Filled from the command line before Run.
    Options& Chosen;
    std::function<void()> Run;
    std::function<void(CLI::App&)> AddOwnOptions{};

    /// The exit status. A bad option, anything that Run throws, or text that standard output did not take, such as the
    /// help, is one line on standard error and a failing status.
    int Main(int argc, char** argv) const;
};

/// Whether SIGINT, SIGTERM or SIGHUP has come since Main began. They also interrupt a read of standard input.
bool QuitSignalled();

} // namespace host
