#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/json/JsonForward.h"
#include "engine/storage/DataFolder.h"

namespace host {

/// What the native side remembers from one start to the next, apart from the game's preferences.
struct Installation {
    std::string AdvertisingId;
    std::string DeviceId;
    int Starts = 0;
    bool ConsentGiven = true;
    bool RatePageShown = false;
    bool LoggedIn = false;
    /// Rewards that the player earned instead of an interstitial.
    int SkipsLeft = 0;
    engine::DateTime NoAdsUntil;
    engine::DateTime NoBannerUntil;

    /// A larger file is damaged, and is not read; the record takes some 300 bytes.
    static constexpr std::uint64_t LargestFile = 64 << 10;

    /// A new one when the file is missing or damaged. Neither throws.
    static Installation Load(const engine::DataFolder& folder);
    void Save(const engine::DataFolder& folder) const;

    void Describe(engine::JsonFields& fields);
};

} // namespace host
