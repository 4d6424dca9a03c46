/*
 * Shows a pack's whole trip on one button: collect a key, send it, wait or skip, open the reward,
 * then see the level card. UpdateState works the current state out from the send timer, the
 * controller and the key count, and MainClick acts on whichever state was drawn last. Clicks that
 * change the timer or the keys are therefore followed by a redraw. Init must run first, since it
 * supplies the controller, timer and save that the rest reads. A card flip runs as a routine
 * across frames, and a redraw cuts it short.
 */
#include "game/events/delivery/DeliveryEventButton.h"

#include "engine/base/Numeric.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/cards/LevelCardView.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/kit/Motions.h"
#include "game/core/config/Params.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"
#include "game/shop/window/StoreWindow.h"

namespace game {
namespace {

constexpr float HundredSeconds = 100;
// As a float this literal rounds up to 2147483648, one past the largest int. The float just below
// it is 2147483520, so a price that passes the comparison with this bound can be cast to int.
constexpr float GreatestPrice = 2147483647.0f;
// Stages of the hint kept in the save: 0 points at sending, 1 at opening, and 2 shows no finger
// again.
constexpr int FingerOnSend = 0;
constexpr int FingerOnOpen = 1;
constexpr int FingersDone = 2;

// The two kinds get different names, so a journey started under one is not taken for the other's.
std::string SendTimerName(const BaseDeliveryMapEventController& controller) {
    return controller.EventName() == EventName::DeliveryMapEvent
               ? std::string("DeliveryEventButton")
               : fmt::format("DeliveryEventButton_{}", controller.EventName());
}

} // namespace

void DeliveryEventButton::Init(CoreContainer& core, BaseDeliveryMapEventController& controller) {
    _core = core;
    _save = &core.Save();
    _controller = controller;
    _itemResourceManager = *core.GameManager->ItemResourceManager;
    _deliveryEventConfig = &core.ConfigParams().EventsSetup.DeliveryEventConfig;
    _uiHolder = core.GameManager->UIHolder;
    _lockedPanel->SetActive(false);
    _progressPanel->SetActive(true);

    _sendTimer = MakeOwned<StringActivityWrap>(core.GetLocalActivityService(),
                                               StringTasksActivitySubject{SendTimerName(controller)});
    // Redraws when the time runs out, without waiting for a click.
    _sendTimer->OnComplete.Subscribe(*this, &DeliveryEventButton::UpdateState);

    // The button starts hidden, and the redraw at the end of Init does not show it; Open does.
    Close();
    _button->OnClick.Subscribe(*this, &DeliveryEventButton::MainClick);
    _smallButton->OnClick.Subscribe(*this, &DeliveryEventButton::MainClick);
    _freeSkipButton->OnClick.Subscribe(*this, &DeliveryEventButton::FreeSkip);
    _cointSkipButton->OnClick.Subscribe(*this, &DeliveryEventButton::PaidSkip);

    _keyText->SetText(fmt::format("{}", controller.KeyStickerItemResource().VisualCount()));
    UpdateState();
}

void DeliveryEventButton::Open() {
    _isShowed = true;
    Node().SetActive(true);
}

void DeliveryEventButton::Close() {
    _isShowed = false;
    Node().SetActive(false);
}

bool DeliveryEventButton::IsDeliveryEventV2() const {
    return _controller && _controller->EventName() == EventName::DeliveryMapEventV2;
}

int DeliveryEventButton::SkipPrice() const {
    const bool running = _sendTimer && _sendTimer->GetCurrentState() == WaitActivityWrapState::InProgress;
    return SkipPriceFor(running ? _sendTimer->GetRemainingSeconds() : std::nullopt,
                        _deliveryEventConfig->HardSkipTimerMultiplier);
}

// The fraction is cut off, not rounded: with a multiplier of 1, 250 seconds give 2.5 and cost 2,
// while 90 seconds give 0.9 and cost the minimum of 1.
int DeliveryEventButton::SkipPriceFor(std::optional<float> secondsLeft, float multiplier) {
    if (!secondsLeft)
        return 1;
    const float price = *secondsLeft / HundredSeconds * multiplier;
    // Written so that NaN, from the configuration, costs the least.
    if (!(price >= 1))
        return 1;
    return price >= GreatestPrice ? std::numeric_limits<int>::max() : static_cast<int>(price);
}

// Leaves the drawn state as it was; the face follows at the next UpdateState.
void DeliveryEventButton::RemoveActivity() const {
    if (_sendTimer)
        _sendTimer->RemoveActivity();
}

void DeliveryEventButton::UpdateKey() {
    UpdateState();
    _animation->Play("PanelBounceEffect");
}

// The view.

void DeliveryEventButton::UpdateState() {
    if (!_controller)
        return;
    // The flip must stop before the faces are reset, or it would resume later and switch faces
    // over the state drawn below.
    _flip.Stop();
    ResetFaces();
    _countCoinSkipText->SetText(fmt::format("{}", SkipPrice()));
    _keyText->SetText(fmt::format("{}", _controller->KeyStickerItemResource().VisualCount()));
    ResetView();

    // The order of the cases is the priority. A running journey hides everything else, and an
    // arrived pack comes before sending another key, so spare keys wait. Once the pack's stickers
    // are being collected, a completed timer no longer offers opening, and a key may be offered
    // again.
    const WaitActivityWrapState timer = _sendTimer->GetCurrentState();
    if (timer == WaitActivityWrapState::InProgress)
        ShowTimer();
    else if (_controller->ShouldShowStickerBookState(timer == WaitActivityWrapState::Completed))
        ShowLevelCard();
    else if (timer == WaitActivityWrapState::Completed && !_controller->DeliveryEventProperties().IsCollectingStickers)
        OfferOpen();
    else if (_controller->KeyStickerItemResource().VisualCount() > 0)
        OfferSend();
    else {
        _button->SetInteractable(true);
        _state = StateDeliveryButton::StartCollectingKey;
    }
}

// Puts every part back to a disabled baseline, so each state below switches on only what it needs.
// Without it, parts of the previous state would linger. The tutorial finger is not touched here.
void DeliveryEventButton::ResetView() {
    _button->SetInteractable(false);
    _smallButton->SetInteractable(false);
    _icon->SetColor(_colorIconUnused);
    _timerPanel->SetActive(false);
    _smallButtonText->SetText("SEND");
    _boxIconPanel->SetActive(false);
    _icon->Node().SetActive(true);
    _eventCardView->SetActive(true);
    LevelCardView->Node().SetActive(false);
    _keyPanel->SetActive(false);
    _cointSkipButton->Node().SetActive(false);
    _freeSkipButton->Node().SetActive(false);
    _smallButtonAnimation->SetEnabled(false);
    _smallButtonPanel->SetActive(true);
}

// The main and small buttons stay disabled from ResetView, so of this button's controls just one
// skip button, free or paid, takes clicks.
void DeliveryEventButton::ShowTimer() {
    _timerPanel->SetActive(true);
    _icon->SetColor(_colorIconDefault);
    const bool free = _controller->ShouldUseFreeSkipButton();
    _freeSkipButton->Node().SetActive(free);
    _cointSkipButton->Node().SetActive(!free);
    _smallButtonPanel->SetActive(false);
    _state = StateDeliveryButton::WaitingTimer;
}

void DeliveryEventButton::ShowLevelCard() {
    const bool stickIt = LevelCardView->Status() == StatusCart::StickIt;
    // The second kind keeps the event face, and a click flips to the card for a moment. Once the
    // card is ready to stick, or for the first kind at any status, the card replaces that face and
    // the main button stays disabled.
    if (IsDeliveryEventV2() && !stickIt) {
        _button->SetInteractable(true);
    } else {
        _eventCardView->SetActive(false);
        LevelCardView->Node().SetActive(true);
    }
    _smallButtonPanel->SetActive(false);
    _state = StateDeliveryButton::WaitingCollectStickers;
}

void DeliveryEventButton::OfferOpen() {
    _icon->SetColor(_colorIconDefault);
    _button->SetInteractable(true);
    _smallButton->SetInteractable(true);
    _smallButtonAnimation->SetEnabled(true);
    _icon->Node().SetActive(false);
    _smallButtonText->SetText("OPEN");
    _boxIconPanel->SetActive(true);
    _state = StateDeliveryButton::WaitStartDropStickers;
    if (HintStage() == FingerOnOpen)
        ShowFinger(true);
}

void DeliveryEventButton::OfferSend() {
    _keyPanel->SetActive(true);
    _button->SetInteractable(true);
    _smallButton->SetInteractable(true);
    _smallButtonAnimation->SetEnabled(true);
    _icon->SetColor(_colorIconDefault);
    _state = StateDeliveryButton::WaitStartTimer;
    if (HintStage() == FingerOnSend)
        ShowFinger(true);
}

void DeliveryEventButton::ShowFinger(bool show) const {
    _tutorialFinger->SetActive(show);
}

// Returns a reference into the save, so assigning to the result moves the saved stage itself.
int& DeliveryEventButton::HintStage() const {
    return _save->TutorialsProperties.HintTutorial;
}

void DeliveryEventButton::Update() {
    if (!_controller || !_controller->Initialized() || !_sendTimer)
        return;
    // The event's own text is written first, and a running journey's countdown then overwrites it
    // in the same label.
    if (_controller->InProgress())
        _timerText->SetText(_controller->GetText());
    if (const std::optional<float> left = _sendTimer->GetRemainingSeconds();
        left && _sendTimer->GetCurrentState() == WaitActivityWrapState::InProgress)
        _timerText->SetText(TimeFormatter::FormatTimeMedium(*left));
    // The price falls as time passes, so it is refreshed every frame while the pack travels.
    if (_state == StateDeliveryButton::WaitingTimer)
        _countCoinSkipText->SetText(fmt::format("{}", SkipPrice()));
}

// What a finger does.

void DeliveryEventButton::MainClick() {
    switch (_state) {
    case StateDeliveryButton::StartCollectingKey:
    case StateDeliveryButton::WaitingCollectStickers: RotateButton(true); break;
    case StateDeliveryButton::WaitStartTimer:
        Send();
        if (HintStage() == FingerOnSend) {
            ShowFinger(false);
            HintStage() = FingerOnOpen;
        }
        UpdateState();
        break;
    case StateDeliveryButton::WaitStartDropStickers:
        if (HintStage() == FingerOnOpen) {
            ShowFinger(false);
            // The stage moves on before the redraw, which would otherwise show the finger again if
            // the pack is still waiting to be opened.
            HintStage() = FingersDone;
        }
        _controller->OpenReward();
        UpdateState();
        break;
    case StateDeliveryButton::WaitingTimer: UpdateState(); break;
    }
}

// The timers cycle with the sends of the whole game, so each pack waits its turn's time.
void DeliveryEventButton::Send() {
    // A reference into the event's properties, so the increment at the end updates the stored
    // count.
    int& sent = _controller->DeliveryEventProperties().CountSendPackStickers;
    const std::vector<float>& timers = _deliveryEventConfig->TimerEventDelivery;
    // Leaves before a key is spent, and keeps the modulo below from dividing by zero.
    if (timers.empty())
        return;
    // With three timers and four packs already sent, 4 % 3 = 1 picks the second timer. A negative
    // count is treated as 0.
    _sendTimer->StartActivity(timers[static_cast<std::size_t>(std::max(0, sent)) % timers.size()]);
    _controller->KeyStickerItemResource().AddTotalAmount(-1, _initiator);
    sent = SaturatingAdd(std::max(0, sent), 1);
}

void DeliveryEventButton::FreeSkip() {
    _sendTimer->Complete();
    UpdateState();
}

void DeliveryEventButton::PaidSkip() {
    ItemResource& gems = (*_itemResourceManager)[ItemResourceType::Hard];
    // Read once, so the amount checked is the amount charged even though the price keeps falling.
    // Having exactly the price is enough; with less, the store opens and nothing is spent.
    const int price = SkipPrice();
    if (gems.ActualCount() < price) {
        _uiHolder->WindowsStore->Show(StoreWindow::Anchor::Hard, _initiator, 1);
        return;
    }
    gems.AddTotalAmount(-price, _initiator);
    FreeSkip();
}

// The flip between the two faces.

bool DeliveryEventButton::RotateButton(bool force) {
    // Refused even when forced: in this status the card has to stay in view until it is stuck.
    if (IsDeliveryEventV2() && LevelCardView->Status() == StatusCart::StickIt)
        return false;
    if (!force && _state != StateDeliveryButton::StartCollectingKey &&
        _state != StateDeliveryButton::WaitingCollectStickers)
        return false;
    // A flip under way counts as success and is not restarted.
    if (_flip.IsRunning())
        return true;
    _flip = StartRoutine(Flip());
    return true;
}

// The tweens are killed first, since a live one would overwrite the angles set here. A stopped
// flip can leave either face turned by up to 90 degrees.
void DeliveryEventButton::ResetFaces() const {
    Tween::KillPlacement(*_eventCardView);
    Tween::KillPlacement(LevelCardView->Node());
    _eventCardView->SetLocalEuler(Vec3(0));
    LevelCardView->Node().SetLocalEuler(Vec3(0));
}

// Each face is swapped while edge-on at 90 degrees, where the change cannot be seen. Four turns of
// 0.35 seconds and a 3-second pause make about 4.4 seconds in all.
Routine DeliveryEventButton::Flip() {
    SceneNode& front = *_eventCardView;
    SceneNode& back = LevelCardView->Node();
    front.SetActive(true);
    front.SetLocalEuler(Vec3(0));
    back.SetLocalEuler({0, 90, 0});
    back.SetActive(false);
    co_await Tween::LocalRotate(front, {0, 90, 0}, CardFlipDuration).Ease(Ease::InQuad);
    front.SetActive(false);
    back.SetActive(true);
    co_await Tween::LocalRotate(back, Vec3(0), CardFlipDuration).Ease(Ease::OutQuad);
    co_await Seconds(CardBackShowDuration);
    co_await Tween::LocalRotate(back, {0, 90, 0}, CardFlipDuration).Ease(Ease::InQuad);
    back.SetActive(false);
    front.SetActive(true);
    co_await Tween::LocalRotate(front, Vec3(0), CardFlipDuration).Ease(Ease::OutQuad);
}

void DeliveryEventButton::Locked(int levelsToUnlock) {
    ResetView();
    _lockedPanel->SetActive(true);
    _progressPanel->SetActive(false);
    // Shows one more than it is given, so 2 reads as 3. UpdateState does not undo the locked
    // panel; Init does.
    _lockedText->SetText(fmt::format("Levels to unlock {}", SaturatingAdd(levelsToUnlock, 1)));
}

} // namespace game
