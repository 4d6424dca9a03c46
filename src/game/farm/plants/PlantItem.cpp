/*
 * Runs one plant on the farm, from seedling through watering and growth to harvest, merging and
 * removal. Init ties the plant to its saved record and to two timers, one for the seedling's wait
 * and one for producing; SetState and the count setters write to that record as they go. Produce
 * adds to the crop and uses water, Collect pays the crop out and sets the producer going again,
 * and TryStartAutoGrowth draws on the player's water when auto watering is on. The drag handlers
 * at the end move the plant and leave the outcome of a drop to the field manager.
 */
#include "game/farm/plants/PlantItem.h"
#include "engine/base/Numeric.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/effects/ParticlesHolder.h"
#include "game/common/Haptic.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/stats/StatsService.h"
#include "game/farm/FarmCameraHolder.h"
#include "game/farm/FarmController.h"
#include "game/farm/FarmItemHandler.h"
#include "game/farm/FarmOrder.h"
#include "game/farm/field/CultureField.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/harvest/FieldItemCreator.h"
#include "game/farm/plants/BlockedPlant.h"
#include "game/farm/plants/PlantProducer.h"
#include "game/farm/popups/PlantTimerPanel.h"
#include "game/farm/popups/UIField.h"
#include "game/farm/screen/FarmUIHolder.h"
#include "game/farm/tools/BoostController.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

constexpr float PopSeconds = 0.25f;
constexpr float ReturnSeconds = 0.2f;
// The step that PlantSkipPricePer10s is charged for; GetSkipPrice divides the seconds by it.
constexpr float SecondsPerPriceStep = 10;
// Produce bursts from a little above the plant's foot.
constexpr float SplashLift = 0.2f;
const std::string InitialPrefix = "Initial";

} // namespace

void PlantItem::Init(CoreContainer& core, FarmController& farm, std::shared_ptr<PlantProperties> record,
                     CultureField& cell, bool asNewPlant) {
    _core = core;
    _farm = farm;
    _fieldManager = *farm.FieldManager;
    _setup = &farm.FarmSetup();
    _cultureField = cell;
    _asNewPlant = asNewPlant;
    _record = std::move(record);
    // Taken before any PopIn, which sets the scale to zero and needs this value to grow back to.
    _defaultScale = AnimationNode->LocalScale();

    LocalActivityService& timers = core.GetLocalActivityService();
    _currentPlantActivity = MakeOwned<FieldPlantActivityWrap>(timers, FieldPlantTasksActivitySubject{_record->Index});
    // Both timers are keyed by the record's index, and the prefix keeps the seedling's timer apart
    // from the producing one.
    _initialPlantActivity = MakeOwned<FieldInitialPlantActivityWrap>(
        timers, FieldInitPlantTasksActivitySubject{_record->Index, InitialPrefix});

    // The field has to exist before LoadPlant, which sets the reward icon on its timer panel.
    _currentUiField = farm.FarmUIHolder->CreateUIField();
    _currentUiField->Init();
    _currentUiField->Node().SetActive(false);

    // The state comes first, so that a seedling's mound already exists when LoadPlant gives it the
    // sprite. LoadPlant also tries to start growth, but without a producer that does nothing yet,
    // hence the call at the end of Init.
    SetState(_record->State);
    LoadPlant(_record->ItemID);
    if (!_config) {
        // Kept as it is, in case a later configuration knows the kind again.
        Logger::ErrorBy(*this, "Plant config is missing");
        // Returning here leaves the producer null, which IsGrowing, GetSkipPrice, UpdateUISlider
        // and TryStartAutoGrowth test for.
        ApplySortingOrder();
        return;
    }
    _plantProducer = MakeOwned<PlantProducer>(core, *_currentPlantActivity, *this);

    if (asNewPlant) {
        SetResourceCount(0);
        PopIn(true);
        // The loop runs until OnCompletedTimerInitialGrowth stops it.
        Animation->Play(JumpLoopAnimationName).Loops(Tween::Forever);
    }
    if (_currentPlantState != PlantState::InitialGrowth) {
        _currentUiField->Node().SetActive(true);
        if (_currentPlantState == PlantState::Watering) {
            UpdateWaterNotification();
            // A merge may have filled the water of a thirsty plant; it grows rather than waiting for ever.
            if (WaterEnabled() && WaterCount() >= GetWaterCapacity())
                StartGrowth();
        }
        CheckCompletedVisual();
    } else {
        // The wait may be over already, still running or not begun. A finished one is completed by
        // hand here, and the other two wait for the timer's event.
        switch (_initialPlantActivity->GetCurrentState()) {
        case WaitActivityWrapState::Completed: OnCompletedTimerInitialGrowth(); break;
        case WaitActivityWrapState::InProgress: ListenToInitialTimer(); break;
        case WaitActivityWrapState::NotStarted:
            _initialPlantActivity->StartActivity(_config->LockedTime);
            ListenToInitialTimer();
            break;
        }
    }
    ApplySortingOrder();
    UpdateUISlider();
    if (AutoWatering() && WaterEnabled())
        (*core.GameManager->ItemResourceManager)[ItemResourceType::Water].OnActualCountChanged.Subscribe(
            *this, &PlantItem::OnWaterUpdated);
    TryStartAutoGrowth();
}

