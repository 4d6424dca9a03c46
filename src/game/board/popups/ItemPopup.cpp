/*
 * Gives item popups their common parts: texts, the selector around the item, and payment in hard
 * currency or by a rewarded video. InitItemPopup has to come first, since it stores the core and
 * the selector controller that the other methods use. OpenOn shows the selector and Close hides
 * it, while a flag lets one video run at a time.
 */
#include "game/board/popups/ItemPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/items/ExpiringItem.h"
#include "game/board/popups/StickerSelectorController.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/shop/window/StoreWindow.h"

namespace game {

void ItemPopup::InitItemPopup(CoreContainer& core, StickerSelectorController& selectorController) {
    InitOverlayWindow();
    _core = core;
    _selectorController = selectorController;
}

void ItemPopup::ShowTexts(std::string_view name, std::string_view description, Sprite icon) const {
    _nameText->SetText(name);
    _descriptionText->SetText(description);
    _iconImage->SetSprite(std::move(icon));
}

void ItemPopup::BlockedPanel(bool blocked) const {
    blocked ? _popupButtonsGroup->ShowBuyButton() : _popupButtonsGroup->ShowFreeButton();
    _timerView->SetActive(blocked);
}

// Opening comes first, since the popup that it closes takes the frame away.
void ItemPopup::OpenOn(SceneNode& item, float sizeSelector) {
    Open();
    _selectorController->OpenSelector(item, sizeSelector);
}

void ItemPopup::Close(Action onClose) {
    // A popup that is already closed leaves the selector alone, since another popup may be using
    // it.
    if (OpenedOrOpening(GetPopUpState()))
        _selectorController->HideSelector();
    OverlayWindow::Close(onClose);
}

// Closes the popup itself once the timer has run out.
void ItemPopup::ShowTimeLeft(const ExpiringItem& item) {
    if (item.Timer() > 0)
        _timerText->SetText(TimeFormatter::FormatTimeMedium(item.Timer()));
    else
        Close();
}

// With 30 in hand and a price of 50 it opens the store, takes nothing and returns false. A price
// below zero is taken as zero, so it never adds to the balance.
bool ItemPopup::TryPayHard(int price, CollectableInitiatorId initiator) const {
    ItemResource& hard = (*_core->GameManager->ItemResourceManager)[ItemResourceType::Hard];
    if (hard.ActualCount() < price) {
        _core->GameManager->UIHolder->WindowsStore->Show(StoreWindow::Anchor::NotScroll, initiator, 1);
        return false;
    }
    hard.AddTotalAmount(-std::max(price, 0), initiator);
    return true;
}

void ItemPopup::WatchVideo(const char* placeId, Callback<bool> onClosed) {
    // Tests and sets the flag in one step. A call during a pending video ends here, and its
    // onClosed is not called.
    if (std::exchange(_isVideoPending, true))
        return;
    const auto answer = [this, onClosed](bool rewarded) {
        // Cleared before the callback, so that the callback may start another video.
        _isVideoPending = false;
        onClosed(rewarded);
    };
    _core->InterstitialsController->ShowAvailableRewarded(placeId, {*this, answer});
}

void ItemPopup::WatchVideoFor(ExpiringItem& item, const char* placeId, Action pay) {
    // Checked before the item is held, because WatchVideo would return without an answer and the
    // item would stay held.
    if (_isVideoPending)
        return;
    item.IsHeld = true;
    const auto onClosed = [this, kept = Ref(item), pay](bool rewarded) {
        // The item may be gone when the video closes; then nothing is released or paid, and the
        // popup just closes.
        if (kept) {
            kept->IsHeld = false;
            if (rewarded)
                pay();
        }
        Close();
    };
    WatchVideo(placeId, {*this, onClosed});
}

} // namespace game
