#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/json/JsonForward.h"
#include "game/sdk/config/DeploymentSettings.h"

namespace host {

struct AdSettings {
    /// Whether there is ever an ad to show.
    bool Fill = true;
    /// Says that an ad is available, and then will not show it.
    bool Refuse = false;
    /// Closes every ad after a moment, with no reward.
    bool CloseEarly = false;
    double InterstitialSeconds = 2;
    double RewardedSeconds = 5;

    void Describe(engine::JsonFields& fields);
};

/// A reward that the stand-in offers instead of an interstitial, as the native side sends it.
struct RiiReward {
    /// Skip 2, RemoveBanner 3 and RemoveAd 4 the stand-in carries out itself; the game pays Soft 0, Hard 1 and
    /// Custom 5, when it listens for them.
    int Type = 2;
    int Amount = 0;
    /// Seconds.
    int Duration = 0;
    std::string LocalizationCode;

    void Describe(engine::JsonFields& fields);
};

/// Whether an accepted interstitial first offers a rewarded video instead. Off unless the settings say.
struct RiiSettings {
    bool Enabled = false;
    /// Of the countdown.
    int Seconds = 8;
    /// Opens as the full popup rather than as the icon.
    bool Full = false;
    /// Offered in turn.
    std::vector<RiiReward> Rewards = DefaultRewards();

    static std::vector<RiiReward> DefaultRewards();

    void Describe(engine::JsonFields& fields);
};

/// The ad that the native side would draw over a rectangle of the game.
struct InPlaySettings {
    bool Fill = false;
    /// Of one showing, as the native side reports it.
    double Revenue = 0.0003;
    bool Force = false;

    void Describe(engine::JsonFields& fields);
};

/// The file named by --native; docs/operating.md describes it.
struct NativeSettings {
    /// A few settings and the messages of a language or two fill a few kilobytes.
    static constexpr std::uint64_t LargestFile = 1 << 20;

    game::DeploymentSettings Deployment;
    AdSettings Ads;
    RiiSettings Rii;
    InPlaySettings InPlay;
    /// Between one start-up state and the next; they never come quicker than one to a frame.
    double StepSeconds = 0;
    /// The time-out for a remote configuration at an address.
    double DownloadSeconds = 3;
    bool GdprApplicable = true;
    /// Logical pixels.
    float BannerHeight = 0;
    /// Localised texts by key.
    std::map<std::string, std::string> Messages;
    /// The store's prices and whether it is ready, as a file; empty for the packaged list.
    std::string PriceList;
    /// Native methods that fail, for trying how the game copes.
    std::vector<std::string> Throwing;

    /// Throws with one line that names the file and the fault, also for a number outside its range.
    static NativeSettings Read(const std::string& path);

    void Describe(engine::JsonFields& fields);
};

} // namespace host
