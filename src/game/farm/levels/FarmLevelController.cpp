/*
 * Turns experience into farm levels and handles the rewards of levels and completed pictures. A
 * change of the experience count runs UpdateExperience, which buys levels while they can be paid
 * for and queues each one reached; the popup then works through the queue, its close callback
 * asking for the next. Picture rewards take another path: GetStickingRewardList writes them to the
 * save, and PayUnclaimed pays them out after the next Init.
 */
#include "game/farm/levels/FarmLevelController.h"
#include "engine/base/Numeric.h"

#include <cmath>
#include <limits>

#include "engine/base/Screen.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/Params.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/farm/levels/FarmLevelUpPopup.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

constexpr float PayoutDelaySeconds = 0.75f;
constexpr CollectableInitiatorType Initiator = CollectableInitiatorType::LevelController;

// Sums the counts per key and keeps the keys in the order first met: 2 of A, 1 of B and 3 of A
// become 5 of A and 1 of B.
template <class Key, class Count>
void AddGrouped(std::vector<std::pair<Key, int>>& groups, Key key, Count count) {
    const auto found = std::ranges::find(groups, key, &std::pair<Key, int>::first);
    if (found == groups.end())
        groups.emplace_back(key, count);
    else
        found->second = SaturatingAdd(found->second, count);
}

} // namespace

void FarmLevelController::Init(CoreContainer& core) {
    _core = core;
    _gameManager = core.GameManager;
    _config = &core.ConfigParams().FarmSetup.FarmLevelConfig;
    ItemResourceManager& resources = *_gameManager->ItemResourceManager;
    _experience = resources[ItemResourceType::FarmExperience];
    _level = resources[ItemResourceType::FarmLevel];
    _save = &core.Save().FarmProperties.LevelRewardsProperties;

    // The cost is _a + _b * level^Curvature, fitted to pass through both configured points. With a
    // cost of 20 at level 1, 100 at anchor level 3 and curvature 2, p is 9, d is 80, _b is 10 and
    // _a is 10, so level 2 costs 50.
    const double p = std::pow(static_cast<double>(_config->AnchorLevel), static_cast<double>(_config->Curvature));
    // The subtraction is done in 64 bits, as the difference of two int costs may not fit an int.
    const auto d = static_cast<double>(std::int64_t{_config->CostAtAnchorLevel} - _config->CostAtLevel1);
    // An anchor level of 1 or a curvature of 0 makes p equal to 1, which would divide by zero; the
    // other branch divides by at least 1.
    _b = p - 1 > 0 ? d / (p - 1) : d / std::max(1, _config->AnchorLevel - 1);
    _a = _config->CostAtLevel1 - _b;

    // Subscribed only after the curve is set, because the handler prices levels with _a and _b.
    _experience->OnActualCountChanged.Subscribe(*this, &FarmLevelController::UpdateExperience);
    Start(*this, PayUnclaimed());
}

FarmController& FarmLevelController::Farm() const {
    return *_gameManager->MetaManager->FarmController;
}

// The two lists are dropped on return. What counts is that the call also stores the rolled rewards
// in the save.
void FarmLevelController::DevSkipLevel() {
    if (!Farm().IsFarmRewardsEnabled)
        return;
    std::vector<ItemResourceData> items;
    std::vector<FarmResourceData> plants;
    GetStickingRewardList(items, plants);
}

int FarmLevelController::CostForLevel(int level) const {
    const double l = std::max(1, level);
    const double v = std::round(_a + _b * std::pow(l, static_cast<double>(_config->Curvature)));
    // Written as a negation so that a NaN from the curve also ends up as 1. A cost of at least 1
    // is what makes the loop in UpdateExperience end.
    if (!(v >= 1))
        return 1;
    // The limit is tested before the cast, since casting a double that is out of range to int is
    // undefined.
    return v >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(v);
}

int FarmLevelController::CostForCurrentLevel() const {
    return CostForLevel(_level->ActualCount());
}

// A gain of several levels at once takes each level's own cost and shows each level's window in turn.
void FarmLevelController::UpdateExperience(int) {
    // Taking the cost changes the very count this method listens to. A nested call leaves at once,
    // and the running loop reads the new count on its next pass.
    if (_levelingUp)
        return;
    _levelingUp = true;
    for (;;) {
        // With costs of 20, 50 and 100, a player at level 1 with 80 experience pays 20, then 50,
        // and stops at level 3 with 10 left; 2 and 3 are queued.
        const int cost = CostForLevel(_level->ActualCount());
        if (_experience->ActualCount() < cost)
            break;
        _experience->AddTotalAmount(-cost, Initiator);
        _level->AddTotalAmount(1, Initiator);
        const int reached = _level->ActualCount();
        YebKitTrack::TrackEvent("farm_rank_new", reached);
        _levelsToShow.push_back(reached);
    }
    _levelingUp = false;
    const Ref<FarmLevelUpPopup> popup = _gameManager->UIHolder->PopupManager->LevelUpPopup;
    // A window that is already up is left alone: its close callback takes the next level from the
    // queue.
    if (!_levelsToShow.empty() && popup && popup->GetPopUpState() == PopUpState::Closed)
        ShowNextLevelUp();
}

void FarmLevelController::ShowNextLevelUp() {
    const Ref<FarmLevelUpPopup> popup = _gameManager->UIHolder->PopupManager->LevelUpPopup;
    if (_levelsToShow.empty() || !popup)
        return;
    const int level = _levelsToShow.front();
    // Removed before the window opens, so the callback that runs on closing finds the following
    // level at the front.
    _levelsToShow.pop_front();
    popup->Init(*_core, Farm());
    popup->OpenLevel(level, {*this, [this] { ShowNextLevelUp(); }});
}

