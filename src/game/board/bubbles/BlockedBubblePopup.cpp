/*
 * Offers two ways to free the bubble it was last set up with: gems or a video. SetupBlockedBubble
 * sets the bubble and opens the popup on it, Update keeps its time fresh, and Close forgets it.
 * Each handler therefore checks for a bubble first.
 */
#include "game/board/bubbles/BlockedBubblePopup.h"

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/board/bubbles/Bubble.h"
#include "game/core/roots/CoreContainer.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/sdk/placements/AdPlaceIds.h"

namespace game {

void BlockedBubblePopup::Init(CoreContainer& core, StickerSelectorController& selectorController) {
    InitItemPopup(core, selectorController);
    BlockedPanel(true);
    _popupButtonsGroup->HardButton->Button->OnClick.Subscribe(*this, &BlockedBubblePopup::HardBuyUnlock);
    _popupButtonsGroup->VideoButton->Button->OnClick.Subscribe(*this, &BlockedBubblePopup::VideoUnlock);
    _isShowedRvButton = YebKit::gameConfig().enable_bubble_rv == 1;
    if (!_isShowedRvButton)
        _popupButtonsGroup->VideoButton->Hide();
}

void BlockedBubblePopup::SetupBlockedBubble(Bubble& bubble, float sizeSelector) {
    _bubble = bubble;
    ShowTexts("BUBBLE", "Pop it before it's gone!", bubble.ContentSprite());
    _popupButtonsGroup->HardButton->TextInButton->SetText(std::to_string(bubble.GetPriceLevel()));
    OpenOn(bubble.Node(), sizeSelector);
    Update();
}

void BlockedBubblePopup::Open(Action onOpen) {
    ItemPopup::Open(onOpen);
    // The offer is tracked only when the video button is on show and a bubble is set.
    if (_bubble && _isShowedRvButton)
        YebKitTrack::TrackEvent("rewarded_offer", AdPlaceIds::GetRewardedBubblePlaceByType(_bubble->ContentType()));
}

void BlockedBubblePopup::Close(Action onClose) {
    // Cleared before the base class closes, so neither Update nor a late press can reach the
    // bubble from then on.
    _bubble = nullptr;
    ItemPopup::Close(onClose);
}

void BlockedBubblePopup::Update() {
    if (_bubble)
        ShowTimeLeft(*_bubble);
}

void BlockedBubblePopup::HardBuyUnlock() {
    if (!_bubble || IsVideoPending())
        return;
    const int price = _bubble->GetPriceLevel();
    // CanRelease comes first, so no gems are taken for content that cannot be handed out.
    if (_bubble->Content().CanRelease(*_core) && TryPayHard(price, CollectableInitiatorType::Bubble)) {
        // Tracked before the unlock, because UnlockBubble destroys the bubble whose type is read
        // here.
        YebKitTrack::TrackEvent("hard_unlock_bubble", price, fmt::format("{}", _bubble->ContentType()), "");
        _bubble->UnlockBubble();
    }
    Close();
}

void BlockedBubblePopup::VideoUnlock() {
    if (_bubble)
        WatchVideoFor(*_bubble, AdPlaceIds::GetRewardedBubblePlaceByType(_bubble->ContentType()),
                      {*_bubble, &Bubble::UnlockBubble});
}

} // namespace game