void PlantItem::OnWaterUpdated() {
    // Spending water inside TryStartAutoGrowth can raise this very event, and the flag keeps that
    // from starting a second round.
    if (!_autoWateringInProgress)
        TryStartAutoGrowth();
}

bool PlantItem::WaterEnabled() const {
    return _setup->WaterEnable;
}

bool PlantItem::AutoWatering() const {
    return _setup->WaterSetup.AutoWatering;
}

int PlantItem::Capacity() const {
    return _config ? _config->Capacity : 0;
}

int PlantItem::WaterCount() const {
    // Without the water feature the room left stands in for water: a capacity of 5 with 2 held
    // gives 3, and a full plant gives 0.
    return WaterEnabled() ? _record->WaterCount : Capacity() - ResourceCount();
}

bool PlantItem::IsWatered() const {
    // A plant that waits for water counts as dry even when partly filled, say with 2 of 5.
    if (WaterEnabled() && _currentPlantState == PlantState::Watering)
        return false;
    return WaterCount() > 0;
}

int PlantItem::GetWaterCapacity() const {
    // A multiplier of 1.5 on a capacity of 4 lets the plant hold 6 units of water.
    return Saturate(_fieldManager->WaterMultiplier * static_cast<float>(Capacity()));
}

void PlantItem::SetWaterCount(int water) {
    // With the feature off nothing is stored, as WaterCount is then worked out from the crop, but
    // listeners are still told.
    if (WaterEnabled())
        _record->WaterCount = water;
    OnWaterCountChange.Raise(water);
}

void PlantItem::SetResourceCount(int count) {
    _record->ResourceCount = count;
}

float PlantItem::GrowthSecondsPassed() const {
    const auto info = _currentPlantActivity->GetWaitingInfo();
    // A timer that is missing, finished or not begun reads as zero seconds.
    return info && info->State == WaitActivityWrapState::InProgress ? info->SecondsPassed : 0.0f;
}

bool PlantItem::IsGrowing() const {
    return _plantProducer && _plantProducer->GetCurrentState() == WaitActivityWrapState::InProgress;
}

void PlantItem::SetState(PlantState state) {
    _currentPlantState = state;
    // The record changes along with the field, so that the saved state and the one in play stay
    // equal.
    _record->State = state;
    if (state == PlantState::InitialGrowth) {
        // The mound is made the first time it is needed and afterwards only hidden and shown. It
        // takes whatever sprite the plant has now; LoadPlant replaces that when the kind changes.
        if (!_currentBlockedPlant) {
            _currentBlockedPlant = _farm->FarmItemHandler->BlockedPlantPrefab.Instantiate(*AnimationNode);
            _currentBlockedPlant->Setup(CultureSprite->GetSprite());
        }
        _currentBlockedPlant->Node().SetActive(true);
        CultureSprite->Node().SetActive(false);
    } else {
        if (_currentBlockedPlant)
            _currentBlockedPlant->Node().SetActive(false);
        CultureSprite->Node().SetActive(true);
    }
}

