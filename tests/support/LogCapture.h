#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace support {

/// Collects the platform log for as long as it lives, from `least` up.
class LogCapture {
public:
    explicit LogCapture(engine::LogLevel least = engine::LogLevel::Info)
        : _previous(engine::Log::SetSink([this, least](engine::LogLevel level, std::string_view text) {
              if (level >= least)
                  Lines.emplace_back(text);
          })) {}
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { engine::Log::SetSink(std::move(_previous)); }

    /// How many entries contain `text`.
    int Count(std::string_view text) const {
        return std::ranges::count_if(Lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> Lines;

private:
    engine::Log::Sink _previous;
};

} // namespace support
