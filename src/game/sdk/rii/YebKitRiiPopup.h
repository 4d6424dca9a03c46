#pragma once

#include "engine/base/Callback.h"
#include "game/sdk/rii/RiiDynamicLayoutBuilder.h"

namespace game {

class Ui;

/// The countdown that offers a rewarded video instead of an interstitial, as a full popup or as a small icon. Only the
/// native side starts it; every answer goes back to it. The countdown runs in real time, also while the popup has
/// stopped game time. One for the process, kept across scene loads.
class YebKitRiiPopup final : public Component {
public:
    /// Made from the layer's template on first use.
    static YebKitRiiPopup& GetInstance();
    static bool IsShowing();
    /// The full popup covers the game, which then takes no drags.
    static bool IsFull();
    static void HideIfExists();

    Ref<SceneNode> popupRoot;
    Ref<SceneNode> iconRoot;
    Ref<RiiDynamicLayoutBuilder> popupDynamicLayoutBuilder;
    Ref<RiiDynamicLayoutBuilder> iconDynamicLayoutBuilder;

    void Initialize();
    /// Refused with a warning while a flow shows. A view that cannot be set up is reported, and then nothing shows
    /// and nothing is answered.
    void Show(const RCRiiRewardItemDTO& reward, float remainingTime, bool popupFirst,
              std::optional<RCRiiUiConfigDTO> uiConfig, Callback<PKRiiPopupState> onStateChanged);
    /// Ends the flow without an answer.
    void Hide();
    void UpdateTimerTexts();
    bool ShouldPauseGameWhenPopupFull() const;

    /// For a template that binds it: ends the flow as Interstitial.
    void OnRegularClicked();

    void Update() override;
    void OnPause(bool paused) override;

private:
    void BuildView(RiiDynamicLayoutBuilder* builder, const RCRiiUiCustomizationDTO& layout);
    void WriteTimers(RiiDynamicLayoutBuilder* builder);
    void ChangeState(PKRiiPopupState state);
    void OpenFull(bool fromIcon);
    void OpenIcon();
    void End(std::optional<PKRiiAction> answer);
    void OnCustomizableButtonClicked(AdButtonAction action, AdType adType);
    void OnPopupBackgroundClicked();
    void OnIconClicked();

    RCRiiRewardItemDTO _reward;
    std::optional<RCRiiUiConfigDTO> _uiConfig;
    Callback<PKRiiPopupState> _stateChangedCallback;
    float _duration = 0;
    float _remainingTime = 0;
    bool _isPaused = false;
    bool _shouldSkipUpdate = false;
    bool isShowing = false;
    PKRiiPopupState _state = PKRiiPopupState::Closed;
};

/// The full popup and the icon, as the game ships them.
void LayOut(YebKitRiiPopup& popup, Ui ui);

} // namespace game
