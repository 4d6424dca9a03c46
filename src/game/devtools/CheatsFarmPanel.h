#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/common/UiForward.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/ItemResourceType.h"
#include "game/farm/FarmItemID.h"

namespace engine {
class InputField;
}

namespace game {

struct DevCheatsProperties;
class FarmController;
class FarmResourceManager;
class ItemResourceManager;

/// One line of the farm cheats: a plant of the inventory, its count, and a field for how many to add.
class AddItemPanel final : public Component {
public:
    void Init(FarmResourceManager& manager, FarmItemID item);
    /// Adds the typed amount; text that is not a whole number adds nothing.
    void Add();

    Ref<Label> Name;
    Ref<Label> Count;
    Ref<engine::InputField> InputField;
    Ref<Button> AddButton;

private:
    friend void LayOut(AddItemPanel& row, Ui ui);

    void ShowCount();

    FarmResourceManager* _farmResourceManager = nullptr;
    FarmItemID _data{};
};

/// The farm's own cheats, opened from the developer window: the farm level, its currencies, the stock of plants,
/// the orders, and three tuning values of the field that last until the next restart.
class CheatsFarmPanel final : public Component {
public:
    static constexpr int SoftGrant = 100;
    static constexpr int WaterGrant = 50;

    void Show() { Node().SetActive(true); }
    void Hide() { Node().SetActive(false); }
    /// The first showing sets the panel up; every showing reads the weights and the conversions again.
    void OnEnable() override;

    const std::vector<Ref<AddItemPanel>>& Panels() const { return _panels; }

private:
    friend void LayOut(CheatsFarmPanel& panel, Ui ui);

    void SetUp(CoreContainer& core);
    void BindSliders();
    void AddRows();
    void Refresh();
    void ChangeLevel(int step);
    void Grant(ItemResourceType type, int amount) const;
    bool HasFarm() const;

    Ref<Button> _exitButton;
    Ref<Button> _resetOrdersButton;
    Ref<Button> _addLevelButton;
    Ref<Button> _minusLevelButton;
    Ref<Button> _addSoftButton;
    Ref<Button> _addWaterButton;
    Ref<Button> _completePlantTimersButton;
    Ref<Slider> _plantLevelUpgradeSlider;
    Ref<Label> _plantLevelUpgradeText;
    Ref<Slider> _plantTimersSlider;
    Ref<Label> _plantTimersText;
    Ref<Slider> _plantWaterSlider;
    Ref<Label> _plantWaterText;
    Ref<Label> _orderWeightText;
    Ref<Label> _softAndWaterText;
    Ref<Label> _farmLevelText;
    Ref<SceneNode> _addParent;
    Template<AddItemPanel> _addPanelPrefab;

    std::vector<Ref<AddItemPanel>> _panels;
    Ref<CoreContainer> _coreContainer;
    Ref<FarmController> _farmController;
    Ref<ItemResourceManager> _itemResourceManager;
    DevCheatsProperties* _devCheatsProperties = nullptr;
    CollectableInitiatorId _collectableInitiatorId = CollectableInitiatorType::Cheats;
};

} // namespace game
