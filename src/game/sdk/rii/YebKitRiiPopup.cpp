/*
 * Runs one timed offer at a time through the states Full, Minified and Closed. Show stores the
 * offer, builds both views and opens one of them; Update then counts down until a click, the
 * time-out or Hide closes it. State changes go through ChangeState, which tells the caller's
 * callback and may stop or restart game time, while actions for the native side go through the
 * bridge. Both views are built up front and only switched on and off afterwards, and they share
 * one countdown.
 */
#include "game/sdk/rii/YebKitRiiPopup.h"

#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/bridge/PKBridgeManager.h"
#include "game/sdk/services/PKUtils.h"
#include "game/sdk/services/YebKitAssets.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

constexpr float UnpausedScale = 1;

Ref<YebKitRiiPopup>& InstanceSlot() {
    return Global<Ref<YebKitRiiPopup>>();
}

void Send(PKRiiAction action) {
    PKBridgeManager::HandleRewardInsteadInterstitialAction(static_cast<int>(action));
}

} // namespace

YebKitRiiPopup& YebKitRiiPopup::GetInstance() {
    Ref<YebKitRiiPopup>& instance = InstanceSlot();
    if (instance)
        return *instance;
    const YebKitAssets& assets = YebKitAssets::Instance();
    // The template is required even when a scene already holds a popup that could be used.
    if (!assets.RiiPopup) {
        YebKitDebug::LogError("RII popup prefab is not configured.");
        throw std::runtime_error("YebKit RII popup prefab is not configured.");
    }
    instance = PKUtils::FindComponentOnRootObjects<YebKitRiiPopup>();
    if (!instance)
        instance = assets.RiiPopup.Instantiate();
    // Wires the click areas once, because later calls return at the top.
    instance->Initialize();
    Scenes::KeepAcrossLoads(instance);
    instance->Node().SetName("[YebKitRiiPopup]");
    return *instance;
}

bool YebKitRiiPopup::IsShowing() {
    // Looks at the slot directly, because GetInstance would make the popup just to answer no.
    return InstanceSlot() && InstanceSlot()->isShowing;
}

bool YebKitRiiPopup::IsFull() {
    return IsShowing() && InstanceSlot()->_state == PKRiiPopupState::Full;
}

void YebKitRiiPopup::HideIfExists() {
    if (InstanceSlot())
        InstanceSlot()->Hide();
}

void YebKitRiiPopup::Initialize() {
    if (popupDynamicLayoutBuilder)
        popupDynamicLayoutBuilder->SetClickAreaCallback({*this, &YebKitRiiPopup::OnPopupBackgroundClicked});
    if (iconDynamicLayoutBuilder)
        iconDynamicLayoutBuilder->SetClickAreaCallback({*this, &YebKitRiiPopup::OnIconClicked});
}

void YebKitRiiPopup::Show(const RCRiiRewardItemDTO& reward, float remainingTime, bool popupFirst,
                          std::optional<RCRiiUiConfigDTO> uiConfig, Callback<PKRiiPopupState> onStateChanged) {
    // Refused before anything is stored, so the running offer keeps its reward, callback and time.
    if (isShowing) {
        YebKitDebug::LogWarning("RII popup show skipped: popup is already showing.");
        return;
    }
    _reward = reward;
    _uiConfig = std::move(uiConfig);
    _stateChangedCallback = onStateChanged;
    _duration = _remainingTime = remainingTime;
    try {
        // The conditional yields a temporary in both cases, and the reference keeps it alive
        // through both builds.
        const RCRiiUiConfigDTO& config = _uiConfig ? *_uiConfig : RCRiiUiConfigDTO();
        BuildView(popupDynamicLayoutBuilder ? &*popupDynamicLayoutBuilder : nullptr, config.popup);
        BuildView(iconDynamicLayoutBuilder ? &*iconDynamicLayoutBuilder : nullptr, config.icon);
        UpdateTimerTexts();
    } catch (const std::exception& error) {
        YebKitDebug::LogError(fmt::format("RII popup UI setup failed: {}", error.what()));
        YebKit::trackEvent("pk_rii_error", "popup", error.what());
        // isShowing is still false here, so Update and OnPause ignore the stored offer.
        return;
    }
    if (popupFirst)
        OpenFull(false);
    else
        OpenIcon();
    isShowing = true;
    // End leaves these flags as they are, so a new offer must clear what the last one left.
    _isPaused = _shouldSkipUpdate = false;
}

// Reads _reward, so Show must store it first. A layout without rows falls back to the default
// binding, and both ways get the same click handler.
void YebKitRiiPopup::BuildView(RiiDynamicLayoutBuilder* builder, const RCRiiUiCustomizationDTO& layout) {
    if (!builder)
        return;
    const CustomizableAdButton::Handler handler{*this, &YebKitRiiPopup::OnCustomizableButtonClicked};
    if (!layout.GetRows().empty())
        builder->Build(layout, _reward, handler);
    else
        builder->BindDefaults(_reward, handler);
}

void YebKitRiiPopup::Hide() {
    End(std::nullopt);
}

