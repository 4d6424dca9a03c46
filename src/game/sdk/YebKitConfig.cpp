/*
 * Maps the SDK's records to JSON fields. RuntimeInfo is read from the native side's text and
 * YebKitConfigDTO is written for it, so those field names must match what that side uses.
 */
#include "game/sdk/YebKitConfig.h"

#include "engine/json/JsonMapping.h"

namespace game {

void RuntimeInfo::Describe(JsonFields& fields) {
    fields("version", version);
    fields("idfa", idfa);
    fields("idfv", idfv);
    fields("deviceOs", deviceOs);
    fields("deviceModel", deviceModel);
    fields("language", language);
}

void AdInfo::Describe(JsonFields& fields) {
    fields("placement", Placement);
    fields("network", Network);
    fields("creativeId", CreativeId);
}

void AdRevenueInfo::Describe(JsonFields& fields) {
    // The base fields go into the same object, so the revenue sits beside the placement and not in
    // a nested record.
    AdInfo::Describe(fields);
    fields("revenue", Revenue);
    fields("currency", Currency);
}

void YebKitConfigDTO::Describe(JsonFields& fields) {
    // The language travels as its code. Since this is a local copy, the mapping serves writing
    // only: a value read into it would not reach Source.
    std::string language(CodeOf(Source.overrideSystemLanguage));
    bool never = false;
    fields("appKey", Source.appKey);
    fields("attributionConfigUpdate", Source.attributionConfigUpdate);
    fields("overrideSystemLanguage", language);
    fields("overrideAnalyticSegment", Source.overrideAnalyticSegment);
    fields("disableAutoBanner", Source.disableAutoBanner);
    fields("disableAutoBannerTimeouts", Source.disableAutoBannerTimeouts);
    fields("disableInterstitial", Source.disableInterstitial);
    fields("customNotificationRequest", Source.customNotificationRequest);
    // These two are sent as false whatever the config holds.
    fields("disableBanner", never);
    fields("facebookAutoLoggingEnabled", never);
    fields("playerId", Source.playerId);
}

} // namespace game
