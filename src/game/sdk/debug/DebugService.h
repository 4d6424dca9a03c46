#pragma once

#include <deque>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Global.h"
#include "game/Prelude.h"

namespace game {

/// What the layer's debug menu shows and sets. None of it outlives the process.
struct DebugService {
    struct ShownAd {
        std::string Type;
        std::string Time;
        std::string Network;
        std::string CreativeId;
    };

    static DebugService& Instance() { return Global<DebugService>(); }

    void AddShownAd(ShownAd ad) {
        constexpr std::size_t MostKept = 100;
        ShownAds.push_back(std::move(ad));
        if (ShownAds.size() > MostKept)
            ShownAds.pop_front();
    }

    DateTime StartTime;
    /// Only ever for a debug user.
    bool IsStarted = false;
    bool InterstitialDisabled = false;
    bool RewardedDisabled = false;
    std::deque<ShownAd> ShownAds;
};

} // namespace game