void PlantItem::LoadPlant(FarmItemID id) {
    _currentItemId = id;
    _record->ItemID = id;
    // This can leave the configuration null, so a caller that goes on to use it has to test it
    // again, as Init and Merge do.
    _config = _fieldManager->GetPlantConfig(id);
    // An identity that the catalogue lacks shows nothing rather than another plant.
    CultureSprite->SetSprite(_farm->FarmItemHandler->GetIconSprite(id));
    if (_currentBlockedPlant)
        _currentBlockedPlant->Setup(CultureSprite->GetSprite());
    if (_config && !_config->Rewards.empty())
        _currentUiField->PlantTimerPanel->Setup(
            _core->GameManager->IconAssetsService->GetSpriteByType(_config->Rewards.front().ItemID));
    else if (_config)
        Logger::Error(fmt::format("Plant config for {0} has no rewards!", id.ResourceType));
    TryStartAutoGrowth();
}

void PlantItem::ListenToInitialTimer() {
    // Unsubscribing first keeps a repeated call from making the handler run twice.
    _initialPlantActivity->OnComplete.Unsubscribe(*this, &PlantItem::OnCompletedTimerInitialGrowth);
    _initialPlantActivity->OnComplete.Subscribe(*this, &PlantItem::OnCompletedTimerInitialGrowth);
}

void PlantItem::OnCompletedTimerInitialGrowth() {
    // A seedling opens with a full crop, so it can be harvested as soon as its wait ends.
    SetResourceCount(Capacity());
    SetState(PlantState::CompletedGrowth);
    _asNewPlant = false;
    // The seedling's loop stops before the pop. CheckCompletedVisual below can then start the loop
    // for a full plant, because it does so only when nothing is playing.
    Animation->Stop();
    PopIn(false);
    _currentUiField->Node().SetActive(true);
    UpdateUISlider();
    CheckCompletedVisual();
    _initialPlantActivity->OnComplete.Unsubscribe(*this, &PlantItem::OnCompletedTimerInitialGrowth);
    // The finished timer is removed so that it does not stay behind under this plant's index.
    _initialPlantActivity->RemoveActivity();
    TryStartAutoGrowth();
}

void PlantItem::PopIn(bool overshoot) {
    AnimationNode->SetLocalScale(Vec3(0));
    const Tween pop = Tween::Scale(*AnimationNode, _defaultScale, PopSeconds);
    if (overshoot)
        pop.Ease(Ease::OutBack);
}

void PlantItem::PlayJump() {
    Animation->Stop();
    // A clip or pop cut short may leave the node at some other size, so the jump starts from the
    // default scale.
    AnimationNode->SetLocalScale(_defaultScale);
    Animation->Play(JumpAnimationName);
}

void PlantItem::StartGrowth() {
    if (!_config) {
        Logger::ErrorBy(*this, "Plant config is missing");
        return;
    }
    BeginGrowing();
}

// Makes no checks of its own and needs a producer. StartGrowth tests the configuration before
// coming here, and TryStartAutoGrowth tests the producer.
void PlantItem::BeginGrowing() {
    SetState(PlantState::Growth);
    _currentUiField->ShowWaterNotification(false, 0);
    _fieldManager->NotifyPlantChanged(*this);
    _plantProducer->StartProducing();
}

