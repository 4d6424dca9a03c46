/*
 * Turns the contents of a delivered pack into a list of rewards, shows them in the window's cells
 * and pays them out. ShowRewardPopup() prepares a showing, and from there two ways lead to
 * GetRewards(): closing pays the plain amounts, and a watched video pays them doubled. The flag
 * _paid lets the first of the two win, and the number in _showing ties a video's answer to the
 * showing that asked for it.
 */
#include "game/events/delivery/DeliveryEventRewardPopup.h"

#include "engine/base/Numeric.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/core/config/EventsSetup.h"
#include "game/core/logging/Logger.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/shop/catalogue/ProductValues.h"
#include "game/shop/catalogue/PurchaseService.h"

namespace game {
void DeliveryEventRewardPopup::Init(CoreContainer& core) {
    _core = core;
    InitOverlayWindow();
    _doubleRvButton->OnClick.Subscribe(*this, &DeliveryEventRewardPopup::DoubleClick);
}

void DeliveryEventRewardPopup::ShowRewardPopup(BaseDeliveryMapEventController& controller, const BattlePassLevel* level,
                                               int countStickers) {
    _controller = controller;
    // The contents are copied, so the popup does not lean on the level after this call.
    _contents = level ? level->FreeContents : std::vector<Content>{};
    _stickersData->SetText(fmt::format("x{}", countStickers));
    ResolveRewards();
    ShowCells();
    ++_showing;
    _paid = false;
    Open();
}

// An entry without a type, or with a missing or negative count, is logged and dropped, so the list
// may be shorter than the contents. Of three entries with a bad second one, two rewards remain and
// take the first two cells. A count of zero is kept.
void DeliveryEventRewardPopup::ResolveRewards() {
    _rewards.clear();
    if (_contents.empty())
        Logger::ErrorBy(*this, "Content is empty");
    for (const Content& content : _contents) {
        const std::optional<int> count = ProductExtensions::ContentCount(content);
        if (content.Type.empty() || !count || *count < 0) {
            Logger::ErrorBy(*this, "productContent is null");
            continue;
        }
        _rewards.push_back({PurchaseService::GetItemResourceType(content.Type), *count});
    }
}

// The three lists of cell parts must run in step, since one index is used for all of them. With
// two rewards and three cells, the third cell is switched off.
void DeliveryEventRewardPopup::ShowCells() const {
    const IconAssetsService& icons = *_core->GameManager->IconAssetsService;
    for (std::size_t i = 0; i < _resources.size(); ++i) {
        const bool shown = i < _rewards.size();
        _resources[i]->SetActive(shown);
        if (!shown)
            continue;
        _resourceIcons[i]->SetSprite(icons.GetSpriteByType(_rewards[i].ItemResourceType));
        _resourceCounts[i]->SetText(fmt::format("{}", _rewards[i].Count));
    }
}

void DeliveryEventRewardPopup::Open(Action onOpen) {
    OverlayWindow::Open(onOpen);
}

void DeliveryEventRewardPopup::Close(Action onClose) {
    // A further call while the window is already closing or closed returns here, so it neither
    // reaches the base class nor tries to pay.
    if (!OpenedOrOpening(GetPopUpState()))
        return;
    OverlayWindow::Close(onClose);
    GetRewards(false);
}

void DeliveryEventRewardPopup::GetRewards(bool isDouble) {
    // The flag is set before anything is paid, so a second call stops here. It starts out true,
    // which means that nothing can be paid before the first showing.
    if (std::exchange(_paid, true) || !_controller)
        return;
    ItemVisualSpawner& spawner = *_core->GameManager->UIHolder->ItemVisualSpawner;
    const Vec2 from = ScreenPointOf(isDouble ? _doubleRvButton->Node() : Node());
    // A doubled count is clamped at the limits of an int: 5 becomes 10, while a huge count stays
    // at the maximum instead of wrapping round to a negative.
    for (const ItemResourceData& reward : _rewards)
        spawner.CreateItemsVisual(reward.ItemResourceType,
                                  isDouble ? SaturatingAdd(reward.Count, reward.Count) : reward.Count, from,
                                  _initiator);
    // This runs even when the list of rewards is empty, so a pack without valid contents is still
    // handed over.
    _controller->GetReward();
}

// A failed video pays nothing and keeps the pack waiting to be opened.
void DeliveryEventRewardPopup::DoubleClick() {
    // The number is copied into the callback. If the popup has been shown again by the time the
    // answer comes, the two differ and the answer is dropped.
    const int showing = _showing;
    _core->InterstitialsController->ShowAvailableRewarded(DoubleRewardPlacement, {*this, [this, showing](bool earned) {
                                                                                      if (earned && showing == _showing)
                                                                                          GetRewards(true);
                                                                                  }});
    ForceClose();
}

} // namespace game
