/*
 * Runs one cell of the field and mirrors its state and its plant's index into the saved record.
 * Init finds that record by grid position and rebuilds the cell from it; afterwards SetState is
 * the one place where the state changes, so panels, collider, ground and save stay in step. Taps
 * lead through the confirmation to Buy, which tells the FieldManager, while the FieldManager links
 * and moves plants through LinkPlant and SetEmpty.
 */
#include "game/farm/field/CultureField.h"

#include "engine/json/JsonMapping.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/notices/GameNotificationService.h"
#include "game/core/config/FarmSetup.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/farm/FarmCameraHolder.h"
#include "game/farm/FarmController.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/field/IsoSortingItem.h"
#include "game/farm/plants/PlantItem.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

constexpr float ConfirmSeconds = 2;
constexpr float HighlightFadeSeconds = 0.1f;

} // namespace

void CultureField::Init(CoreContainer& core, FarmController& farm, FarmFieldProperties& field) {
    _core = core;
    _farm = farm;
    const GridPosition position = FieldPosition();
    const auto saved = std::ranges::find(field.FieldPlantsProperties, position, &CultureFieldProperties::FieldPosition);
    _record = saved != field.FieldPlantsProperties.end()
                  ? &*saved
                  : &field.FieldPlantsProperties.emplace_back(CultureFieldProperties{position, InitialState, {}});

    _priceData = farm.FarmSetup().GetCellData(CellPriceTier);
    // A tier without data costs 0, and Buy then succeeds with any balance from 0 up.
    _unlockPrice = _priceData ? _priceData->Price : 0;
    // Must precede SetState, which asks IsLocked: until this is set, State answers InitialState,
    // so a cell saved as bought would be drawn as locked.
    _initialised = true;

    CultureFieldState state = _record->CultureFieldState;
    std::shared_ptr<PlantProperties> plant;
    if (state == CultureFieldState::Planted && _record->PlantIndex)
        plant = field.GetPlantProperties(*_record->PlantIndex);
    // A planted cell whose plant is lost is an empty cell, so that nothing meets a planted cell without a plant.
    if (state == CultureFieldState::Planted && !plant) {
        state = CultureFieldState::ReadyPlanting;
        _record->PlantIndex.reset();
    }
    SetState(state);
    if (plant) {
        game::PlantItem& item = farm.FieldManager->InstantiatePlant(*this, plant, /*asNewPlant=*/false);
        LinkPlant(item);
        item.Node().SetLocalPosition(Vec3(0));
    }
    Price->SetText(std::to_string(_unlockPrice));
    Highlight->Node().SetActive(false);
}

GridPosition CultureField::FieldPosition() const {
    return {IsoSorting->X, IsoSorting->Y};
}

Vec2 CultureField::Center() const {
    return Vec2(Node().Position());
}

// Closes the confirmation too, so it can be open only on a cell that is still for sale. The
// collider is on only while the cell is locked.
void CultureField::SetState(CultureFieldState state) {
    _currentState = state;
    ConfirmPanel->SetActive(false);
    const bool locked = IsLocked();
    TapCollider->SetEnabled(locked);
    Ground->Node().SetActive(!locked);
    BuyPanel->SetActive(locked);
    if (_record)
        _record->CultureFieldState = state;
}

// Needs Init to have set the record. It does not release the cell that the plant came from; the
// caller empties that one first.
void CultureField::LinkPlant(game::PlantItem& plant) {
    _plant = plant;
    plant.Node().SetParent(*PlantParent);
    _record->PlantIndex = plant.Index();
    SetState(CultureFieldState::Planted);
}

void CultureField::SetEmpty() {
    _plant = nullptr;
    _record->PlantIndex.reset();
    SetState(CultureFieldState::ReadyPlanting);
}

// A locked cell also answers true, since it holds no plant, so callers check the lock themselves.
// If the top level is 4, a level 3 plant accepts its equal and a level 4 plant refuses it.
bool CultureField::IsAcceptMerge(FarmItemID id) const {
    if (State() != CultureFieldState::Planted || !_plant)
        return true;
    return _plant->CurrentItemID().Level <
               _farm->FieldManager->GetMaxPlantLevel(_plant->CurrentItemID().ResourceType) &&
           _plant->CurrentItemID() == id;
}

void CultureField::SetHover(bool on, std::optional<FarmItemID> id) {
    SpriteRenderer& highlight = *Highlight;
    Tween::KillOwnedBy(highlight);
    if (id) {
        // The lock is tested first because IsAcceptMerge would call a locked cell green.
        const Color target = IsLocked() ? DisabledColor : IsAcceptMerge(*id) ? GreenColor : RedColor;
        highlight.SetColor(target.WithAlpha(0));
        Tween::Tint(highlight, target, HighlightFadeSeconds);
    } else {
        highlight.SetColor(highlight.GetColor().WithAlpha(0));
    }
    highlight.Node().SetActive(on);
}

void CultureField::OnPointerClick(PointerEvent&) {
    if (_currentState != CultureFieldState::NotUsed)
        return;
    BuyPanel->SetActive(false);
    if (!ConfirmPanel->IsActiveSelf()) {
        ConfirmPanel->SetActive(true);
        _cancel = StartRoutine(CancelAfterDelay());
        return;
    }
    ConfirmPanel->SetActive(false);
    // Without this the timer would bring the buy panel back over a cell that was just bought.
    _cancel.Stop();
    Buy();
}

void CultureField::OnDisable() {
    if (!ConfirmPanel || !ConfirmPanel->IsActiveSelf())
        return;
    ConfirmPanel->SetActive(false);
    // Needs no check of the state, as only a cell for sale can have had its confirmation open.
    BuyPanel->SetActive(true);
}

Routine CultureField::CancelAfterDelay() {
    co_await Seconds(ConfirmSeconds);
    BuyPanel->SetActive(true);
    ConfirmPanel->SetActive(false);
}

void CultureField::Buy() {
    ItemResource& soft = (*_core->GameManager->ItemResourceManager)[ItemResourceType::Soft];
    if (soft.ActualCount() < _unlockPrice) {
        BuyPanel->SetActive(true);
        _core->GameManager->UIHolder->GameNotificationService->ShowWorld(*_farm->FarmCameraHolder->Camera,
                                                                         Node().Position(), "Not enough money!");
        return;
    }
    soft.AddTotalAmount(-_unlockPrice, CollectableInitiatorType::FarmPlant);
    // The state changes before FieldUnlocked, which reads it to decide which neighbours to show
    // and may plant a stored plant here at once.
    SetState(CultureFieldState::ReadyPlanting);
    _farm->FieldManager->FieldUnlocked(*this);
    FarmAnalyticsProperties& analytics = _core->Save().FarmProperties.FarmAnalyticsProperties;
    ++analytics.IndexCountBuyCellPlace;
    const std::string record = _priceData ? ToJsonText(*_priceData) : "null";
    YebKitTrack::TrackEvent("farm_place_buy", analytics.IndexCountBuyCellPlace, record, "");
}

} // namespace game