void PlantItem::Produce() {
    SetState(PlantState::CompletedGrowth);
    // The sum is capped at capacity: 4 held and 3 more with room for 5 gives 5.
    SetResourceCount(std::min(SaturatingAdd(ResourceCount(), _config->GetCount()), Capacity()));
    if (WaterEnabled()) {
        // Each round uses one unit of water. Auto watering puts it back from the player's stock if
        // it can, so a plant at 5 of 5 drops to 4 and returns to 5, or stays at 4 when the stock
        // is empty.
        int water = WaterCount() - 1;
        if (AutoWatering() && water < GetWaterCapacity() && SpendGlobalWater(1) > 0)
            ++water;
        SetWaterCount(std::clamp(water, 0, GetWaterCapacity()));
    }
    CheckCompletedVisual();
    UpdateUISlider();
    _currentUiField->PlantTimerPanel->PlayAnimationCountJump();
    _currentUiField->ShowWaterNotification(false, 0);
    _fieldManager->NotifyPlantChanged(*this);
}

// Takes at most what the player holds and returns what was really taken: asking for 5 with 3 in
// stock takes and returns 3. Callers add the returned amount to the plant, not the amount they
// asked for.
int PlantItem::SpendGlobalWater(int amount) {
    ItemResource& water = (*_core->GameManager->ItemResourceManager)[ItemResourceType::Water];
    if (amount <= 0 || water.ActualCount() <= 0)
        return 0;
    amount = std::min(amount, water.ActualCount());
    if (_setup->WaterSetup.WaterSpendNotification)
        _currentUiField->SpendWater(amount);
    water.AddTotalAmount(-amount, CollectableInitiatorType::FarmPlant);
    return amount;
}

void PlantItem::UpdateWaterNotification() {
    // Moves the plant into Watering when water is lacking but never out of it; BeginGrowing does
    // that. With 2 of 5 filled the bubble shows 3.
    const int need = GetWaterCapacity() - WaterCount();
    if (need > 0)
        SetState(PlantState::Watering);
    _currentUiField->ShowWaterNotification(need > 0, need);
    _fieldManager->NotifyPlantChanged(*this);
}

void PlantItem::OnWatering(Vec3) {
    if (!_config || _currentPlantState != PlantState::Watering || WaterCount() >= GetWaterCapacity())
        return;
    const ItemResource& global = (*_core->GameManager->ItemResourceManager)[ItemResourceType::Water];
    // Pours as much as both sides allow: a need of 4 with 3 in stock pours 3, and the plant goes
    // on waiting for 1.
    const int amount = std::min(global.ActualCount(), GetWaterCapacity() - WaterCount());
    if (amount <= 0)
        return;
    const int spent = SpendGlobalWater(amount);
    if (spent <= 0)
        return;
    SetWaterCount(std::clamp(WaterCount() + spent, 0, GetWaterCapacity()));
    PlayJump();
    _core->ParticlesHolder->EmitParticleByType(ParticleType::WaterSplash, Node().Position());
    const WaitActivityWrapState growth = _currentPlantActivity->GetCurrentState();
    // Growth by hand starts only once the water is full, and not while the producing timer is
    // already running.
    if (WaterCount() >= GetWaterCapacity() && growth != WaitActivityWrapState::InProgress)
        StartGrowth();
    // StartGrowth has changed the state if it ran, so this updates the bubble only for a plant
    // that is still short.
    if (_currentPlantState == PlantState::Watering)
        _currentUiField->ShowWaterNotification(true, GetWaterCapacity() - WaterCount());
    Haptic::ImpactLight();
    _core->GameManager->StatsService->AddValueForStat(UserAction::UseWateringCan, 1);
}

