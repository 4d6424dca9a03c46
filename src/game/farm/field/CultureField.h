#pragma once

#include <optional>

#include "engine/async/Routine.h"
#include "engine/base/Color.h"
#include "engine/input/PointerEvent.h"
#include "game/core/save/FarmFieldProperties.h"
#include "game/farm/field/PriceTier.h"

namespace engine {
class Collider;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

class CoreContainer;
class FarmController;
class IsoSortingItem;
class PlantItem;
struct PriceTierData;

/// One cell of the field: locked and for sale, empty and ready for a plant, or planted. A locked cell is bought by two
/// taps within two seconds.
class CultureField final : public Component, public PressHandler {
public:
    /// Reads the cell's record, appending one when the cell was never saved, and rebuilds its plant.
    void Init(CoreContainer& core, FarmController& farm, FarmFieldProperties& field);

    GridPosition FieldPosition() const;
    /// In the world's x and y.
    Vec2 Center() const;
    Ref<game::PlantItem> PlantItem() const { return _plant; }
    /// Before Init, the state that the scene gave it.
    CultureFieldState State() const { return _initialised ? _currentState : InitialState; }
    int GetPrice() const { return _unlockPrice; }
    bool CanAccept() const { return _currentState != CultureFieldState::None; }
    bool IsNotAccept() const { return IsLocked(); }
    bool IsLocked() const { return State() == CultureFieldState::None || State() == CultureFieldState::NotUsed; }

    void LinkPlant(game::PlantItem& plant);
    void SetEmpty();
    /// Whether a plant of `id` may be dropped here: any cell that holds no plant, or a plant of that identity that can
    /// still grow a level.
    bool IsAcceptMerge(FarmItemID id) const;
    void SetHover(bool on, std::optional<FarmItemID> id);

    void OnPointerClick(PointerEvent& event) override;
    /// Leaving the farm lapses a purchase that waits for its second tap.
    void OnDisable() override;

    // Set by the scene.
    CultureFieldState InitialState = CultureFieldState::NotUsed;
    PriceTier CellPriceTier = PriceTier::None;
    Ref<IsoSortingItem> IsoSorting;
    Ref<SpriteRenderer> Highlight;
    Color GreenColor;
    Color RedColor;
    Color DisabledColor;
    Ref<SceneNode> PlantParent;
    Ref<SpriteRenderer> Ground;
    Ref<SceneNode> BuyPanel;
    Ref<WorldText> Price;
    Ref<SceneNode> ConfirmPanel;
    Ref<Collider> TapCollider;

private:
    void SetState(CultureFieldState state);
    void Buy();
    Routine CancelAfterDelay();

    Ref<CoreContainer> _core;
    Ref<FarmController> _farm;
    CultureFieldProperties* _record = nullptr;
    CultureFieldState _currentState = CultureFieldState::NotUsed;
    Ref<game::PlantItem> _plant;
    const PriceTierData* _priceData = nullptr;
    int _unlockPrice = 0;
    RoutineHandle _cancel;
    bool _initialised = false;
};

} // namespace game