LevelRewardData FarmLevelController::GetItemRewardList(int level) const {
    // The first level that can be reached is 2, so its reward sits at index 0 and that of level 5
    // at index 3. Lower levels fall back to index 0.
    return _config->LevelRewardsAt(std::max(level - 2, 0));
}

// The caller's lists are emptied first, while the saved lists are only added to, so pictures
// completed in one session pile up until they are paid.
void FarmLevelController::GetStickingRewardList(std::vector<ItemResourceData>& itemResourceData,
                                                std::vector<FarmResourceData>& farmResourceData) {
    const FarmSetup& setup = _core->ConfigParams().FarmSetup;
    const ProgressiveConfig& progressiveConfig = setup.ProgressiveConfig;
    const bool progressive = progressiveConfig.UseNewRewardStickingSystem && progressiveConfig.Enabled;
    itemResourceData.clear();
    farmResourceData.clear();
    // Indexed by the current level, counted from 0: level 1 reads entry 0.
    const StickingRewardsPerLevel entry = _config->StickingRewardsAt(std::max(_level->ActualCount() - 1, 0));
    for (const RandomItemResourceData& item : entry.ItemResources) {
        const ItemResourceType type = item.ItemResourceType;
        // In this mode soft currency and water get computed amounts further down, so the
        // configured ones are passed over.
        if (progressive && (type == ItemResourceType::Soft || type == ItemResourceType::Water))
            continue;
        if (type == ItemResourceType::Water && !setup.WaterEnable)
            continue;
        // Rolled once and kept, so that the amount returned is the amount saved.
        const ItemResourceData drawn{type, item.GetRandomCount()};
        itemResourceData.push_back(drawn);
        _save->UnclaimedResources.push_back(drawn);
    }
    for (const RandomFarmResourceData& farm : entry.FarmResources) {
        const FarmResourceData drawn{farm.FarmItemID(), farm.GetRandomCount()};
        farmResourceData.push_back(drawn);
        _save->UnclaimedFarmResources.push_back(drawn);
    }
    const auto add = [&](ItemResourceType type, int count) {
        itemResourceData.push_back({type, count});
        _save->UnclaimedResources.push_back({type, count});
    };
    FarmController& farmController = Farm();
    if (progressive) {
        const int water = farmController.GetOptimalHardWaterCount(progressiveConfig.StickingRewardHardToWater);
        if (farmController.IsFarmUnlocked)
            add(ItemResourceType::Soft,
                farmController.GetOptimalHardSoftCount(progressiveConfig.StickingRewardHardToSoft));
        if (setup.WaterEnable)
            add(ItemResourceType::Water, water);
    } else if (setup.WaterEnable) {
        // The entry above may already have put water in the list. Two records of one type do no
        // harm, as the payout groups them.
        add(ItemResourceType::Water, CalculateWaterCountOLD());
    }
}

int FarmLevelController::CalculateWaterCountOLD() const {
    // The lower of the two amounts is the start, so the line below never falls as the level rises.
    const int least = std::min(_config->WaterOnFirstLevel, _config->WaterCountAtTargetLevel);
    // A target level of 1 would make the divisor below zero.
    if (_config->WaterTargetLevel < 2)
        return least;
    const int level = std::clamp(_level->ActualCount(), 1, _config->WaterTargetLevel);
    const float t =
        std::clamp(static_cast<float>(level - 1) / static_cast<float>(_config->WaterTargetLevel - 1), 0.0f, 1.0f);
    // With 10 water at first, 30 at target level 5 and a farm level of 3, t is 0.5 and the result
    // is 20.
    const float water = static_cast<float>(least) + static_cast<float>(_config->WaterCountAtTargetLevel - least) * t;
    return std::min(static_cast<int>(std::nearbyint(water)), _config->WaterCountAtTargetLevel);
}

Routine FarmLevelController::PayUnclaimed() {
    co_await Seconds(PayoutDelaySeconds);
    // Leaving here keeps the saved rewards for a later start, because the lists are cleared only
    // after payment.
    if (!Farm().IsFarmRewardsEnabled)
        co_return;
    const Vec2 centre(Screen::Width * 0.5f, Screen::Height() * 0.5f);
    ItemVisualSpawner& payout = *_gameManager->UIHolder->ItemVisualSpawner;
    std::vector<std::pair<ItemResourceType, int>> items;
    for (const ItemResourceData& item : _save->UnclaimedResources)
        if (item.Count > 0)
            AddGrouped(items, item.ItemResourceType, item.Count);
    // Grouping comes first so that each type is paid in a single call, however many pictures added
    // to it.
    for (const auto& [type, count] : items)
        payout.CreateItemsVisual(type, count, centre, CollectableInitiatorType::CompletedStickerBook);
    // There is no wait between reading the list and clearing it, so the coroutine cannot be
    // suspended with rewards paid but still listed.
    _save->UnclaimedResources.clear();
    std::vector<std::pair<FarmItemID, int>> plants;
    for (const FarmResourceData& plant : _save->UnclaimedFarmResources)
        if (plant.Count > 0)
            AddGrouped(plants, plant.Resource, plant.Count);
    for (const auto& [id, count] : plants)
        payout.CreateFarmPlantVisual(id, count, centre, CollectableInitiatorType::CompletedStickerBook);
    _save->UnclaimedFarmResources.clear();
}

} // namespace game