// Acts only on a plant that has finished a round or waits for water, with auto watering on. Unlike
// OnWatering it does not ask for a full fill: with a need of 4 and 1 unit in stock the plant takes
// the 1 and grows.
void PlantItem::TryStartAutoGrowth() {
    if (!WaterEnabled() || !AutoWatering() || !_plantProducer || _autoWateringInProgress ||
        (_currentPlantState != PlantState::CompletedGrowth && _currentPlantState != PlantState::Watering))
        return;
    // Set around the spending so that the water event it raises does not come back in here.
    _autoWateringInProgress = true;
    const int global = (*_core->GameManager->ItemResourceManager)[ItemResourceType::Water].ActualCount();
    if (global > 0) {
        const int need = GetWaterCapacity() - WaterCount();
        if (need <= 0) {
            BeginGrowing();
        } else if (const int spent = SpendGlobalWater(std::min(global, need)); spent > 0) {
            SetWaterCount(std::clamp(WaterCount() + spent, 0, GetWaterCapacity()));
            BeginGrowing();
        }
    }
    _autoWateringInProgress = false;
}

void PlantItem::OnHookDragged(Vec3) {
    if (!_config || _currentPlantState == PlantState::InitialGrowth || ResourceCount() <= 0)
        return;
    Collect();
    _core->GameManager->StatsService->AddValueForStat(UserAction::UseHook, 1);
}

// Needs a configured plant, because the producer is used without a test. The crop is paid out
// before the producer starts, so that it finds room, and the water is checked last, once auto
// watering has had its chance.
void PlantItem::Collect() {
    PlayJump();
    if (ResourceCount() > 0) {
        const bool wheat = _currentItemId.ResourceType == FarmResourceType::PlantWheat;
        _core->ParticlesHolder->EmitParticleByType(wheat ? ParticleType::WheatSplash : ParticleType::GrassSplash,
                                                   Node().Position() + Vec3(0, SplashLift, 0));
    }
    GetBurstRewards();
    _plantProducer->StartProducing();
    TryStartAutoGrowth();
    if (!IsWatered())
        UpdateWaterNotification();
    // The popup is for an auto-watered plant that is still dry after the attempt above, and the
    // farm can hold it back.
    if (WaterCount() == 0 && WaterEnabled() && AutoWatering() && _farm->CanShowWaterPopup())
        _farm->FarmUIHolder->ShowWateringPopup();
    CheckCompletedVisual();
    Haptic::ImpactLight();
}

// Pays out the crop as Collect does, but starts no new growth and asks for no water.
void PlantItem::HarvestForSale() {
    if (ResourceCount() > 0) {
        const bool wheat = _currentItemId.ResourceType == FarmResourceType::PlantWheat;
        _core->ParticlesHolder->EmitParticleByType(wheat ? ParticleType::WheatSplash : ParticleType::GrassSplash,
                                                   Node().Position() + Vec3(0, SplashLift, 0));
    }
    GetBurstRewards();
    Haptic::ImpactLight();
}

void PlantItem::GetBurstRewards() {
    if (ResourceCount() <= 0 || !_config)
        return;
    try {
        // Each held unit is one draw of the rewards, and a boosted hook doubles them: 3 units make
        // 6 draws.
        int draws = ResourceCount();
        const Ref<HookController> hook = _farm->FarmUIHolder->HookController;
        if (hook && hook->IsBoostedHook())
            draws = SaturatingMultiply(draws, 2);
        ItemResourceManager& resources = *_core->GameManager->ItemResourceManager;
        for (const auto& [type, count] : _config->GetRewards(draws)) {
            // An unknown reward is logged and passed over, and the remaining ones are still paid.
            if (!resources.ContainsKey(type)) {
                Logger::ErrorBy(*this, fmt::format("A plant yields {}, which is not held", type));
                continue;
            }
            ItemResource& crop = resources[type];
            // On an open farm the items are also seen flying to the storage button; on a closed
            // one just the amount is added.
            if (_farm->IsActive()) {
                crop.AddActualAmount(count, CollectableInitiatorType::FarmPlant);
                _fieldManager->FieldItemCreator->Burst(type, count, Vec2(Node().Position()),
                                                       _farm->FarmUIHolder->StorageButtonPosition(), {});
            } else {
                crop.AddTotalAmount(count, CollectableInitiatorType::FarmPlant);
            }
        }
        SetResourceCount(0);
    } catch (const std::exception& exception) {
        // The error stops here, so that the caller can finish its own work, such as the rest of a
        // merge.
        Logger::ExceptionOccuredBy(exception, *this, "GetBurstRewards");
    }
}

