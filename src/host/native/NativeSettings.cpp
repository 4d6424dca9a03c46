#include "host/native/NativeSettings.h"

#include "engine/json/JsonMapping.h"
#include "engine/net/Url.h"
#include "engine/storage/DataFolder.h"

namespace host {

using namespace engine;

namespace {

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
    fields("interstitialSeconds", InterstitialSeconds);
    fields("rewardedSeconds", RewardedSeconds);
}

void RiiReward::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("amount", Amount);
    fields("duration", Duration);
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
    fields("seconds", Seconds);
    fields("full", Full);
    fields("rewards", Rewards);
}

void InPlaySettings::Describe(JsonFields& fields) {
    fields("fill", Fill);
    fields("revenue", Revenue);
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
    fields("stepSeconds", StepSeconds);
    fields("downloadSeconds", DownloadSeconds);
    fields("gdprApplicable", GdprApplicable);
    fields("bannerHeight", BannerHeight);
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
