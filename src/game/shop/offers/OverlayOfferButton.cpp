/*
 * Runs an offer's HUD button: Init hides it and binds its tap and the end of the timer, Open shows
 * it, and Update writes the countdown while the offer runs. The controller must already have its
 * CurrentActivity when Init is called, as its signal is subscribed there.
 */
#include "game/shop/offers/OverlayOfferButton.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/common/format/TimeFormatter.h"
#include "game/shop/offers/BaseOfferController.h"
#include "game/shop/offers/BaseOfferPopup.h"

namespace game {

void OverlayOfferButton::Init(Ref<BaseOfferController> offerController) {
    _controller = offerController;
    Close();
    // Without this a second Init would make one tap call the popup's Open twice.
    Button->OnClick.Unsubscribe(*this);
    Button->OnClick.Subscribe(*this, [this] {
        if (_controller)
            _controller->OfferPopup->Open();
    });
    Signal<>& completed = _controller->CurrentActivity->OnComplete;
    completed.Unsubscribe(*this);
    completed.Subscribe(*this, &OverlayOfferButton::Close);
}

void OverlayOfferButton::Update() {
    if (!IsShowed || !_controller || !_controller->InProgress())
        return;
    if (const std::optional<float> left = _controller->SecondsToGo())
        TimerText->SetText(TimeFormatter::FormatTimeFull(*left));
}

void OverlayOfferButton::Open() {
    IsShowed = true;
    Node().SetActive(true);
}

void OverlayOfferButton::Close() {
    IsShowed = false;
    Node().SetActive(false);
}

void OverlayOfferButton::OnArrivalComplete() {
    constexpr float PunchScale = 0.2f;
    constexpr float PunchSeconds = 0.35f;
    // A short jump in scale, by 0.2 over 0.35 seconds.
    if (Animation)
        Tween::PunchScale(*Animation, {.Seconds = PunchSeconds, .Strength = Vec3(PunchScale)});
}

} // namespace game
