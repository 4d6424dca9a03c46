/*
 * Shows one farm level at a time with its unlocked plants and reward, and pays that reward on the
 * claim button. Init comes first, then OpenLevel stores the level and callback that Open and
 * GetRewards use. The reward read in Open is held until the claim, so what was shown is what is
 * paid. Cells are pooled: hidden between uses and taken again by TakeCell.
 */
#include "game/farm/levels/FarmLevelUpPopup.h"

#include <fmt/format.h>

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/kit/Kit.h"
#include "game/common/widgets/RewardViews.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/farm/FarmController.h"
#include "game/farm/FarmItemHandler.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/inventory/FarmResourceManager.h"
#include "game/farm/levels/FarmLevelController.h"

namespace game {
namespace {

constexpr float PlantIconScale = 1.3f;
constexpr CollectableInitiatorType Initiator = CollectableInitiatorType::FarmLevelUp;

// A single item shows no number; from 2 up the count is written out.
std::optional<std::string> CountText(int count) {
    return count >= 2 ? std::optional<std::string>(std::to_string(count)) : std::nullopt;
}

} // namespace

void FarmLevelUpPopup::Init(CoreContainer& core, FarmController& farm) {
    _core = core;
    _farm = farm;
    // Init is called before each level shown, but the button may be subscribed only once, or one
    // click would run GetRewards several times.
    if (!_bound) {
        InitOverlayWindow();
        _claimButton->OnClick.Subscribe(*this, &FarmLevelUpPopup::GetRewards);
        _bound = true;
    }
}

RewardItemView& FarmLevelUpPopup::TakeCell() {
    for (const Ref<RewardItemView>& cell : _cells)
        if (!cell->Node().IsActiveSelf()) {
            // Moved to the end so that reused cells appear in the order they are asked for, just
            // like new ones.
            cell->Node().SetAsLastSibling().SetActive(true);
            return *cell;
        }
    RewardItemView& cell = Ui(*_cellParent).Place<RewardItemView>();
    _cells.push_back(cell);
    return cell;
}

void FarmLevelUpPopup::OpenLevel(int level, Action onClosed) {
    _level = level;
    _onClosed = std::move(onClosed);
    Open();
}

void FarmLevelUpPopup::Open(Action onOpen) {
    // Hiding the cells is what returns them to the pool, so it has to come before the first
    // TakeCell.
    for (const Ref<RewardItemView>& cell : _cells)
        cell->Node().SetActive(false);
    GameManager& game = *_core->GameManager;
    // The level is 0 when the window is opened without OpenLevel, and the farm's present level is
    // shown then.
    if (_level <= 0)
        _level = _farm->FarmLevel();
    _title->SetText(fmt::format("Farm level {}", _level));
    // With the farm off there is no storage for plants, so nothing of it is shown or paid.
    const bool farmOn = _farm->IsFarmEnable;
    if (farmOn)
        for (FarmResourceType kind : _farm->FieldManager->GetAllUnlockedPlants(_level))
            TakeCell().Setup(_farm->FarmItemHandler->GetIconSprite({kind, 0}), std::nullopt, PlantIconScale);
    _reward = game.FarmLevelController->GetItemRewardList(_level);
    // _reward is a copy, so clearing its plants leaves the config as it was.
    if (!farmOn)
        _reward.FarmResources.clear();
    for (const ItemResourceData& item : _reward.ItemResources)
        TakeCell().Setup(game.IconAssetsService->GetSpriteByType(item.ItemResourceType), CountText(item.Count));
    for (const FarmResourceData& plant : _reward.FarmResources)
        TakeCell().Setup(_farm->FarmItemHandler->GetIconSprite(plant.Resource), CountText(plant.Count));
    OverlayWindow::Open(onOpen);
}

void FarmLevelUpPopup::GetRewards() {
    ItemVisualSpawner& payout = *_core->GameManager->UIHolder->ItemVisualSpawner;
    const Vec2 from = RectOf(Node()).ScreenPoint();
    for (const ItemResourceData& item : _reward.ItemResources)
        payout.CreateItemsVisual(item.ItemResourceType, item.Count, from, Initiator);
    // Plants go straight into storage, ledger and shown count together, without flying icons. The
    // lookup can return null when no entry could be made.
    if (_farm->FarmResourceManager)
        for (const FarmResourceData& plant : _reward.FarmResources)
            if (FarmItemData* entry = (*_farm->FarmResourceManager)[plant.Resource])
                entry->AddTotalAmount(plant.Count);
    // Emptied before closing, so another click on the button would find nothing to pay.
    _reward = {};
    _level = 0;
    for (const Ref<RewardItemView>& cell : _cells)
        cell->Node().SetActive(false);
    // The callback may open this same window for the next level and set _onClosed again, so it is
    // moved out first. It runs after Close, because the other order would close the window it has
    // just opened.
    const Action closed = std::exchange(_onClosed, {});
    Close();
    closed();
}

} // namespace game
