/*
 * Offers the contents of a video item and pays them out once the video has been watched. Setup
 * fills the texts from the item and opens the popup, Update keeps the time left current, and
 * VideoUnlock hands Pay to the base class as the step to run after the video. _rewardedVideoItem
 * is set only while an item is on show, and Close clears it.
 */
#include "game/board/rewards/ResourceRewardVideoPopup.h"

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/board/items/ItemTypeHelper.h"
#include "game/board/rewards/RewardedVideoItem.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/sdk/placements/AdPlaceIds.h"
#include "game/shop/offers/BaseOfferController.h"
#include "game/shop/offers/OffersManager.h"
#include "game/shop/offers/OverlayOfferButton.h"

namespace game {

void ResourceRewardVideoPopup::Init(CoreContainer& core, StickerSelectorController& selectorController) {
    InitItemPopup(core, selectorController);
    BlockedPanel(true);
    // Hidden after BlockedPanel(true), which brings up the price button together with the video;
    // gems are no option here.
    _popupButtonsGroup->HardButton->Hide();
    _popupButtonsGroup->VideoButton->Button->OnClick.Subscribe(*this, &ResourceRewardVideoPopup::VideoUnlock);
}

void ResourceRewardVideoPopup::Setup(RewardedVideoItem& item, float sizeSelector) {
    _rewardedVideoItem = item;
    const std::string_view word = ItemTypeHelper::ToUiText(item.ContentType());
    ShowTexts(fmt::format("Collect {}", word), fmt::format("Watch short AD to collect {} {}", item.Id().Amount, word),
              _core->GameManager->IconAssetsService->GetSpriteByType(item.ContentType()));
    _count->SetText(fmt::format("+{}", item.Id().Amount));
    OpenOn(item.Node(), sizeSelector);
    // Comes last because showing the time left can also close the popup, which has to be open by
    // then.
    Update();
}

void ResourceRewardVideoPopup::Open(Action onOpen) {
    ItemPopup::Open(onOpen);
    if (_rewardedVideoItem)
        YebKitTrack::TrackEvent("rewarded_offer",
                                AdPlaceIds::GetRewardedItemPlaceByType(_rewardedVideoItem->ContentType()));
}

void ResourceRewardVideoPopup::Close(Action onClose) {
    _rewardedVideoItem = nullptr;
    ItemPopup::Close(onClose);
}

void ResourceRewardVideoPopup::Update() {
    if (_rewardedVideoItem)
        ShowTimeLeft(*_rewardedVideoItem);
}

void ResourceRewardVideoPopup::VideoUnlock() {
    // The local reference is captured for the payment, so that Pay does not depend on
    // _rewardedVideoItem, which Close sets to null.
    if (const Ref<RewardedVideoItem> item = _rewardedVideoItem)
        WatchVideoFor(*item, AdPlaceIds::GetRewardedItemPlaceByType(item->ContentType()),
                      {*this, [this, item] { Pay(*item); }});
}

// Only a puzzle item needs word of its arrival, and only if the puzzle offer and its button exist;
// otherwise landed stays empty and the reward is paid all the same. The callback belongs to the
// button, which it calls, and not to this popup.
void ResourceRewardVideoPopup::Pay(const RewardedVideoItem& item) const {
    ItemVisualSpawner& spawner = *_core->GameManager->UIHolder->ItemVisualSpawner;
    Action landed;
    if (item.ContentType() == ItemResourceType::PuzzleItem) {
        const Ref<BaseOfferController> puzzle = _core->GameManager->UIHolder->OffersManager->PuzzleController;
        if (const Ref<OverlayOfferButton> button = puzzle ? puzzle->OfferButton : nullptr)
            landed = {*button, [button] { button->OnArrivalComplete(); }};
    }
    // The flight starts from the item's place on the board, so this must come before
    // DestroyBubble.
    spawner.CreateItemsVisual(item.ContentType(), item.Id().Amount, spawner.WorldToScreenPoint(item.Node().Position()),
                              CollectableInitiatorType::RewardedItem, landed);
    item.PlayDestroyLockParticle();
    item.DestroyBubble();
}

} // namespace game