bool YebKitRiiPopup::ShouldPauseGameWhenPopupFull() const {
    return _uiConfig && _uiConfig->pause_game_when_popup_full == 1;
}

// With the pause setting on, Full sets the scale to 0, and Minified and Closed set it to 1. End
// keeps _uiConfig, so the setting can still be read when the state becomes Closed.
void YebKitRiiPopup::ChangeState(PKRiiPopupState state) {
    _state = state;
    _stateChangedCallback(state);
    // The physics step stays as it is: standing time alone stops the steps, and a step of 0 would never end.
    if (ShouldPauseGameWhenPopupFull())
        Time::SetScale(state == PKRiiPopupState::Full ? 0 : UnpausedScale);
}

// Without a root it returns before any change of state. Expand tells of a step up from the icon,
// so Show, which opens the popup directly, passes false.
void YebKitRiiPopup::OpenFull(bool fromIcon) {
    if (!popupRoot) {
        YebKitDebug::LogError("RII popup UI setup failed: popup_root_not_assigned");
        return;
    }
    if (fromIcon)
        Send(PKRiiAction::Expand);
    ChangeState(PKRiiPopupState::Full);
    popupRoot->SetActive(true);
    if (iconRoot)
        iconRoot->SetActive(false);
}

void YebKitRiiPopup::OpenIcon() {
    ChangeState(PKRiiPopupState::Minified);
    if (popupRoot)
        popupRoot->SetActive(false);
    if (iconRoot)
        iconRoot->SetActive(true);
    else
        YebKitDebug::LogError("RII icon UI setup failed: icon_root_not_assigned");
}

// The callback hears Closed while isShowing is still true, so a Show from inside it is refused.
// The answer goes out last, when the flag is down and both views are off.
void YebKitRiiPopup::End(std::optional<PKRiiAction> answer) {
    ChangeState(PKRiiPopupState::Closed);
    isShowing = false;
    if (popupRoot)
        popupRoot->SetActive(false);
    if (iconRoot)
        iconRoot->SetActive(false);
    if (answer)
        Send(*answer);
}

void YebKitRiiPopup::OnCustomizableButtonClicked(AdButtonAction action, AdType adType) {
    switch (action) {
    case AdButtonAction::Watch:
        if (adType == AdType::Rewarded)
            End(PKRiiAction::Rewarded);
        else if (adType == AdType::Interstitial)
            End(PKRiiAction::Interstitial);
        break;
    // Unlike Watch, this does not end the offer: the icon takes over and the countdown goes on.
    case AdButtonAction::Close:
        OpenIcon();
        Send(PKRiiAction::Interstitial);
        break;
    // Counts as an expansion only if the icon is the view that is switched on.
    case AdButtonAction::PopUp: OpenFull(iconRoot && iconRoot->IsActiveSelf()); break;
    default: break;
    }
}

void YebKitRiiPopup::OnPopupBackgroundClicked() {
    OpenIcon();
    Send(PKRiiAction::Interstitial);
}

void YebKitRiiPopup::OnIconClicked() {
    OpenFull(true);
}

void YebKitRiiPopup::OnRegularClicked() {
    End(PKRiiAction::Interstitial);
}

void YebKitRiiPopup::Update() {
    // The exchange is reached only when showing and not paused, so the skip is used up by the
    // first running frame after a return.
    if (!isShowing || _isPaused || std::exchange(_shouldSkipUpdate, false))
        return;
    // Unscaled, because the full popup may have set the time scale to 0.
    _remainingTime -= Time::UnscaledDelta();
    if (_remainingTime <= 0) {
        // With 0.01 s left, a frame of 0.016 s gives -0.006, which is shown as 0 before Timeout is
        // sent.
        _remainingTime = 0;
        UpdateTimerTexts();
        return End(PKRiiAction::Timeout);
    }
    UpdateTimerTexts();
}

void YebKitRiiPopup::UpdateTimerTexts() {
    WriteTimers(popupDynamicLayoutBuilder ? &*popupDynamicLayoutBuilder : nullptr);
    WriteTimers(iconDynamicLayoutBuilder ? &*iconDynamicLayoutBuilder : nullptr);
}

void YebKitRiiPopup::WriteTimers(RiiDynamicLayoutBuilder* builder) {
    if (!builder)
        return;
    const RectTransform* content = builder->ContentRoot();
    if (!content) {
        YebKitDebug::LogError("RII timer UI setup failed: content_root_not_assigned");
        return;
    }
    // Timers in a hidden view are passed over; they get the current time in the first update after
    // their view is on.
    for (const Ref<CustomizableTimer>& timer : content->Node().FindAllInChildren<CustomizableTimer>())
        if (timer->Node().IsActiveInHierarchy())
            timer->SetRemainingTime(_remainingTime, _duration);
}

// The first frame after coming back may carry the time that was spent away.
void YebKitRiiPopup::OnPause(bool paused) {
    if (!isShowing)
        return;
    _isPaused = paused;
    _shouldSkipUpdate = !paused;
}

} // namespace game
