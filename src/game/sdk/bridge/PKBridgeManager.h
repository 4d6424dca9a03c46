/*
 * Lists the native library's entry points as typed constants that the game calls like functions. A
 * call converts the given arguments to the declared types, fills up the missing ones and goes
 * through CallNative to the main thread. From another thread, an entry without a result returns
 * before the native side has run it, while one with a result blocks until the main thread has. The
 * entries are constexpr, so they can be used at any point of start-up. TrackEvent and the
 * functions at the end have bodies of their own instead of an entry.
 */
#pragma once

#include "game/sdk/bridge/NativeMethod.h"

namespace game {

/// The one shape that every analytics event has.
struct AnalyticsEvent {
    // Initializers that name the fields must keep this order of declaration, as
    // PKThreadService::Report does with Name, Extra1 and Context; moving a field can stop such
    // code from compiling.
    std::string Name{};
    // All the fields go out with each event, so a number left unset is sent as 0 and a text as an
    // empty one.
    std::int64_t Param1 = 0;
    std::int64_t Param2 = 0;
    std::int64_t Param3 = 0;
    std::int64_t Param4 = 0;
    std::string Extra1{};
    std::string Extra2{};
    std::string Tag{};
    std::string Context{};
};

/// Every entry point of the native library. Any thread may call them, and none throws; see NativeMethod.
namespace PKBridgeManager {

using Text = std::string;
using Long = std::int64_t;
using Proxy = std::shared_ptr<NativeProxy>;
using ProgressCall = void(Text tag, int level, int score, Text extra1, Text extra2, Text context);
using CurrencyCall = void(int amount, int total, Text place, Text extra, Text context);

/// Tells the start configuration's eventTracked first.
void TrackEvent(AnalyticsEvent event);

// Start and device.
inline constexpr NativeMethod<void(Text configJson, Text environment)> InitIfNeeded{"initIfNeeded"};
// False also stands for a failed call, so it does not prove that the library is still starting.
inline constexpr NativeMethod<bool()> IsInitialized{"isInitialized"};
inline constexpr NativeMethod<float()> GetInitStateProgress{"getInitStateProgress"};
// The library also pushes a number and a progress by itself, through onInitStateChanged, which
// ends in PKManager::UpdateInitState.
inline constexpr NativeMethod<int()> GetInitStateNumber{"getInitStateNumber"};
// YebKitBridgeCallbacks::Initialize passes the proxy that leads to its Receive. If the argument
// were left out, a null pointer would be sent.
inline constexpr NativeMethod<void(Proxy listener)> SetCallbacks{"setCallback"};
inline constexpr NativeMethod<void(bool disabled)> DisableLogs{"disableLogs"};
// For this and the other entries that give a text, empty can mean a failed call, no value from the
// native side or a text that really is empty.
inline constexpr NativeMethod<Text()> GetRuntimeInfo{"getRuntimeInfo"};
inline constexpr NativeMethod<Text()> GetRuntimeInfoAdvertisingId{"getRuntimeInfoAdvertisingId"};
inline constexpr NativeMethod<Text()> GetRuntimeInfoAppVersion{"getRuntimeInfoAppVersion"};
inline constexpr NativeMethod<Text()> GetRuntimeInfoDeviceId{"getRuntimeInfoDeviceId"};
inline constexpr NativeMethod<Text()> GetRuntimeInfoDeviceModel{"getRuntimeInfoDeviceModel"};
inline constexpr NativeMethod<Text()> GetRuntimeInfoDeviceOs{"getRuntimeInfoDeviceOs"};
inline constexpr NativeMethod<Text()> GetRuntimeInfoLanguage{"getRuntimeInfoLanguage"};
inline constexpr NativeMethod<int()> GetAppVersionCode{"getAppVersionCode"};
inline constexpr NativeMethod<Text()> GetAppVersionFullName{"getAppVersionFullName"};
inline constexpr NativeMethod<Text()> GetAppVersionOriginalName{"getAppVersionOriginalName"};
inline constexpr NativeMethod<int()> GetSdkVersionCode{"getSdkVersionCode"};
inline constexpr NativeMethod<Text()> GetSdkVersionName{"getSdkVersionName"};
inline constexpr NativeMethod<int()> GetThermalState{"getThermalState"};
// The native side must answer with exactly a std::int64_t. Unpack converts nothing, so an int
// would be reported as an error and read as 0 here.
inline constexpr NativeMethod<Long()> GetFreeMemory{"getFreeMemory"};
inline constexpr NativeMethod<Long()> GetTotalMemory{"getTotalMemory"};
inline constexpr NativeMethod<void()> TrackAvailableMemory{"trackAvailableMemory"};
inline constexpr NativeMethod<int()> GetSessionId{"getSessionId"};
inline constexpr NativeMethod<Long()> GetPlayingTime{"getPlayingTime"};
inline constexpr NativeMethod<Text()> GetAttributionData{"getAttributionData"};
inline constexpr NativeMethod<void(Text context)> SetGameContext{"setGameContext"};
inline constexpr NativeMethod<void(Text id)> SetPlayerId{"setPlayerId"};
// The JSON travels as plain text and is not parsed on this side, so a mistake in it goes unnoticed
// here.
inline constexpr NativeMethod<void(Text json)> SetRealmParams{"setRealmParams"};
inline constexpr NativeMethod<void(Text id)> SetExperimentDeviceId{"setExperimentDeviceId"};
inline constexpr NativeMethod<void(Text name, Text json)> SetExternalData{"setExternalData"};
// Fractions are cut off when the arguments are converted: a rate of 59.9 is sent as 59.
inline constexpr NativeMethod<void(Text tag, int rate, int spikes, Text context)> FpsLog{"fpsLog"};

// Ads.
inline constexpr NativeMethod<bool(Text place, int countdown)> IsInterstitialAvailable{"isInterstitialAvailable"};
// The result belongs to the call itself. The closing is told later by onInterstitialClosed, which
// goes to AdsManager.
inline constexpr NativeMethod<bool(Text place, int countdown)> ShowInterstitial{"showInterstitial"};
inline constexpr NativeMethod<bool(Text place)> IsRewardedAvailable{"isRewardedAvailable"};
inline constexpr NativeMethod<bool(Text place)> IsRewardedPlacementAvailable{"isRewardedPlacementAvailable"};
// True here is not the reward. Whether the player earned it comes with onRewardedClosed, whose own
// bool goes to AdsManager::OnRewardedClosed.
inline constexpr NativeMethod<bool(Text place)> ShowRewarded{"showRewarded"};
// What follows arrives in two callbacks, both handled by AdsManager:
// onRewardInsteadInterstitialUiStart with a type, a duration and the reward, and
// onRewardInsteadInterstitialReceived with the reward.
inline constexpr NativeMethod<bool(Text place, int countdown)> ShowRewardInsteadInterstitial{
    "showRewardInsteadInterstitial"};
inline constexpr NativeMethod<void(int action)> HandleRewardInsteadInterstitialAction{
    "handleRewardInsteadInterstitialAction"};
// A failed call gives 0 too, so 0 cannot be told from a real answer of 0.
inline constexpr NativeMethod<int()> GetStartInterstitialTimeout{"getStartInterstitialTimeout"};
inline constexpr NativeMethod<void(Text place, Text extra)> TrackInterstitialOffer{"trackInterstitialOffer"};
inline constexpr NativeMethod<void(Text place, Text extra, int limit)> TrackRewardedOffer{"trackRewardedOffer"};
// Gives no sign of success; onBannerShown raises the configuration's onBannerDisplayStarted.
inline constexpr NativeMethod<void()> ShowBanner{"showBanner"};
inline constexpr NativeMethod<void()> HideBanner{"hideBanner"};
inline constexpr NativeMethod<float()> GetBackgroundBannerSize{"getBackgroundBannerSize"};
inline constexpr NativeMethod<bool()> IsInPlayAvailable{"isInPlayAvailable"};
// Whole numbers may be passed, since each is converted to float first. A size left out is sent as
// 0.
inline constexpr NativeMethod<bool(float x, float y, float width, float height)> ShowInPlay{"showInPlay"};
inline constexpr NativeMethod<Text()> GetBestLoadedInPlayAd{"getBestLoadedInPlayAd"};
inline constexpr NativeMethod<void()> HideInPlay{"hideInPlay"};
inline constexpr NativeMethod<void()> ShowMediationDebugger{"showMediationDebugger"};
// Rewards do not come back from this call but through onOfferwallRewardReceived, which hands them
// to OfferwallRewardService.
inline constexpr NativeMethod<void()> ShowOfferwall{"showOfferwall"};
// The callback onYebCatalogueShown stores the placement it brings in
// OfferwallRewardService::CataloguePlacement.
inline constexpr NativeMethod<void(Text placement, Text parameters)> ShowYebCatalogue{"showYebCatalogue"};
inline constexpr NativeMethod<void(Text source)> TrackYebCatalogueOffer{"trackYebCatalogueOffer"};

// Analytics.
inline constexpr NativeMethod<void()> TrackApplicationLoaded{"trackApplicationLoaded"};
// All entries of this shape share one argument order. TrackLevelStarted("main", 3) sends "main",
// 3, a score of 0 and three empty texts. Level and score are both int, so the compiler does not
// notice if they are swapped.
inline constexpr NativeMethod<ProgressCall> TrackLevelStarted{"trackLevelStarted"};
inline constexpr NativeMethod<ProgressCall> TrackLevelPaused{"trackLevelPaused"};
inline constexpr NativeMethod<ProgressCall> TrackLevelContinued{"trackLevelContinued"};
inline constexpr NativeMethod<ProgressCall> TrackLevelCompleted{"trackLevelCompleted"};
inline constexpr NativeMethod<ProgressCall> TrackLevelFailed{"trackLevelFailed"};
inline constexpr NativeMethod<ProgressCall> TrackLevelExtraStarted{"trackLevelExtraStarted"};
inline constexpr NativeMethod<ProgressCall> TrackLevelExtraPaused{"trackLevelExtraPaused"};
inline constexpr NativeMethod<ProgressCall> TrackLevelExtraContinued{"trackLevelExtraContinued"};
inline constexpr NativeMethod<ProgressCall> TrackLevelExtraCompleted{"trackLevelExtraCompleted"};
inline constexpr NativeMethod<ProgressCall> TrackLevelExtraFailed{"trackLevelExtraFailed"};
inline constexpr NativeMethod<ProgressCall> TrackLevelStageStarted{"trackLevelStageStarted"};
inline constexpr NativeMethod<ProgressCall> TrackLevelStagePaused{"trackLevelStagePaused"};
inline constexpr NativeMethod<ProgressCall> TrackLevelStageContinued{"trackLevelStageContinued"};
inline constexpr NativeMethod<ProgressCall> TrackLevelStageCompleted{"trackLevelStageCompleted"};
inline constexpr NativeMethod<ProgressCall> TrackLevelStageFailed{"trackLevelStageFailed"};
inline constexpr NativeMethod<ProgressCall> TrackChunkStarted{"trackChunkStarted"};
inline constexpr NativeMethod<ProgressCall> TrackChunkPaused{"trackChunkPaused"};
inline constexpr NativeMethod<ProgressCall> TrackChunkContinued{"trackChunkContinued"};
inline constexpr NativeMethod<ProgressCall> TrackChunkCompleted{"trackChunkCompleted"};
inline constexpr NativeMethod<ProgressCall> TrackChunkFailed{"trackChunkFailed"};
inline constexpr NativeMethod<void(int level)> OverrideTrackLevel{"overrideTrackLevel"};
inline constexpr NativeMethod<void()> TrackTutorialCompleted{"trackTutorialCompleted"};
inline constexpr NativeMethod<void(int step, Text extra)> TrackTutorialStep{"trackTutorialStep"};
// The item comes before the place and both are texts, so only the amount between them has a type
// that guards the order.
inline constexpr NativeMethod<void(Text item, int amount, Text place, Text extra)> TrackItem{"trackItem"};
inline constexpr NativeMethod<void(Text item, int amount, Text place, Text extra)> TrackItemLoss{"trackItemLoss"};
inline constexpr NativeMethod<void(Text name, Text extra)> TrackClick{"trackClick"};
inline constexpr NativeMethod<void(Text name)> TrackScreen{"trackScreen"};
// The amount comes first and the total second. Both are int, so swapping them compiles and sends
// wrong figures.
inline constexpr NativeMethod<CurrencyCall> TrackSoftIncome{"trackSoftIncome"};
inline constexpr NativeMethod<CurrencyCall> TrackSoftOutcome{"trackSoftOutcome"};
inline constexpr NativeMethod<CurrencyCall> TrackHardIncome{"trackHardIncome"};
inline constexpr NativeMethod<CurrencyCall> TrackHardOutcome{"trackHardOutcome"};
inline constexpr NativeMethod<void(Text product, Text place, Text extra)> TrackInAppOffer{"trackInAppOffer"};
inline constexpr NativeMethod<bool()> IsFacebookSdkInitialized{"isFacebookSdkInitialized"};
// A double is narrowed to float before it is sent, so large or very precise values lose digits.
inline constexpr NativeMethod<void(Text name, float value, Text json)> LogFacebookEvent{"logFacebookEvent"};
inline constexpr NativeMethod<void(Text name, Text json)> LogFirebaseEvent{"logFirebaseEvent"};
inline constexpr NativeMethod<void(Text name, Text value)> SetFirebaseUserProperty{"setFirebaseUserProperty"};
inline constexpr NativeMethod<void(Text id)> SetFirebaseUID{"setFirebaseUID"};
inline constexpr NativeMethod<void(Text message)> LogCrashlytics{"logCrashlytics"};
inline constexpr NativeMethod<void(Text message)> LogCrashlyticsException{"logCrashlyticsException"};
inline constexpr NativeMethod<void(Text name, Text value)> SetCrashlyticsParam{"setCrashlyticsParam"};

// Consent, pages and the account.
inline constexpr NativeMethod<bool()> GetGdprStatus{"getGdprStatus"};
// A failed call gives false as well, so false alone does not show that the rules do not apply.
inline constexpr NativeMethod<bool()> IsGdprApplicable{"isGdprApplicable"};
inline constexpr NativeMethod<void()> RevokeGdprConsent{"revokeGdprConsent"};
inline constexpr NativeMethod<bool()> ShowRateAppPopup{"showRateAppPopup"};
inline constexpr NativeMethod<bool(int rate)> ShowCustomRateAppPopup{"showCustomRateAppPopup"};
inline constexpr NativeMethod<bool()> GetRateAppStatus{"getRateAppStatus"};
// The outcome of a support request comes separately, through onSupportResult, which raises the
// configuration's onSupportRequestSubmitted.
inline constexpr NativeMethod<Text(Text extra)> OpenSupportPage{"openSupportPage"};
inline constexpr NativeMethod<Text()> GetPrivacyPolicyLink{"getPrivacyPolicyLink"};
inline constexpr NativeMethod<void()> OpenYebProfile{"openYebProfile"};
// Returns without an outcome. A change of state arrives through onLogInStateChanged, and
// IsUserLoggedIn can be asked at any time.
inline constexpr NativeMethod<void()> YebLogin{"yebLogin"};
inline constexpr NativeMethod<bool()> IsUserLoggedIn{"isUserLoggedIn"};
inline constexpr NativeMethod<void(Text json)> SetExternalIds{"setExternalIds"};

// Localization.
inline constexpr NativeMethod<Text(Text key, Text val1, Text val2, Text val3, Text val4, Text val5)> GetLocalizedString{
    "getLocalizedString"};
inline constexpr NativeMethod<Text(Text key)> GetLocalizedTuple{"getLocalizedTuple"};
// Tells a missing key from a message that is empty, which the text from GetLocalizedString alone
// cannot do.
inline constexpr NativeMethod<bool(Text key)> HasLocalizedMessage{"hasLocalizedMessage"};
inline constexpr NativeMethod<Text()> GetCurrentLanguage{"getCurrentLanguage"};
inline constexpr NativeMethod<Text()> GetPrioritizedLanguages{"getPrioritizedLanguages"};
inline constexpr NativeMethod<void(Text language)> OverrideSystemLanguage{"overrideSystemLanguage"};
inline constexpr NativeMethod<void(Text language)> ChangeLanguage{"changeLanguage"};

// Notifications.
inline constexpr NativeMethod<Text()> GetNotificationToken{"getNotificationToken"};
// The token arrives later through onNotificationTokenReceived, and an empty one is dropped there
// without raising the signal.
inline constexpr NativeMethod<void()> RequestNotificationToken{"requestNotificationToken"};
// The delay is widened to 64 bits on the way, so a plain 60 is sent as a std::int64_t. Left out,
// it is 0.
inline constexpr NativeMethod<void(Text id, Text title, Text body, Long delaySeconds)> ScheduleNotification{
    "scheduleNotification"};
inline constexpr NativeMethod<void()> RemoveAllDeliveredNotifications{"removeAllDeliveredNotifications"};
inline constexpr NativeMethod<void()> RemoveAllScheduledNotifications{"removeAllScheduledNotifications"};
inline constexpr NativeMethod<void(Text id)> RemoveDeliveredNotification{"removeDeliveredNotification"};
inline constexpr NativeMethod<void(Text id)> RemoveScheduledNotification{"removeScheduledNotification"};

// Remote configuration.
inline constexpr NativeMethod<Long()> GetRequestConfigTimestamp{"getRequestConfigTimestamp"};
inline constexpr NativeMethod<void()> RequestConfigMigration{"requestConfigMigration"};
// The answer is onRemoteConfigUpdated with the path of a file, not the document itself; the
// handler reads the file and passes its text to RemoteConfigManager.
inline constexpr NativeMethod<void()> RequestRemoteConfigUpdate{"requestRemoteConfigUpdate"};
// The answer comes through the given proxy, for which NewLiveServerProxy makes the right kind.
// Left out, it is a null pointer.
inline constexpr NativeMethod<void(Text name, Text data, Proxy answer)> RequestLiveServer{"requestLiveServer"};

// On Android these never reach the native library.
bool IsAppInstalled(const Text& packageName);
// From another thread this returns before the link has been opened, and a failure to open it is
// reported, not thrown.
void OpenCustomUrl(const Text& url);
void DebugConsoleLog(std::string_view level, std::string_view text);
void OpenStoreProductView(const Text& productId);
/// Pixels to one density-independent pixel.
float GetScreenScale();
/// "host:port"; empty when there is none.
Text GetSystemProxy();

} // namespace PKBridgeManager
} // namespace game
