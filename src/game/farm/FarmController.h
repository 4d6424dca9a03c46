#pragma once

#include "engine/async/Routine.h"
#include "engine/base/Signal.h"
#include "engine/scene/Template.h"
#include "game/Prelude.h"
#include "game/core/timers/WaitActivityWrap.h"
#include "game/farm/FarmResourceType.h"

namespace game {

class BuyPlantsPanel;
class CoreContainer;
class FarmCameraHolder;
class FarmItemHandler;
class FarmOrderController;
class FarmResourceManager;
class FarmTutorial;
class FarmUIHolder;
class FieldManager;
class GameManager;
class ItemResourceManager;
class MetaDragHandler;
class MetaManager;
class WaterProducer;
struct FarmProperties;
struct FarmSetup;
struct QuestReward;

/// The farm's root: it decides whether the farm exists and is open to the player, starts its parts in a fixed order,
/// and answers the conversions by which the whole game sizes water and coins from gems and from the size of the farm.
class FarmController final : public Component {
public:
    void Init(CoreContainer& core, game::MetaManager& metaManager);

    void Open();
    void Close();

    bool IsActive() const { return Node().IsActiveInHierarchy(); }
    /// The held farm level.
    int FarmLevel() const;
    bool CanShowWaterPopup() const;
    const game::FarmSetup& FarmSetup() const { return *_setup; }
    GameManager& Game() const { return *_gameManager; }
    /// Shown counts of the seven crops.
    int GetTotalCountResources() const;
    FarmResourceType GetMaxUnlockedPlant() const;

    // Amounts of the economy that grows with the farm. Never negative; a divisor of 0 gives 0.
    int GetOptimalRVWaterCount() const;
    int GetOptimalRVSoftCount() const;
    int GetOptimalHardWaterCount(int hardCount) const;
    int GetOptimalHardSoftCount(int hardCount) const;
    int GetOptimalQuestRewardCount(const QuestReward& reward) const;

    /// The farm's one refill of water; empty while the farm is locked or refills nothing.
    game::WaterProducer* WaterProducer() const { return _waterProducer.get(); }

    bool IsFarmEnable = false;
    bool IsFarmUnlocked = false;
    /// One level before the unlock, completed pictures already pay farm rewards.
    bool IsFarmRewardsEnabled = false;

    // Set by the scene.
    Ref<game::FarmCameraHolder> FarmCameraHolder;
    Ref<game::FarmItemHandler> FarmItemHandler;
    Ref<game::FarmUIHolder> FarmUIHolder;
    Ref<game::BuyPlantsPanel> BuyPlantsPanel;
    Ref<game::FieldManager> FieldManager;
    Ref<game::FarmOrderController> FarmOrderController;
    Ref<game::MetaDragHandler> MetaDragHandler;
    Ref<game::FarmTutorial> FarmTutorial;
    /// The ground, trees, barn and pond, built when the farm first needs them.
    Template<SceneNode> EnviromentReference;
    Ref<SceneNode> EnvParent;

    Owned<game::FarmResourceManager> FarmResourceManager;

    Signal<> OnFarmOpen;

private:
    void InitComponents(CoreContainer& core);
    void CreateWaterProducer(CoreContainer& core);
    Routine LoadEnvironment();
    int HardToAmount(int hardCount, int perVideo) const;

    Ref<CoreContainer> _core;
    Ref<game::MetaManager> _metaManager;
    Ref<GameManager> _gameManager;
    Ref<ItemResourceManager> _resources;
    const game::FarmSetup* _setup = nullptr;
    FarmProperties* _farmProperties = nullptr;
    bool _questsProgressive = false;
    Ref<SceneNode> _environment;
    Owned<TimedTasksActivityWrap> _waterTimer;
    Owned<game::WaterProducer> _waterProducer;
};

} // namespace game
