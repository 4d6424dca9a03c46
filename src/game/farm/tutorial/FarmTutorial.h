#pragma once

#include <optional>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/farm/plants/PlantState.h"
#include "game/farm/tutorial/FarmStartTutorialState.h"

namespace game {

class CoreContainer;
class FarmController;
class IconDragBehaviour;
class PlantItem;
class TutorialFinger;
struct FarmTutorialProperties;

/// The hints that follow the start tutorial, one at a time; a lower priority wins.
NAMED_ENUM(RepeatFarmTutorialState, std::int32_t, None = 0, Hook = 1, WateringCan = 2, Merge = 3, BuyCell = 4,
           BuyPlant = 5, CompleteOrder = 6, Muted = 7, ExitScene = 8);

/// Leads a new farmer through the first visits, a saved step at a time (buy, harvest, an order, merge, water, speed
/// up), and then nudges with repeating hints until farm level 2. It works only while the farm is shown.
class FarmTutorial final : public Component {
public:
    void Init(CoreContainer& core, FarmController& farm);
    void Open();
    void OnDisable() override;
    void Update() override;

    bool BlockDragging = false;
    /// The start tutorial keeps plants from being sold.
    bool BlockRemoving() const;
    bool BlockAcceleration() const { return false; }
    FarmStartTutorialState StartTutorialState() const;

    void Mute();
    void UnMute();
    void KickRepeatIfIdle();
    void SetTutorial(RepeatFarmTutorialState hint);
    static int GetPriority(RepeatFarmTutorialState hint);
    RepeatFarmTutorialState CurrentHint() const { return _current; }

    // Set by the scene.
    Ref<game::TutorialFinger> TutorialFinger;
    float TutorialCoolDownFirstLevel = 5;
    float TutorialCoolDown = 20;

private:
    // The start tutorial.
    Routine StartTutorial();
    Routine RunStep(FarmStartTutorialState step);
    Routine ToolDemonstration(Ref<IconDragBehaviour> tool);
    Routine DragAnimation(std::vector<Ref<PlantItem>> plants, Ref<IconDragBehaviour> tool);
    Routine MergeAnimation(Ref<PlantItem> a, Ref<PlantItem> b);
    Routine SpeedUpDemonstration();
    std::vector<Ref<PlantItem>> PlantsIn(std::optional<PlantState> state) const;
    bool AnyPlantIn(PlantState state) const;
    bool CountsAsGrowing(const PlantItem& plant) const;
    bool AnyGrowing() const;
    std::optional<std::pair<Ref<PlantItem>, Ref<PlantItem>>> MergePair(bool skipStarting) const;
    void SetStep(FarmStartTutorialState step);

    // The hints.
    bool Allowed() const;
    bool AllowedFor(RepeatFarmTutorialState hint) const;
    bool BuyCellDue() const;
    bool CanBuySeedling() const;
    RepeatFarmTutorialState DesiredHint() const;
    void SetCooldown();
    void StopHint(bool withVisuals);
    void HideAllHintVisuals();
    void StartWithoutCooldown(RepeatFarmTutorialState hint);
    void RunHint(RepeatFarmTutorialState hint);
    Routine PlayHint(RepeatFarmTutorialState hint);
    Routine HintBody(RepeatFarmTutorialState hint);
    Routine BuyCellHint();
    Routine BuyPlantHint();
    Routine CompleteOrderHint();
    Routine ExitSceneHint();
    void Resume();
    int FarmLevel() const;

    Ref<CoreContainer> _core;
    Ref<FarmController> _farm;
    FarmTutorialProperties* _save = nullptr;
    RoutineHandle _startRoutine;
    RoutineHandle _hintRoutine;
    RepeatFarmTutorialState _current = RepeatFarmTutorialState::None;
    bool _muted = false;
    float _timer = 0;
};

} // namespace game
