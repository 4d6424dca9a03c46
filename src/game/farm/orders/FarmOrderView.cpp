/*
 * Fills an order's card with a row for each crop asked and each reward shown, then keeps the held
 * counts and the hand-in button in step with the player's stock. Init subscribes UpdateInfo to the
 * stock's events and also runs it once for each crop, so the card is right before anything
 * changes. A press goes through TryComplete to the order controller, and Complete drops the stock
 * subscriptions and removes the card. FarmOrdersUI makes the cards, and its Init has to run before
 * CreateNewView for the quest setting to reach them.
 */
#include "game/farm/orders/FarmOrderView.h"

#include "engine/base/Random.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/config/Params.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/farm/FarmController.h"
#include "game/farm/orders/FarmOrder.h"
#include "game/farm/orders/FarmOrderController.h"

namespace game {
namespace {

// Makes room for the quest panel, in logical pixels below the top of the farm screen.
constexpr float BelowQuestPanel = -290;

} // namespace

void FarmOrderConditionItemView::SetCompletedMark(bool complete) {
    CompletePanel->SetActive(complete);
    CompleteMark->SetActive(complete);
}

void FarmOrderRewardItemView::UpdateCount(int count) {
    Count->SetText(std::to_string(count));
}

void FarmOrderRewardItemView::Refresh() {
    RectOf(Node()).SetSize(RectOf(Node()).Size());
}

void FarmOrderView::Init(FarmOrder& order, FarmController& farm) {
    _order = order;
    _farm = farm;
    GameManager& game = farm.Game();
    _resources = *game.ItemResourceManager;
    const IconAssetsService& icons = *game.IconAssetsService;
    for (const auto& [crop, count] : order.Conditions) {
        FarmOrderConditionItemView& item = ConditionItemPrefab.Instantiate(*ConditionParent);
        item.Node().SetActive(true);
        item.Count->SetText(TimeFormatter::NumberFormatter(count));
        item.Icon->SetSprite(icons.GetSdfFarmSpriteByType(crop));
        _conditions[crop] = item;
        ItemResource& resource = (*_resources)[crop];
        resource.OnActualItemChanged.Subscribe(*this, &FarmOrderView::UpdateInfo);
        // Replaces the bare count set above with held over asked, such as 3/5. The order must
        // already be stored by now, because UpdateInfo returns at once without one.
        UpdateInfo(resource);
    }
    for (const auto& [type, amount] : order.Rewards) {
        // Experience gets no row, so a card can show fewer rewards than the order holds.
        if (type == ItemResourceType::FarmExperience)
            continue;
        FarmOrderRewardItemView& item = RewardItemPrefab.Instantiate(*RewardParent);
        item.Node().SetActive(true);
        item.Count->SetText(TimeFormatter::NumberFormatter(amount));
        item.Icon->SetSprite(icons.GetSpriteByType(type));
        _rewardItems.push_back(item);
    }
    OrderButton->OnClick.Subscribe(*this, &FarmOrderView::TryComplete);
    if (IconImage && !IconSprites.empty()) {
        const int index = Chance().Range(0, static_cast<int>(IconSprites.size()));
        // An index outside the list falls back to the first picture, which exists because the list
        // is not empty here.
        IconImage->SetSprite(
            IconSprites[index >= 0 && index < static_cast<int>(IconSprites.size()) ? static_cast<std::size_t>(index)
                                                                                   : 0]);
    }
    _resources->OnVisualFarmItemChanged.Subscribe(*this, &FarmOrderView::UpdateInfo);
}

void FarmOrderView::UpdateInfo(ItemResource& resource) {
    // This handler also hears of items that the order does not ask for, and of crops whose row
    // UpdateCondition has removed; both end here.
    const auto condition = _conditions.find(resource.Type());
    if (condition == _conditions.end() || !_order)
        return;
    const int asked = _order->Conditions.ValueOr(resource.Type(), 0);
    const int held = resource.ActualCount();
    condition->second->Count->SetText(TimeFormatter::NumberFormatter(held) + "/" +
                                      TimeFormatter::NumberFormatter(asked));
    condition->second->SetCompletedMark(held >= asked);
    // The row's mark follows this crop alone, while the button and the background follow the whole
    // order, so a marked row can sit on a card that cannot be handed in yet.
    const bool complete = _order->IsComplete();
    OrderButton->SetInteractable(complete);
    CompleteBackground->SetActive(complete);
}

void FarmOrderView::TryComplete() {
    if (_order && _order->IsComplete())
        _farm->FarmOrderController->TrackOrder(*_order);
}

void FarmOrderView::UpdateCondition(ItemResourceType type, int count) {
    const auto condition = _conditions.find(type);
    if (condition == _conditions.end())
        return;
    // The row and its map entry go together, so that no later lookup reaches a destroyed row.
    if (count <= 0) {
        condition->second->Node().Destroy();
        _conditions.erase(condition);
        return;
    }
    condition->second->Count->SetText(std::to_string(count));
}

void FarmOrderView::Complete() {
    // The subscriptions go before the node does, so that a later change of stock does not call
    // into a destroyed card.
    for (const auto& [crop, view] : _conditions)
        (*_resources)[crop].OnActualItemChanged.Unsubscribe(*this, &FarmOrderView::UpdateInfo);
    _resources->OnVisualFarmItemChanged.Unsubscribe(*this, &FarmOrderView::UpdateInfo);
    Node().Destroy();
}

Vec2 FarmOrderView::GetSpawnDropPosition(ItemResourceType type) const {
    const auto condition = _conditions.find(type);
    return condition == _conditions.end() ? Vec2(0) : RectOf(*condition->second->Icon).ScreenPoint();
}

Vec2 FarmOrderView::GetSpawnDropCompletePosition() const {
    return RectOf(Node()).ScreenPoint();
}

void FarmOrderView::SetTutorial(bool state) {
    Finger->Node().SetActive(state);
    if (state)
        Finger->Play(TutorialFinger::TutorFingerClick);
}

void FarmOrderView::DisableIconImage() {
    if (IconImage)
        IconImage->Node().SetActive(false);
}

void FarmOrderView::OnEnable() {
    UpdateRewardItems();
}

void FarmOrderView::UpdateRewardItems() {
    StartRoutine(RebuildRewardRow());
}

Routine FarmOrderView::RebuildRewardRow() {
    // Each row's size is written back onto itself only once the frame has ended; a row that is
    // gone by then is skipped.
    co_await EndOfFrame();
    for (const Ref<FarmOrderRewardItemView>& item : _rewardItems)
        if (item)
            item->Refresh();
}

void FarmOrdersUI::Init(CoreContainer& core) {
    _isDisableIcons = core.ConfigParams().QuestsSetup.EnableQuests;
    if (_isDisableIcons) {
        RectTransform& panel = RectOf(Node());
        panel.SetAnchoredPosition({panel.AnchoredPosition().x, BelowQuestPanel});
    }
}

FarmOrderView& FarmOrdersUI::CreateNewView() {
    FarmOrderView& view = FarmOrderPrefab.Instantiate(*OrdersParent);
    if (_isDisableIcons)
        view.DisableIconImage();
    return view;
}

} // namespace game
