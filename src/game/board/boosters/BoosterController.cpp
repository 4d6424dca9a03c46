/*
 * Keeps one booster's run: whether it is unlocked, whether it is on, and how many actions it has
 * counted. InitBooster must come first, as it sets the setup and the properties that the other
 * methods read. StartBoosting spends one item and turns the run on, CountAction counts towards the
 * capacity, and StopBoosting clears both values. The run lives in ItemBoosterProperties, not in
 * the controller, and the signals tell the HUD of each change.
 */
#include "game/board/boosters/BoosterController.h"

#include "engine/base/Numeric.h"
#include "engine/motion/Tween.h"
#include "game/board/boosters/BoosterButton.h"
#include "game/board/boosters/BoosterButtonsManager.h"
#include "game/board/boosters/BoosterInfoPopup.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/BoostersSetup.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/ItemBoosterProperties.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {

void IBoosterController::InitBooster(CoreContainer& core, const BoosterSetup& setup,
                                     ItemBoosterProperties& properties) {
    constexpr float InfoDelay = 0.5f;
    _core = core;
    _setup = &setup;
    _properties = &properties;
    // Looked at once, in Init, so a booster that unlocks later is not introduced from here before
    // the next Init.
    if (IsEnableBooster() && properties.BoosterShowedSteps == BoosterSteps::Unknown)
        Tween::After(InfoDelay, {*this, [this] { ShowInfoPopup(); }});
}

void IBoosterController::ShowInfoPopup() const {
    if (const auto popup = _core->GameManager->UIHolder->PopupManager->GetBoosterInfoPopup(ItemResourceType))
        popup->Open();
}

bool IBoosterController::IsEnableBooster() const {
    // Testing _setup first makes this false before Init. IsBoosting relies on that too, since
    // _properties is set together with _setup.
    return _setup && _setup->EnableBooster &&
           _core->GameManager->LevelsProvider->CompletedUniqLevelsCount() >= _setup->LevelUnlockBooster;
}

bool IBoosterController::IsBoosting() const {
    return IsEnableBooster() && _properties->BoosterEnabled;
}

ItemResource& IBoosterController::GetItemResource() const {
    return (*_core->GameManager->ItemResourceManager)[ItemResourceType];
}

int IBoosterController::MaxCountSpawn() const {
    return _setup->Capacity;
}

int IBoosterController::CurrentCountSpawn() const {
    return _properties->StickersSpawnCount;
}

std::string IBoosterController::GetTextBoostButton() const {
    // With a capacity of 20 and 7 counted this gives "13". The wider type keeps the subtraction
    // from overflowing.
    return std::to_string(std::int64_t{MaxCountSpawn()} - CurrentCountSpawn());
}

void IBoosterController::StartBoosting() {
    if (GetItemResource().ActualCount() <= 0)
        return;
    YebKitTrack::TrackBooster("use_booster", BoosterName);
    // Turned on before the item is taken, so that whoever hears of the new amount already finds
    // the run going.
    _properties->BoosterEnabled = true;
    GetItemResource().AddTotalAmount(-1, CollectableInitiatorId);
    UpdateState();
    OnActivationBooster.Raise();
}

void IBoosterController::StopBoosting() {
    _properties->BoosterEnabled = false;
    _properties->StickersSpawnCount = 0;
    UpdateState();
    OnDisableBooster.Raise();
}

void IBoosterController::CountAction() {
    if (!IsBoosting())
        return;
    _properties->StickersSpawnCount = SaturatingAdd(CurrentCountSpawn(), 1);
    // With a capacity of 3, the third action reaches 3 and ends the run, which sets the count back
    // to 0. OnDisableBooster is therefore raised before OnBoostSpawned, which then carries the
    // cleared count.
    if (CurrentCountSpawn() >= MaxCountSpawn())
        StopBoosting();
    OnBoostSpawned.Raise(CurrentCountSpawn());
}

void IBoosterController::BoosterShowed() const {
    // The step lets the button show itself in a later Init, and SetActiveButton shows it now.
    _properties->BoosterShowedSteps = BoosterSteps::Introduced;
    if (const auto button = _core->GameManager->UIHolder->BoosterButtonsManager->GetBoosterButton(ItemResourceType))
        button->SetActiveButton(true);
}

} // namespace game
