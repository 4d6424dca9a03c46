#pragma once

#include <map>

#include "game/sdk/config/RemoteConfig.h"

namespace host {

enum class AdKind { Interstitial, Rewarded };

/// Decides when a place may show an ad. Times are seconds since the start. A place that is "off" never may, and one in
/// a group follows the group's rules. Any other may always show a rewarded ad, and an interstitial by the defaults.
class AdPacing {
public:
    explicit AdPacing(bool isFirstStart) : _isFirstStart(isFirstStart) {}

    void Configure(game::RemoteConfig config) { _config = std::move(config); }

    /// The game's question. A group's force_impression_every lets every so many refused ones through.
    bool Ask(AdKind kind, std::string_view place, double time);
    bool Allows(AdKind kind, std::string_view place, double time) const;
    void OnClosed(AdKind kind, std::string_view place, double time);

    /// How long after the start the default rules hold interstitials back.
    int StartTimeout() const;

private:
    struct History {
        std::vector<double> Closes;
        int Refusals = 0;
    };

    const game::RCAdsGroupDTO& RulesFor(AdKind kind, std::string_view place) const;
    int StartTimeout(const game::RCAdsGroupDTO& rules) const;

    bool _isFirstStart;
    game::RemoteConfig _config;
    std::map<AdKind, double> _lastClose;
    std::map<std::string, History> _groups;
};

} // namespace host
