#include "game/devtools/CheatsFarmPanel.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/ui/Control.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/inventory/FarmItemData.h"
#include "game/farm/inventory/FarmResourceManager.h"
#include "game/farm/orders/FarmOrderController.h"

namespace game {
namespace {

constexpr FarmResourceType RowKinds[] = {FarmResourceType::PlantTomato, FarmResourceType::PlantWheat,
                                         FarmResourceType::PlantPumpkin, FarmResourceType::PlantStrawberry,
                                         FarmResourceType::PlantEggplant};
/// The farm's level never goes below its first: the rewards of a level are looked up by it.
constexpr int LowestFarmLevel = 1;
constexpr int ConversionHard = 10;
constexpr const char* FarmOff = "The farm is off in this configuration.";

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

/// A slider's value as a tester reads it.
float Hundredths(float value) {
    return std::round(value * 100) / 100;
}

} // namespace

// A row.

void AddItemPanel::Init(FarmResourceManager& manager, FarmItemID item) {
    _farmResourceManager = &manager;
    _data = item;
    if (FarmItemData* data = manager[item])
        data->OnActualCountChanged.Subscribe(*this, [this](int) { ShowCount(); });
    Name->SetText(fmt::format("{} {}", item.ResourceType, item.Level));
    ShowCount();
    AddButton->OnClick.Subscribe(*this, &AddItemPanel::Add);
}

void AddItemPanel::Add() {
    const std::optional<int> amount = WholeNumber(InputField->Text());
    FarmItemData* data = (*_farmResourceManager)[_data];
    if (!amount || !data)
        return Logger::WarningBy(*this, fmt::format("\"{}\" is not a whole number of plants.", InputField->Text()));
    data->AddActualAmount(*amount);
    data->AddVisualAmount(*amount);
    ShowCount();
}

void AddItemPanel::ShowCount() {
    const FarmItemData* data = (*_farmResourceManager)[_data];
    Count->SetText(std::to_string(data ? data->ActualCount() : 0));
}

// The panel.

void CheatsFarmPanel::OnEnable() {
    if (!_coreContainer)
        SetUp(*CoreContainer::Instance());
    Refresh();
}

void CheatsFarmPanel::SetUp(CoreContainer& core) {
    _coreContainer = core;
    _farmController = core.GameManager->MetaManager->FarmController;
    _itemResourceManager = *core.GameManager->ItemResourceManager;
    _devCheatsProperties = &core.Save().DevCheatsProperties;

    _exitButton->OnClick.Subscribe(*this, &CheatsFarmPanel::Hide);
    _resetOrdersButton->OnClick.Subscribe(*this, [this] {
        if (!HasFarm() || !_farmController->FarmOrderController->DevResetOrders())
            Logger::WarningBy(*this, FarmOff);
        Refresh();
    });
    _addLevelButton->OnClick.Subscribe(*this, [this] { ChangeLevel(1); });
    _minusLevelButton->OnClick.Subscribe(*this, [this] { ChangeLevel(-1); });
    _addSoftButton->OnClick.Subscribe(*this, [this] { Grant(ItemResourceType::Soft, SoftGrant); });
    _addWaterButton->OnClick.Subscribe(*this, [this] { Grant(ItemResourceType::Water, WaterGrant); });
    _completePlantTimersButton->OnClick.Subscribe(*this, [this] {
        if (!HasFarm())
            return Logger::WarningBy(*this, FarmOff);
        if (_farmController->FieldManager->GetAllPlantItems().empty())
            return Logger::WarningBy(*this, "No plant grows on the farm.");
        _farmController->FieldManager->DebugCompleteAllPlantTimers();
    });
    BindSliders();
    AddRows();
}

// Each slider shows the field's value before it listens, so its label changes only when the tester moves it.
void CheatsFarmPanel::BindSliders() {
    FieldManager& field = *_farmController->FieldManager;
    _plantLevelUpgradeSlider->SetValue(static_cast<float>(field.StartPlantUpgrade));
    _plantLevelUpgradeSlider->OnValueChanged.Subscribe(*this, [this](float value) {
        _farmController->FieldManager->StartPlantUpgrade = static_cast<int>(value);
        _plantLevelUpgradeText->SetText(fmt::format("Start Spawn Plant Upgrade: {0}", static_cast<int>(value)));
    });
    _plantTimersSlider->SetValue(field.TimersMultiplier);
    _plantTimersSlider->OnValueChanged.Subscribe(*this, [this](float value) {
        _farmController->FieldManager->TimersMultiplier = value;
        _plantTimersText->SetText(fmt::format("Timers Multiplier: {0}", Hundredths(value)));
    });
    _plantWaterSlider->SetValue(field.WaterMultiplier);
    _plantWaterSlider->OnValueChanged.Subscribe(*this, [this](float value) {
        _farmController->FieldManager->WaterMultiplier = value;
        _plantWaterText->SetText(fmt::format("Water Multiplier: {0}", Hundredths(value)));
    });
}

void CheatsFarmPanel::AddRows() {
    if (!HasFarm() || !_farmController->FarmResourceManager)
        return;
    for (const FarmResourceType kind : RowKinds) {
        AddItemPanel& row = _addPanelPrefab.Instantiate(*_addParent);
        row.Init(*_farmController->FarmResourceManager, {kind, 0});
        row.Node().SetActive(true);
        _panels.push_back(row);
    }
}

bool CheatsFarmPanel::HasFarm() const {
    return _farmController && _farmController->IsFarmEnable;
}

void CheatsFarmPanel::Refresh() {
    const ItemResource& level = (*_itemResourceManager)[ItemResourceType::FarmLevel];
    _farmLevelText->SetText(fmt::format("Farm level {}", level.ActualCount()));
    if (!HasFarm()) {
        _orderWeightText->SetText(FarmOff);
        _softAndWaterText->SetText("");
        return;
    }
    _orderWeightText->SetText(_farmController->FarmOrderController->GetWeightsTextBlock());
    _softAndWaterText->SetText(fmt::format("10 hard to water = {0}\n10 hard to soft = {1}\n\n",
                                           _farmController->GetOptimalHardWaterCount(ConversionHard),
                                           _farmController->GetOptimalHardSoftCount(ConversionHard)));
}

void CheatsFarmPanel::ChangeLevel(int step) {
    const ItemResource& level = (*_itemResourceManager)[ItemResourceType::FarmLevel];
    if (level.ActualCount() + step < LowestFarmLevel)
        return Logger::WarningBy(*this, "The farm is at its first level already.");
    Grant(ItemResourceType::FarmLevel, step);
    Refresh();
}

void CheatsFarmPanel::Grant(ItemResourceType type, int amount) const {
    (*_itemResourceManager)[type].AddTotalAmount(amount, _collectableInitiatorId);
}

} // namespace game
