#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Signal.h"
#include "engine/json/JsonForward.h"
#include "game/sdk/rii/PKRiiTypes.h"
#include "game/sdk/services/YebKitLanguage.h"

namespace game {

/// The native side reports each of these as its value plus one.
enum class EInitState { None, Platform, RemoteConfig, Consent, IDFA, Gdpr, Done };

struct RuntimeInfo {
    std::string version;
    /// The advertising identifier, and the vendor's.
    std::string idfa;
    std::string idfv;
    std::string deviceOs;
    std::string deviceModel;
    std::string language;

    void Describe(JsonFields& fields);
};

struct AdInfo {
    std::string Placement;
    std::string Network;
    std::string CreativeId;

    void Describe(JsonFields& fields);
};

struct AdRevenueInfo : AdInfo {
    double Revenue = 0;
    std::string Currency;

    void Describe(JsonFields& fields);
};

/// How the SDK layer starts, and where the native side's events come out.
struct YebKitConfig {
    std::string appKey;
    bool attributionConfigUpdate = false;

    /// Not raised for the first document.
    Signal<> remoteConfigUpdated;
    Signal<int> yebCatalogueRewarded;
    /// With the kind of placement.
    Signal<const std::string&, const AdRevenueInfo&> adRevenuePaid;
    Signal<const std::string&, const AdInfo&> adDisplayed;
    Signal<> onBannerDisplayStarted;
    Signal<const std::string&> onDeepLinkReceived;
    Signal<bool> onLogInStateChanged;
    Signal<bool> onSupportRequestSubmitted;
    Signal<int> offerwallCashRewarded;
    Signal<bool> offerwallNoAdsRewarded;
    Signal<> showOfferwallRewardPopup;
    Signal<> closeOfferwallRewardPopup;
    /// With the event's name and its slots.
    Callback<const std::string&, const Json&> eventTracked;
    Signal<const PKRewardData&> adRewardReceived;
    Signal<> showNoAdsOffer;
    Signal<const std::string&> notificationTokenReceived;

    YebKitLanguage overrideSystemLanguage = StoredLanguageOverride();
    int overrideAnalyticSegment = -1;
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    bool disableInterstitial = false;
    bool customNotificationRequest = false;
    int canvasSortingOrder = 10000;
    std::string playerId;
};

/// What the native side is told of the start configuration.
struct YebKitConfigDTO {
    YebKitConfig& Source;

    void Describe(JsonFields& fields);
};

} // namespace game
