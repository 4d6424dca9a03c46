#pragma once

#include "game/sdk/YebKitConfig.h"
#include "game/sdk/bridge/PKBridgeManager.h"
#include "game/sdk/config/RemoteConfig.h"

namespace game {

class PGSBridge;

/// All of the publisher's SDK that game code calls. Nothing here throws: a query that fails gives false, 0 or no text.
/// Ads go through InterstitialsController and analytics through YebKitTrack, rather than straight here.
namespace YebKit {

using Text = std::string;
using Long = std::int64_t;

/// Once; the native side then takes some frames to get ready.
void init(std::shared_ptr<YebKitConfig> config);
bool isInitialized();
/// 0 to 1.
float initializedProgress();
EInitState GetInitState();
YebKitConfig& config();
/// These hold the built-in defaults until a document comes, and change in place with each later one.
const RemoteConfig& remoteConfig();
const YebKitGameConfig& gameConfig();
RuntimeInfo runtimeInfo();
int GetVersion();
game::PGSBridge& PGSBridge();

/// Each kind of query reaches the native side at most once in 500 ms. Between those it repeats the last answer.
bool isInterstitialAvailable(const Text& place, int countdown = 0);
bool isRewardedAvailable(const Text& place);
/// Whether the remote configuration leaves the place switched on.
bool isRewardedPlacementAvailable(const Text& place);
/// When these give true, `onClose` is called once later; when false, never.
bool showInterstitial(const Text& place, Action onClose = {});
bool showInterstitialWithPopup(const Text& place, int countdown, Action onShow = {}, Action onClose = {});
bool showInterstitialOrRewarded(const Text& place, int countdown, Callback<PKRiiPopupState> onStateChanged,
                                Action onClose);
/// Answers exactly once whether the reward was earned: at once when no ad can start.
void showRewarded(const Text& place, Callback<bool> onClose);
inline constexpr auto& showBanner = PKBridgeManager::ShowBanner;
inline constexpr auto& hideBanner = PKBridgeManager::HideBanner;
bool IsBannerEnabled();

void trackEvent(Text name, Text extra1 = {}, Text extra2 = {}, Text context = {});
void trackEvent(Text name, Long param1, Text extra1 = {}, Text extra2 = {}, Text context = {});
void trackEvent(Text name, Long param1, Long param2, Text extra1 = {}, Text extra2 = {}, Text context = {});
void trackEvent(Text name, Long param1, Long param2, Long param3, Text extra1 = {}, Text extra2 = {},
                Text context = {});
void trackTagEvent(Text name, Text tag, Long param1 = 0, Long param2 = 0, Text extra1 = {}, Text extra2 = {},
                   Text context = {});
/// The native side holds on to any event that comes before it is ready.
inline constexpr auto& trackEventWithoutInit = PKBridgeManager::TrackEvent;
void logFirebaseEvent(const Text& name);
void logFirebaseEvent(const Text& name, const Text& parameter, const Json& value);
void logFirebaseEvent(const Text& name, const Json& parameters);

/// Always known.
std::optional<bool> isGdprApplicable();
bool showRateAppPopup();

/// The key itself when there is no such message. "{0}" to "{4}" in it are replaced by the values.
Text getLocalizedString(const Text& key, const Text& val1 = {}, const Text& val2 = {}, const Text& val3 = {},
                        const Text& val4 = {}, const Text& val5 = {});
bool hasLocalizedMessage(const Text& key);
YebKitLanguage getCurrentLanguage();
/// For this run; and for all later ones too.
void changeLanguage(YebKitLanguage language);
void overrideSystemLanguage(YebKitLanguage language);

bool IsDebugUser();
void DisableYebKitLogs(bool disabled = true);
/// Goes with every "pk_nimbe_exception" from now on.
void SetNimbeExceptionContext(Text context);
/// Answers with success and the server's seconds since 1970.
void GetServerTimestamp(Callback<bool, Long> callback);
/// These answer with JSON.
void RequestLiveServer(const Text& name, const Text& data, Callback<const Text&> onResult);
void RequestPayerPrediction(Callback<const Text&> onResult);
int GetOfferwallType();

/// Measures the frame rate from the start of a tag to its end, or for a number of seconds.
void startFPSTag(const Text& tag);
void endFPSTag(const Text& tag);
void startTimeFPSTag(const Text& tag, float seconds);
void SetFPSGameContext(Text context);

// The rest go straight to the native side; PKBridgeManager.h has their arguments.

// Ads.
inline constexpr auto& GetInterstitialStartTimeout = PKBridgeManager::GetStartInterstitialTimeout;
inline constexpr auto& trackInterstitialOffer = PKBridgeManager::TrackInterstitialOffer;
inline constexpr auto& trackRewardedOffer = PKBridgeManager::TrackRewardedOffer;
using PKBridgeManager::GetBackgroundBannerSize;
using PKBridgeManager::ShowOfferwall;

// Analytics.
inline constexpr auto& trackApplicationLoaded = PKBridgeManager::TrackApplicationLoaded;
inline constexpr auto& trackScreen = PKBridgeManager::TrackScreen;
inline constexpr auto& trackClick = PKBridgeManager::TrackClick;
using PKBridgeManager::TrackInAppOffer;
inline constexpr auto& trackLevelStarted = PKBridgeManager::TrackLevelStarted;
inline constexpr auto& trackLevelPaused = PKBridgeManager::TrackLevelPaused;
inline constexpr auto& trackLevelContinued = PKBridgeManager::TrackLevelContinued;
inline constexpr auto& trackLevelCompleted = PKBridgeManager::TrackLevelCompleted;
inline constexpr auto& trackLevelFailed = PKBridgeManager::TrackLevelFailed;
inline constexpr auto& trackLevelExtraStarted = PKBridgeManager::TrackLevelExtraStarted;
inline constexpr auto& trackLevelExtraPaused = PKBridgeManager::TrackLevelExtraPaused;
inline constexpr auto& trackLevelExtraContinued = PKBridgeManager::TrackLevelExtraContinued;
inline constexpr auto& trackLevelExtraCompleted = PKBridgeManager::TrackLevelExtraCompleted;
inline constexpr auto& trackLevelExtraFailed = PKBridgeManager::TrackLevelExtraFailed;
inline constexpr auto& trackLevelStageStarted = PKBridgeManager::TrackLevelStageStarted;
inline constexpr auto& trackLevelStagePaused = PKBridgeManager::TrackLevelStagePaused;
inline constexpr auto& trackLevelStageContinued = PKBridgeManager::TrackLevelStageContinued;
inline constexpr auto& trackLevelStageCompleted = PKBridgeManager::TrackLevelStageCompleted;
inline constexpr auto& trackLevelStageFailed = PKBridgeManager::TrackLevelStageFailed;
inline constexpr auto& trackChunkStarted = PKBridgeManager::TrackChunkStarted;
inline constexpr auto& trackChunkPaused = PKBridgeManager::TrackChunkPaused;
inline constexpr auto& trackChunkContinued = PKBridgeManager::TrackChunkContinued;
inline constexpr auto& trackChunkCompleted = PKBridgeManager::TrackChunkCompleted;
inline constexpr auto& trackChunkFailed = PKBridgeManager::TrackChunkFailed;
inline constexpr auto& overrideTrackLevel = PKBridgeManager::OverrideTrackLevel;
inline constexpr auto& trackTutorialCompleted = PKBridgeManager::TrackTutorialCompleted;
inline constexpr auto& trackTutorialStep = PKBridgeManager::TrackTutorialStep;
inline constexpr auto& trackSoftIncome = PKBridgeManager::TrackSoftIncome;
inline constexpr auto& trackSoftOutcome = PKBridgeManager::TrackSoftOutcome;
inline constexpr auto& trackHardIncome = PKBridgeManager::TrackHardIncome;
inline constexpr auto& trackHardOutcome = PKBridgeManager::TrackHardOutcome;
inline constexpr auto& trackItem = PKBridgeManager::TrackItem;
inline constexpr auto& trackItemLoss = PKBridgeManager::TrackItemLoss;

// Consent, pages and the account.
inline constexpr auto& revokeGdprConsent = PKBridgeManager::RevokeGdprConsent;
using PKBridgeManager::GetGdprStatus;
inline constexpr auto& showCustomRateAppPopup = PKBridgeManager::ShowCustomRateAppPopup;
inline constexpr auto& IsRateAppPopupShown = PKBridgeManager::GetRateAppStatus;
using PKBridgeManager::GetPrivacyPolicyLink;
using PKBridgeManager::OpenCustomUrl;
using PKBridgeManager::OpenSupportPage;
inline constexpr auto& YebAuthLogin = PKBridgeManager::YebLogin;
inline constexpr auto& YebAuthProfile = PKBridgeManager::OpenYebProfile;
inline constexpr auto& IsYebAuthLoggedIn = PKBridgeManager::IsUserLoggedIn;
inline constexpr auto& SetYebAuthExternalIds = PKBridgeManager::SetExternalIds;

// The device and the player.
inline constexpr auto& BuildVersion = PKBridgeManager::GetAppVersionFullName;
using PKBridgeManager::GetAttributionData;
using PKBridgeManager::GetFreeMemory;
using PKBridgeManager::GetPlayingTime;
using PKBridgeManager::GetSessionId;
using PKBridgeManager::GetTotalMemory;
using PKBridgeManager::SetExperimentDeviceId;
using PKBridgeManager::SetGameContext;
using PKBridgeManager::SetPlayerId;
using PKBridgeManager::SetRealmParams;
inline constexpr auto& getLocalizedTuple = PKBridgeManager::GetLocalizedTuple;
inline constexpr auto& GetFullCurrentLanguage = PKBridgeManager::GetCurrentLanguage;

// Notifications.
using PKBridgeManager::GetNotificationToken;
using PKBridgeManager::RequestNotificationToken;
inline constexpr auto& ScheduleLocalNotification = PKBridgeManager::ScheduleNotification;
inline constexpr auto& RemoveAllDeliveredLocalNotifications = PKBridgeManager::RemoveAllDeliveredNotifications;
inline constexpr auto& RemoveDeliveredLocalNotification = PKBridgeManager::RemoveDeliveredNotification;
inline constexpr auto& RemoveAllScheduledLocalNotifications = PKBridgeManager::RemoveAllScheduledNotifications;
inline constexpr auto& RemoveScheduledLocalNotification = PKBridgeManager::RemoveScheduledNotification;

// Remote configuration.
using PKBridgeManager::RequestRemoteConfigUpdate;
inline constexpr auto& requestConfigMigration = PKBridgeManager::RequestConfigMigration;
using PKBridgeManager::GetRequestConfigTimestamp;

// Outside analytics services.
inline constexpr auto& isFacebookSDKInitialized = PKBridgeManager::IsFacebookSdkInitialized;
inline constexpr auto& logFBAppEvent = PKBridgeManager::LogFacebookEvent;
inline constexpr auto& setFirebaseUserProperty = PKBridgeManager::SetFirebaseUserProperty;
inline constexpr auto& SetFirebaseUserId = PKBridgeManager::SetFirebaseUID;
inline constexpr auto& setCrashlyticsParam = PKBridgeManager::SetCrashlyticsParam;
inline constexpr auto& logCrashlytics = PKBridgeManager::LogCrashlytics;
inline constexpr auto& logCrashlyticsException = PKBridgeManager::LogCrashlyticsException;

} // namespace YebKit
} // namespace game
