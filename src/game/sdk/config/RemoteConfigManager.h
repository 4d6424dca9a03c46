#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "game/sdk/config/RemoteConfig.h"

namespace game {

/// Holds the current remote configuration. A document replaces it whole, or not at all.
class RemoteConfigManager {
public:
    static RemoteConfigManager& Instance();

    /// A kept or downloaded document that is larger is refused before it is read, as an unreadable one; a full one is
    /// some 60 KB.
    static constexpr std::uint64_t LargestDocument = 4 << 20;

    const RemoteConfig& Config() const { return _config; }
    /// Whether a document has been taken, or the layer's own download has ended.
    bool Initialized() const { return _initialized; }

    /// Takes a document from the native side. Throws JsonError for one that begins well and cannot be read.
    void ConfigInitialized(const std::string& data);

    /// The layer's own way to a document, which the game does not use: the local copy first if that is asked for, and
    /// then a download.
    Routine RequestRemoteConfigUpdate();
    /// From the last download, or else from the package.
    void InitializeLocalConfig(const std::string& appKey, const std::string& version);

    bool ReadsLocalConfigFirst = true;

private:
    Routine DownloadRemoteConfig(std::string appKey, std::string version);
    /// Reports a failure as one of `step`.
    bool TryTake(const std::string& text, std::string_view step);

    RemoteConfig _config;
    bool _initialized = false;
};

} // namespace game
