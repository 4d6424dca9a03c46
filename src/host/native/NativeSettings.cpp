#include "host/native/NativeSettings.h"

#include "engine/json/JsonMapping.h"
#include "engine/net/Url.h"
#include "engine/storage/DataFolder.h"

namespace host {

using namespace engine;

namespace {

/// Ad networks play no ad longer than half a minute.
constexpr double LongestAdSeconds = 30;
/// Seven steps of this are slower than any phone's start.
constexpr double SlowestStepSeconds = 5;
/// A time-out of nothing would be none at all, and the start would wait for ever on a source that never answers.
constexpr double ShortestDownloadSeconds = 0.01;
/// The start waits this long at most for a source that does not answer.
constexpr double LongestDownloadSeconds = 60;
/// Logical pixels: a phone's tallest banner, of 90 dp, is some 270 of them, and the game's controls sit above it.
constexpr float TallestBanner = 400;
/// Of the popup that offers a reward instead of an ad; they count down for a few seconds.
constexpr int LongestCountdownSeconds = 60;
/// Soft 0 to Custom 5, the rewards that the native side knows.
constexpr int LastRewardType = 5;
/// Far more of a skip or of gems than any offer gives.
constexpr int LargestRewardAmount = 10000;
/// No ads or no banner for a week at the most.
constexpr int LongestRewardSeconds = 7 * 24 * 60 * 60;
/// In dollars: a dollar for one showing is far beyond what any ad earns.
constexpr double LargestInPlayRevenue = 1;

/// Refuses a number outside its range, naming the member: past it, an ad covers the game for good, the banner pushes
/// the board's controls off the screen, or the start waits for ever.
template <class T>
void Within(JsonFields& fields, const char* name, T& value, T least, T most) {
    fields(name, value);
    if (fields.IsReading() && !(value >= least && value <= most))
        throw JsonError(fmt::format("Expected a number from {} to {}.", least, most), name);
}

void DescribeHost(JsonFields& fields, const char* name, std::string& host) {
    fields(name, host);
    if (!host.empty() && (!IsWebAddress(host) || host.ends_with('/')))
        throw JsonError("Expected an http or https address with no slash at the end.", name);
}

} // namespace

void AdSettings::Describe(JsonFields& fields) {
    fields("fill", Fill);
    fields("refuse", Refuse);
    fields("closeEarly", CloseEarly);
    Within(fields, "interstitialSeconds", InterstitialSeconds, 0.0, LongestAdSeconds);
    Within(fields, "rewardedSeconds", RewardedSeconds, 0.0, LongestAdSeconds);
}

void RiiReward::Describe(JsonFields& fields) {
    Within(fields, "type", Type, 0, LastRewardType);
    Within(fields, "amount", Amount, 0, LargestRewardAmount);
    Within(fields, "duration", Duration, 0, LongestRewardSeconds);
    fields("localization_code", LocalizationCode);
}

std::vector<RiiReward> RiiSettings::DefaultRewards() {
    constexpr int TenMinutes = 600;
    return {{.Type = 2, .Amount = 1, .LocalizationCode = "rii_skip_reward"},
            {.Type = 4, .Duration = TenMinutes, .LocalizationCode = "rii_no_ads_reward"},
            {.Type = 3, .Duration = TenMinutes, .LocalizationCode = "rii_no_banner_reward"}};
}

void RiiSettings::Describe(JsonFields& fields) {
    fields("enabled", Enabled);
    Within(fields, "seconds", Seconds, 0, LongestCountdownSeconds);
    fields("full", Full);
    fields("rewards", Rewards);
}

void InPlaySettings::Describe(JsonFields& fields) {
    fields("fill", Fill);
    Within(fields, "revenue", Revenue, 0.0, LargestInPlayRevenue);
    fields("force", Force);
}

void NativeSettings::Describe(JsonFields& fields) {
    fields("appKey", Deployment.AppKey);
    DescribeHost(fields, "configHost", Deployment.ConfigHost);
    DescribeHost(fields, "liveHost", Deployment.LiveHost);
    DescribeHost(fields, "promoHost", Deployment.PromoHost);
    fields("packageName", Deployment.PackageName);
    fields("googleStorePage", Deployment.GoogleStorePage);
    fields("amazonStorePage", Deployment.AmazonStorePage);
    fields("ads", Ads);
    fields("rii", Rii);
    fields("inPlay", InPlay);
    Within(fields, "stepSeconds", StepSeconds, 0.0, SlowestStepSeconds);
    Within(fields, "downloadSeconds", DownloadSeconds, ShortestDownloadSeconds, LongestDownloadSeconds);
    fields("gdprApplicable", GdprApplicable);
    Within(fields, "bannerHeight", BannerHeight, 0.0f, TallestBanner);
    fields("messages", Messages);
    fields("priceList", PriceList);
    fields("throwing", Throwing);
}

NativeSettings NativeSettings::Read(const std::string& path) {
    try {
        return FromJsonText<NativeSettings>(ReadWholeFile(path, LargestFile));
    } catch (const JsonError& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

} // namespace host
