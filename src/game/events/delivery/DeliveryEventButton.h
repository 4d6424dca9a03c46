#pragma once

#include "engine/motion/Tween.h"
#include "game/common/UiForward.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/timers/WaitActivityWrap.h"

namespace game {

namespace kit {
class Attention;
}

class BaseDeliveryMapEventController;
struct CoreProperties;
struct DeliveryEventConfig;
class ItemResourceManager;
class LevelCardView;
class TutorialFinger;
class UIHolder;

NAMED_ENUM(StateDeliveryButton, std::int32_t, StartCollectingKey, WaitStartTimer, WaitingTimer, WaitStartDropStickers,
           WaitingCollectStickers);

/// The delivery event on the merge screen: it shows the keys, sends a pack, counts its journey down with a skip, opens
/// it when it has come, and turns to the event level's card while the level is collected. Its state is worked out
/// anew from the save at every redraw, so a pack under way survives any restart.
class DeliveryEventButton final : public Component {
public:
    static constexpr float CardFlipDuration = 0.35f;
    static constexpr float CardBackShowDuration = 3;
    /// The tile, its timer and its action button, in logical pixels.
    static constexpr float Width = 136;
    static constexpr float Height = 136 + 48 + 120 + 2 * 14;

    void Init(CoreContainer& core, BaseDeliveryMapEventController& controller);
    void Open();
    void Close();
    void UpdateState();
    /// Lets the next key be sent at once.
    void RemoveActivity() const;
    /// A key's icon has landed.
    void UpdateKey();
    /// Turns to the level card for a moment and back. False when it may not turn now.
    bool RotateButton(bool force);
    void Locked(int levelsToUnlock);

    void Update() override;

    StateDeliveryButton State() const { return _state; }
    bool IsShowed() const { return _isShowed; }
    bool IsDeliveryEventV2() const;
    /// Both kinds share the button; another kind leaves it to the one that runs.
    bool IsServingAnother(const BaseDeliveryMapEventController& controller) const {
        return _controller && &*_controller != &controller;
    }
    /// Hard currency for skipping the rest of the journey.
    int SkipPrice() const;
    /// A gem a hundred seconds, times the multiplier; at least 1, and 1 while no journey runs.
    static int SkipPriceFor(std::optional<float> secondsLeft, float multiplier);
    /// The node that the screens show and hide; the event hides the button inside it.
    SceneNode& Holder() const { return *Node().Parent(); }

    /// The level's face of the button, which the event sets up.
    Ref<game::LevelCardView> LevelCardView;

private:
    friend void LayOut(DeliveryEventButton& button, Ui ui);

    void ResetView();
    void ShowTimer();
    void ShowLevelCard();
    void OfferOpen();
    void OfferSend();
    void ShowFinger(bool show) const;
    int& HintStage() const;
    void Send();
    void MainClick();
    void FreeSkip();
    void PaidSkip();
    Routine Flip();
    void ResetFaces() const;

    Ref<SceneNode> _eventCardView;
    Ref<Image> _icon;
    Ref<SceneNode> _boxIconPanel;
    Ref<Button> _button;
    Ref<SceneNode> _smallButtonPanel;
    Ref<Button> _smallButton;
    Ref<Label> _smallButtonText;
    Ref<kit::Attention> _smallButtonAnimation;
    Ref<SceneNode> _timerPanel;
    Ref<Label> _timerText;
    Ref<ClipPlayer> _animation;
    Ref<SceneNode> _keyPanel;
    Ref<Label> _keyText;
    Ref<Button> _cointSkipButton;
    Ref<Label> _countCoinSkipText;
    Ref<Button> _freeSkipButton;
    Ref<SceneNode> _lockedPanel;
    Ref<Label> _lockedText;
    Ref<SceneNode> _progressPanel;
    Ref<SceneNode> _tutorialFinger;
    Color _colorIconDefault = Color::White();
    Color _colorIconUnused = Color::White();

    Ref<CoreContainer> _core;
    Ref<BaseDeliveryMapEventController> _controller;
    Owned<StringActivityWrap> _sendTimer;
    Ref<ItemResourceManager> _itemResourceManager;
    const DeliveryEventConfig* _deliveryEventConfig = nullptr;
    Ref<UIHolder> _uiHolder;
    CoreProperties* _save = nullptr;
    RoutineHandle _flip;
    StateDeliveryButton _state = StateDeliveryButton::StartCollectingKey;
    bool _isShowed = false;
    CollectableInitiatorId _initiator{CollectableInitiatorType::EventDeliveryButton};
};

} // namespace game