// Takes a plant of the same kind and level, provided this one is past its seedling wait and below
// the kind's top level.
bool PlantItem::IsAcceptMerge(FarmItemID id) const {
    if (!_config || _currentPlantState == PlantState::InitialGrowth)
        return false;
    if (_currentItemId.Level >= _fieldManager->GetMaxPlantLevel(_currentItemId.ResourceType))
        return false;
    return id == _currentItemId;
}

// Takes the other plant in and rises one level. The other's crop is paid at its old level, while
// this plant's own crop is paid by Collect after the new level is loaded, and so by the new
// rewards.
void PlantItem::Merge(PlantItem& other) {
    other.Node().SetPosition(Node().Position());
    other.GetBurstRewards();
    // Read now, because DestroyPlant takes the other's record out of the save.
    const int carried = other.WaterCount();
    LoadPlant({_currentItemId.ResourceType, _currentItemId.Level + 1});
    // Done after the level has changed, so the new capacity is the limit: 3 and 4 units with room
    // for 6 make 6.
    if (_config)
        SetWaterCount(std::clamp(WaterCount() + carried, 0, GetWaterCapacity()));
    other.DestroyPlant();
    if (!_config)
        return;
    Collect();
    // The carried water may have filled a thirsty plant, which then grows without another
    // watering.
    if (_currentPlantState == PlantState::Watering && WaterEnabled() && WaterCount() >= GetWaterCapacity() &&
        _currentPlantActivity->GetCurrentState() != WaitActivityWrapState::InProgress)
        StartGrowth();
    _core->ParticlesHolder->EmitParticleByType(ParticleType::PlantLevelUp, Node().Position());
    PlayJump();
    YebKitTrack::TrackEvent("farm_plant_merge", _currentItemId.Level, EnumName(_currentItemId.ResourceType), "");
    TryStartAutoGrowth();
}

void PlantItem::Migrate(CultureField& cell) {
    _cultureField = cell;
    ApplySortingOrder();
    UpdateUISlider();
}

void PlantItem::SetShadow(bool shaded) {
    const Color color = shaded ? ShadowColor : Color::White();
    CultureSprite->SetColor(color);
    if (_currentBlockedPlant)
        _currentBlockedPlant->SetColor(color);
}

void PlantItem::CheckCompletedVisual() {
    const int held = ResourceCount();
    // With a capacity of 5, one to four units show the white sparkle and five the gold one; an
    // empty plant shows neither.
    WhiteSparkle->SetActive(held > 0 && held < Capacity());
    const bool full = _config && held >= Capacity();
    GoldSparkle->SetActive(full);
    // The loop waits for a free animation, so it does not cut off a jump that is playing.
    if (full && !Animation->IsPlaying())
        Animation->Play(JumpLoopAnimationName).Loops(Tween::Forever);
    _fieldManager->NotifyPlantChanged(*this);
}

void PlantItem::ApplySortingOrder() {
    // A carried plant uses one fixed order, and a standing one takes its order from the height of
    // its cell.
    Sorting->SortingOrder = _isDragging ? FarmDrawOrder::Carried : FarmDrawOrder::StandingAt(_cultureField->Center().y);
}

void PlantItem::Update() {
    UpdateUISlider();
}

