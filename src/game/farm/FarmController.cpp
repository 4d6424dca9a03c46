/*
 * Starts the farm, opens and closes its screen, and works out reward amounts that grow with the
 * player's progress. Init decides from the completed levels what is unlocked and then sets up the
 * parts in a fixed order; an enabled farm is set up even while locked, but its scenery and water
 * recovery wait for the unlock. The amounts build on each other: open cells give the water for one
 * video, the water helps to price the soft reward, and both serve to convert hard into water or
 * soft.
 */
#include "game/farm/FarmController.h"

#include "engine/base/Numeric.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/resources/WaterProducer.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/quests/Quest.h"
#include "game/farm/FarmCameraHolder.h"
#include "game/farm/FarmItemHandler.h"
#include "game/farm/FarmResourceTypeHelper.h"
#include "game/farm/MetaManager.h"
#include "game/farm/field/CultureField.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/inventory/FarmResourceManager.h"
#include "game/farm/orders/FarmOrderController.h"
#include "game/farm/screen/BuyPlantsPanel.h"
#include "game/farm/screen/FarmUIHolder.h"
#include "game/farm/tools/IconDragBehaviour.h"
#include "game/farm/tools/MetaDragHandler.h"
#include "game/farm/tutorial/FarmTutorial.h"

namespace game {

void FarmController::Init(CoreContainer& core, game::MetaManager& metaManager) {
    _core = core;
    _metaManager = metaManager;
    _gameManager = core.GameManager;
    _resources = *_gameManager->ItemResourceManager;
    _setup = &core.ConfigParams().FarmSetup;
    _questsProgressive = core.ConfigParams().QuestsSetup.UseProgressive;
    _farmProperties = &core.Save().FarmProperties;

    IsFarmEnable = _setup->FarmEnable;
    // A disabled farm stops here with none of its parts initialised, so both flags are cleared for
    // anyone who asks.
    if (!IsFarmEnable) {
        IsFarmUnlocked = IsFarmRewardsEnabled = false;
        return;
    }
    const int completed = _gameManager->LevelsProvider->CompletedAllLevelsCount();
    IsFarmUnlocked = completed >= _setup->FarmUnlockLevel;
    // Rewards start one level before the farm opens: with an unlock level of 10, nine completed
    // levels enable them and ten open the farm.
    IsFarmRewardsEnabled = completed >= _setup->FarmUnlockLevel - 1;
    InitComponents(core);
    if (IsFarmUnlocked)
        Start(*this, LoadEnvironment());
}

void FarmController::InitComponents(CoreContainer& core) {
    FarmCameraHolder->Init(core, *this);
    FarmItemHandler->Init(core);
    FarmResourceManager = MakeOwned<game::FarmResourceManager>();
    FarmResourceManager->Init(core);
    FarmUIHolder->Init(*this, core);
    FieldManager->Init(core, *this);
    // Only now does the field know how many cells are open, which the water's capacity depends on.
    CreateWaterProducer(core);
    FarmOrderController->Init(core, *this);
    MetaDragHandler->Init(core, *this);
    BuyPlantsPanel->Init(core, *this);
    FarmTutorial->Init(core, *this);
}

void FarmController::CreateWaterProducer(CoreContainer& core) {
    // Timer and producer stay null when recovery is off or the farm is locked.
    if (!_setup->WaterSetup.EnableWaterRecovery || !IsFarmUnlocked)
        return;
    // Made before the producer, which is handed a reference to it.
    _waterTimer =
        MakeOwned<TimedTasksActivityWrap>(core.GetLocalActivityService(), TimedTasksActivitySubject{TimerType::Water});
    // The callback works out the water for a given amount of hard when it is called, so it takes
    // in cells opened later.
    _waterProducer = MakeOwned<game::WaterProducer>(*_resources, *_waterTimer, core.OnFocusReturned,
                                                    CollectableInitiatorType::WaterButton, _setup->WaterSetup,
                                                    [this](int hard) { return GetOptimalHardWaterCount(hard); });
}

// The scenery is built a frame later, so that entering the game does not wait for it.
Routine FarmController::LoadEnvironment() {
    // Scenery already built is kept, so a repeated call does not make a second one.
    if (_environment)
        co_return;
    if (!EnviromentReference || !EnvParent) {
        Logger::Error("[FarmController] EnviromentReference is not set or invalid.");
        co_return;
    }
    co_await NextFrame();
    // A failure is logged and ends here, and the farm goes on without its scenery.
    try {
        _environment = EnviromentReference.Instantiate(*EnvParent);
    } catch (const std::exception& exception) {
        Logger::Error(fmt::format("[FarmController] The scenery could not be built: {}", exception.what()));
    }
}

void FarmController::Open() {
    Node().SetActive(true);
    FieldManager->UpdateFields();
    FarmOrderController->Open();
    // Clearing the flag on each opening makes CanShowWaterPopup true again for this visit.
    _farmProperties->IsNeedWaterPopupShowed = false;
    // Raised last, so that listeners find the fields and orders already refreshed.
    OnFarmOpen.Raise();
}

void FarmController::Close() {
    Node().SetActive(false);
    // Ends any drag still going on, so that no tool stays in hand once the farm is hidden.
    if (MetaDragHandler && MetaDragHandler->Hook) {
        MetaDragHandler->Hook->Cancel();
        MetaDragHandler->WateringCan->Cancel();
    }
}

int FarmController::FarmLevel() const {
    return (*_resources)[ItemResourceType::FarmLevel].ActualCount();
}

bool FarmController::CanShowWaterPopup() const {
    return !_farmProperties->IsNeedWaterPopupShowed;
}

int FarmController::GetTotalCountResources() const {
    int total = 0;
    // Adds up VisualCount, unlike FarmLevel, which reads ActualCount. The sum stops at the limit
    // of int instead of overflowing.
    for (const Ref<ItemResource>& crop : _resources->GetAllFarmResources())
        total = SaturatingAdd(total, crop->VisualCount());
    return total;
}

FarmResourceType FarmController::GetMaxUnlockedPlant() const {
    const int level = FarmLevel();
    int best = 0;
    FarmResourceType kind = FarmResourceType::None;
    // Picks the highest unlock level within reach, and the later entry on a tie: at farm level 5,
    // unlock levels 1, 3, 3 and 8 give the second 3. With nothing unlocked the result stays None.
    for (const FarmPlantStoreConfig& entry : _setup->PlantStoreConfigs)
        if (level >= entry.UnlockLevel && entry.UnlockLevel >= best) {
            kind = entry.Type;
            best = entry.UnlockLevel;
        }
    return kind;
}

int FarmController::GetOptimalRVWaterCount() const {
    const auto cells = static_cast<float>(FieldManager->GetAllUnclockedFields().size());
    // With 2.5 water per cell and 8 open cells this gives 20.
    return Saturate(_setup->ProgressiveConfig.WaterPerCell * cells);
}

// A price that the orders do not list is worth nothing, rather than a guess.
int FarmController::GetOptimalRVSoftCount() const {
    const auto& prices = _setup->OrdersConfig.Prices;
    if (prices.empty())
        return 0;
    const ItemResourceType newest = FarmResourceTypeHelper::ToResource(GetMaxUnlockedPlant());
    const auto newestPrice = std::ranges::find(prices, newest, &OrdersConfig::FarmResourcePrice::Type);
    if (newestPrice == prices.end())
        return 0;
    // Half the sum is the mean of the first listed price and the newest plant's. Prices of 4 and
    // 10, 20 water and a coefficient of 0.5 give 7 * 20 * 0.5 = 70. Adding in 64 bits keeps two
    // large prices from overflowing.
    const auto sum = static_cast<float>(std::int64_t{prices.front().Price} + newestPrice->Price);
    return Saturate(sum * 0.5f * static_cast<float>(GetOptimalRVWaterCount()) *
                    _setup->ProgressiveConfig.OptimalRVSoftCoef);
}

int FarmController::HardToAmount(int hardCount, int perVideo) const {
    const int rvToHard = _setup->ProgressiveConfig.RvToHard;
    // No hard, or a rate of zero or less, gives 0, which also rules out dividing by zero.
    if (hardCount <= 0 || rvToHard <= 0)
        return 0;
    // RvToHard is the hard that one video stands for: at a rate of 10 and 20 water per video, 30
    // hard give 30 * 20 / 10 = 60. The product is taken in 64 bits before the division.
    const auto worth = static_cast<float>(std::int64_t{hardCount} * perVideo);
    return Saturate(worth / static_cast<float>(rvToHard));
}

int FarmController::GetOptimalHardWaterCount(int hardCount) const {
    return HardToAmount(hardCount, GetOptimalRVWaterCount());
}

int FarmController::GetOptimalHardSoftCount(int hardCount) const {
    return HardToAmount(hardCount, GetOptimalRVSoftCount());
}

int FarmController::GetOptimalQuestRewardCount(const QuestReward& reward) const {
    // With progressive quests, the amount of a water or soft reward is read as hard and converted,
    // so it grows with the farm; other rewards keep the amount as written.
    if (!_questsProgressive)
        return reward.Amount;
    if (reward.ItemType == ItemResourceType::Water)
        return GetOptimalHardWaterCount(reward.Amount);
    if (reward.ItemType == ItemResourceType::Soft)
        return GetOptimalHardSoftCount(reward.Amount);
    return reward.Amount;
}

} // namespace game
