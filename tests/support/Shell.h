#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

namespace support {

/// Starts a shell command with no display, and reads what it writes; `$bin` is the folder of the programs.
class Shell {
public:
    explicit Shell(const std::string& command) {
        const std::string bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const std::string line = "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; bin='" + bin + "'; " + command;
        _output = popen(line.c_str(), "r");
    }
    Shell(const Shell&) = delete;

    std::string ReadLine() {
        char line[4096] = "";
        return std::fgets(line, sizeof line, _output) ? line : "";
    }

    /// Waits for the end, and gives the status as waitpid does.
    int Status() { return pclose(_output); }
    int ExitStatus() { return WEXITSTATUS(Status()); }

private:
    FILE* _output;
};

} // namespace support
