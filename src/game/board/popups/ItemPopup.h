#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/common/windows/PopupButtonsGroup.h"
#include "game/core/resources/CollectableInitiatorId.h"

namespace game {

class ExpiringItem;
class StickerSelectorController;

/// What the popups of board items share: a sheet above the pile, a row of buttons, and the frame round the item.
class ItemPopup : public OverlayWindow {
public:
    void Close(Action onClose = {}) override;
    /// Offers the video and the price with the timer, or else the free button alone.
    void BlockedPanel(bool blocked) const;
    void ShowFreeTutorialFinger() const { _popupButtonsGroup->FreeButton->TutorialFinger->SetActive(true); }

protected:
    void InitItemPopup(CoreContainer& core, StickerSelectorController& selectorController);
    void ShowTexts(std::string_view name, std::string_view description, Sprite icon) const;
    void OpenOn(SceneNode& item, float sizeSelector = 1);
    /// Closes it when the time is up.
    void ShowTimeLeft(const ExpiringItem& item);

    /// Takes the gems, or else sends the player to the shop and answers false.
    bool TryPayHard(int price, CollectableInitiatorId initiator) const;
    /// Does nothing while a video is pending.
    void WatchVideo(const char* placeId, Callback<bool> onClosed);
    /// Stops the item's time meanwhile, pays only while the item is still there, and then closes.
    void WatchVideoFor(ExpiringItem& item, const char* placeId, Action pay);
    bool IsVideoPending() const { return _isVideoPending; }

    Ref<CoreContainer> _core;
    Ref<PopupButtonsGroup> _popupButtonsGroup;
    Ref<Label> _descriptionText;
    Ref<Label> _timerText;
    /// Over the icon's foot.
    Ref<Label> _count;

private:
    friend void LayOut(ItemPopup& popup, Ui ui);

    Ref<Label> _nameText;
    Ref<Image> _iconImage;
    Ref<SceneNode> _timerView;
    Ref<StickerSelectorController> _selectorController;
    bool _isVideoPending = false;
};

void LayOut(ItemPopup& popup, Ui ui);

} // namespace game
