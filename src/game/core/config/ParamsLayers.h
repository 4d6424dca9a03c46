#pragma once

#include <string>

namespace game {

/// The texts that the configuration is resolved from, lowest layer first; a blank one is skipped.
struct ParamsLayers {
    /// Where the packaged text lies among the game's packaged files.
    static constexpr const char* PackagedFile = "config/default.json";

    std::string Packaged{};
    /// Any sections.
    std::string RemoteParams{};
    /// The topics, each with its own sections only.
    std::string Gameplay{};
    std::string Economy{};
    std::string Farm{};
    std::string Events{};
    std::string Collections{};
};

} // namespace game
