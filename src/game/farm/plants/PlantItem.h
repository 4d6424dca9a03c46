#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/input/PointerEvent.h"
#include "game/core/save/FarmFieldProperties.h"
#include "game/core/timers/WaitActivityWrap.h"

namespace engine {
class ClipPlayer;
class SortingGroup;
class SpriteRenderer;
} // namespace engine

namespace game {

class BlockedPlant;
class CoreContainer;
class CultureField;
class FarmController;
class FieldManager;
class PlantProducer;
class UIField;
struct FarmSetup;
struct FieldPlantConfig;

/// A plant on a cell. After a start timer it holds produce up to its capacity, which the hook harvests; each unit
/// regrows on a saved timer and takes one unit of the plant's own water, which the watering can refills. Two equal
/// plants dropped on each other become one of the next level.
class PlantItem final : public Component, public DragHandler, public PressHandler {
public:
    static constexpr const char* JumpAnimationName = "FieldCultureJump";
    static constexpr const char* JumpLoopAnimationName = "FieldCultureWaveJump";

    void Init(CoreContainer& core, FarmController& farm, std::shared_ptr<PlantProperties> record, CultureField& cell,
              bool asNewPlant);

    void SetState(PlantState state);
    void LoadPlant(FarmItemID id);
    void StartGrowth();
    /// One finished growth cycle.
    void Produce();
    void TryStartAutoGrowth();
    void UpdateWaterNotification();
    void CheckCompletedVisual();
    void UpdateUISlider();

    /// A tool passes over the plant.
    void OnHookDragged(Vec3 worldPos);
    void OnWatering(Vec3 worldPos);
    void Collect();
    /// Pays out what it holds, with the harvest's splash, and nothing of what follows a harvest.
    void HarvestForSale();
    void GetBurstRewards();

    bool IsAcceptMerge(FarmItemID id) const;
    /// Takes in `other`, which is removed.
    void Merge(PlantItem& other);
    void Migrate(CultureField& cell);
    void SetShadow(bool shaded);

    WaitingInfo GetWaitingInfo() const;
    void SkipTime(float seconds);
    /// In gems; -1 without growth.
    int GetSkipPrice() const;
    int GetWaterCapacity() const;
    FarmController& GetFarmController() const { return *_farm; }
    void DestroyPlant();
    /// The developer's: the running growth cycle, or else the start timer, runs out now.
    void DebugCompletePlantTimer();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void ForceCancelDragAndResetInput();
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void Update() override;

    int Index() const { return _record->Index; }
    PlantState State() const { return _currentPlantState; }
    /// Null for a kind that the configuration lacks; such a plant stands still.
    const FieldPlantConfig* Config() const { return _config; }
    int Capacity() const;
    FarmItemID CurrentItemID() const { return _currentItemId; }
    Ref<CultureField> CurrentField() const { return _cultureField; }
    int ResourceCount() const { return _record->ResourceCount; }
    int WaterCount() const;
    bool IsWatered() const;
    bool WaterEnabled() const;
    bool AutoWatering() const;
    /// Seconds into the running growth cycle; 0 without one.
    float GrowthSecondsPassed() const;
    /// A growth cycle runs; the start timer is not one.
    bool IsGrowing() const;

    /// With the new water, at every write of it.
    Signal<int> OnWaterCountChange;

    // Set by the template.
    Ref<SortingGroup> Sorting;
    Ref<SceneNode> AnimationNode;
    Ref<ClipPlayer> Animation;
    Ref<SpriteRenderer> CultureSprite;
    Ref<SceneNode> WhiteSparkle;
    Ref<SceneNode> GoldSparkle;
    Color ShadowColor;

private:
    void SetWaterCount(int water);
    void SetResourceCount(int count);
    int SpendGlobalWater(int amount);
    void OnCompletedTimerInitialGrowth();
    /// The global water changed: automatic watering may go on.
    void OnWaterUpdated();
    void ListenToInitialTimer();
    void BeginGrowing();
    void PopIn(bool overshoot);
    void PlayJump();
    void CancelDrag();
    bool Refuses(PointerEvent& event);
    void ApplySortingOrder();

    Ref<CoreContainer> _core;
    Ref<FarmController> _farm;
    Ref<FieldManager> _fieldManager;
    const FarmSetup* _setup = nullptr;
    std::shared_ptr<PlantProperties> _record;
    Ref<CultureField> _cultureField;
    FarmItemID _currentItemId{};
    PlantState _currentPlantState = PlantState::InitialGrowth;
    const FieldPlantConfig* _config = nullptr;
    Ref<UIField> _currentUiField;
    Owned<FieldPlantActivityWrap> _currentPlantActivity;
    Owned<FieldInitialPlantActivityWrap> _initialPlantActivity;
    Owned<PlantProducer> _plantProducer;
    Ref<BlockedPlant> _currentBlockedPlant;
    bool _autoWateringInProgress = false;
    bool _asNewPlant = false;
    bool _isDragging = false;
    Vec3 _defaultScale{1};
    Vec3 _dragOffset{};
};

} // namespace game