void PlantItem::UpdateUISlider() {
    if (!_currentUiField || !_cultureField)
        return;
    // The panel follows the cell and not the plant, so it does not move along with a drag.
    _currentUiField->Node().SetPosition(Vec3(_cultureField->Center(), 0));
    PlantTimerPanel& panel = *_currentUiField->PlantTimerPanel;
    panel.SetBarShown(_currentPlantState != PlantState::Watering);
    const int held = ResourceCount();
    if (held < Capacity() && _plantProducer) {
        const WaitingInfo info = _plantProducer->GetWaitingInfo();
        if (_plantProducer->GetCurrentState() == WaitActivityWrapState::InProgress) {
            // A timer without length counts as done, which avoids dividing by zero.
            const float progress = info.TotalSeconds > 0 ? info.SecondsPassed / info.TotalSeconds : 1.0f;
            // The added second keeps the label from reaching zero while the timer still runs: 0.4
            // seconds left is formatted as 1.4.
            panel.UpdateSlider(progress, TimeFormatter::FormatTimeMinimal2(info.SecondsToGo + 1), held, Capacity());
            return;
        }
        if (held <= 0) {
            panel.UpdateSlider(0, "0s", held, Capacity());
            return;
        }
    }
    panel.UpdateSlider(1, "Full", held, Capacity());
}

WaitingInfo PlantItem::GetWaitingInfo() const {
    // The two timers have different types, so both are cast to their common base for the
    // conditional to yield one reference.
    const auto& wrap = _currentPlantState == PlantState::InitialGrowth
                           ? static_cast<const WaitActivityWrap&>(*_initialPlantActivity)
                           : static_cast<const WaitActivityWrap&>(*_currentPlantActivity);
    return wrap.GetWaitingInfo().value_or(WaitingInfo());
}

void PlantItem::SkipTime(float seconds) {
    if (!_config)
        return;
    if (_currentPlantState == PlantState::InitialGrowth) {
        const float left = _initialPlantActivity->GetRemainingSeconds().value_or(0.0f);
        // A seedling's skip stops at the time left: 60 seconds against 45 remaining skips 45.
        _initialPlantActivity->SkipSeconds(std::min(seconds, left));
    } else if (_plantProducer) {
        _plantProducer->Skip(seconds);
    }
}

int PlantItem::GetSkipPrice() const {
    if (!_plantProducer)
        return -1;
    const float toGo = _plantProducer->GetCurrentState() == WaitActivityWrapState::InProgress
                           ? _plantProducer->GetWaitingInfo().SecondsToGo
                           : 0.0f;
    // Prices the rest of this round and a whole round for every further unit of water. With 20
    // seconds to go, a growth time of 60, 3 units and a price of 2, that is 140 seconds, 14 steps
    // and a cost of 28.
    const float cost = (toGo + _config->GrowthTime * static_cast<float>(WaterCount() - 1)) / SecondsPerPriceStep *
                       _setup->PlantSkipPricePer10s;
    // The price never falls below 1, even for a dry plant, where the formula goes negative.
    return std::max(Saturate(std::nearbyint(cost)), 1);
}

void PlantItem::DebugCompletePlantTimer() {
    if (_currentPlantActivity->GetCurrentState() == WaitActivityWrapState::InProgress)
        _currentPlantActivity->Complete();
    else if (_initialPlantActivity->GetCurrentState() == WaitActivityWrapState::InProgress)
        _initialPlantActivity->Complete();
    _fieldManager->NotifyPlantChanged(*this);
}

void PlantItem::DestroyPlant() {
    // Unsubscribed before the timer is removed, so that no completion can reach a plant that is
    // being taken down.
    _initialPlantActivity->OnComplete.Unsubscribe(*this, &PlantItem::OnCompletedTimerInitialGrowth);
    // The next plant takes this index, and must not inherit this one's start.
    _initialPlantActivity->RemoveActivity();
    Animation->Stop();
    // The tweens end before the node they move is destroyed.
    Tween::KillOwnedBy(*AnimationNode);
    if (_plantProducer)
        _plantProducer->Destroy();
    else
        _currentPlantActivity->RemoveActivity();
    _core->Save().FarmField.RemovePlantProperties(_record);
    // The cell is emptied only if it still holds this very plant, as it may have been given
    // another one by now.
    if (_cultureField && _cultureField->PlantItem() && &*_cultureField->PlantItem() == this)
        _cultureField->SetEmpty();
    // The panel is destroyed separately, and the plant's own node goes last.
    if (_currentUiField)
        _currentUiField->Node().Destroy();
    Node().Destroy();
}

