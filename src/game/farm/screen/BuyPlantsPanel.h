#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/common/UiForward.h"
#include "game/core/config/FarmSetup.h"
#include "game/core/resources/CollectableInitiatorId.h"

namespace game {

class BoostPlantController;
class CoreContainer;
class FarmController;
class GameNotificationService;
class ItemResourceManager;
class TutorialFinger;
struct FarmAnalyticsProperties;

/// A seedling for sale, locked until its farm level.
class BuyPlantButton final : public Component {
public:
    void Init(CoreContainer& core, FarmController& farm, const FarmPlantStoreConfig& config);
    void UpdateView(int level);
    void Buy();
    /// The level of the seedling that a purchase gives now: 1 while the seedling boost runs.
    int GetStartPlantUpgrade() const;
    const FarmPlantStoreConfig& Config() const { return _config; }

private:
    friend void LayOut(BuyPlantButton& button, Ui ui);

    Ref<Label> _priceText;
    Ref<Button> _buyButton;
    Ref<SceneNode> _lockView;
    Ref<Label> _lockedLevelText;
    Ref<SceneNode> _normalView;
    Ref<Image> _plantIcon;
    Ref<Image> _lockedImage;

    Ref<FarmController> _farm;
    Ref<ItemResourceManager> _resources;
    Ref<GameNotificationService> _notices;
    FarmAnalyticsProperties* _analytics = nullptr;
    FarmPlantStoreConfig _config{};
    CollectableInitiatorId _initiator = CollectableInitiatorType::FarmPlantPanel;
};

/// The plant shop: a button for every seedling that the configuration sells.
class BuyPlantsPanel final : public Component {
public:
    void Init(CoreContainer& core, FarmController& farm);
    void ShowTutorialFinger(bool state);
    bool TutorialState() const;

    // Set by the scene.
    Template<BuyPlantButton> ButtonPrefab;
    Ref<SceneNode> ButtonsParent;
    Ref<TutorialFinger> Finger;

    std::vector<Ref<BuyPlantButton>> PlantsButtons;
};

} // namespace game
