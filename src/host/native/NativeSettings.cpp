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

void NativeSettings::Describe(JsonFields& fields) {
    fields("appKey", Deployment.AppKey);
    DescribeHost(fields, "configHost", Deployment.ConfigHost);
    DescribeHost(fields, "liveHost", Deployment.LiveHost);
    DescribeHost(fields, "promoHost", Deployment.PromoHost);
    fields("ads", Ads);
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
        return FromJsonText<NativeSettings>(ReadWholeFile(path));
    } catch (const JsonError& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

} // namespace host