// Cancels the pointer's event and any drag under way while the field blocks dragging, and tells
// the handler to stop.
bool PlantItem::Refuses(PointerEvent& event) {
    if (!_fieldManager->IsBlockDragging())
        return false;
    event.Canceled = true;
    CancelDrag();
    return true;
}

void PlantItem::OnBeginDrag(PointerEvent& event) {
    if (Refuses(event))
        return;
    _isDragging = true;
    // Keeps the release at the end of a drag from also counting as a click, which would open the
    // plant's popup.
    event.MayClick = false;
    const Vec3 pointer = _farm->FarmCameraHolder->ScreenToWorldPoint(Vec3(event.Position, 0));
    // Remembers where the plant was gripped: a plant at x 2.3 under a pointer at 2.0 stays 0.3 to
    // the right of it instead of jumping to its centre.
    _dragOffset = Node().Position() - pointer;
    _currentUiField->Node().SetActive(false);
    ApplySortingOrder();
    _farm->FarmCameraHolder->PlantPicked = true;
    Haptic::ImpactLight();
}

void PlantItem::OnDrag(PointerEvent& event) {
    if (!_isDragging || Refuses(event))
        return;
    Vec3 position = _farm->FarmCameraHolder->ScreenToWorldPoint(Vec3(event.Position, 0)) + _dragOffset;
    position.z = 0;
    Node().SetPosition(position);
    _fieldManager->UpdateHover(*this, event.Position);
    _farm->FarmCameraHolder->PlantPicked = true;
}

void PlantItem::OnEndDrag(PointerEvent& event) {
    if (!_isDragging || Refuses(event))
        return;
    _isDragging = false;
    if (_currentPlantState != PlantState::InitialGrowth)
        _currentUiField->Node().SetActive(true);
    // Drop may merge this plant into another and destroy it, so a reference is kept and tested
    // before any member is used again.
    const Ref<PlantItem> self = *this;
    _fieldManager->Drop(*this, event.Position);
    if (!self || !IsAlive())
        return;
    // The position is relative to the parent, so zero brings the plant to rest at its parent's
    // origin.
    Tween::LocalMove(Node(), Vec3(0), ReturnSeconds).Ease(Ease::OutBack);
    ApplySortingOrder();
    _farm->FarmCameraHolder->PlantPicked = false;
}

// Sends the plant back without a drop. It does nothing when no drag is under way, so it can be
// called at any time.
void PlantItem::CancelDrag() {
    if (!_isDragging)
        return;
    _isDragging = false;
    if (_currentPlantState != PlantState::InitialGrowth)
        _currentUiField->Node().SetActive(true);
    Tween::LocalMove(Node(), Vec3(0), ReturnSeconds).Ease(Ease::OutBack);
    ApplySortingOrder();
    _farm->FarmCameraHolder->PlantPicked = false;
}

void PlantItem::ForceCancelDragAndResetInput() {
    CancelDrag();
}

void PlantItem::OnPause(bool paused) {
    // Acts on the return and not on leaving, in case the pointer was released while the game was
    // paused; OnFocus does the same.
    if (!paused)
        CancelDrag();
}

void PlantItem::OnFocus(bool focused) {
    if (focused)
        CancelDrag();
}

void PlantItem::OnPointerDown(PointerEvent&) {
    // Set at the press already, before the pointer has moved far enough to begin a drag.
    _farm->FarmCameraHolder->PlantPicked = true;
}

void PlantItem::OnPointerUp(PointerEvent&) {
    _farm->FarmCameraHolder->PlantPicked = false;
}

void PlantItem::OnPointerClick(PointerEvent&) {
    _farm->FarmUIHolder->OpenItemPopup(*this);
}

} // namespace game
