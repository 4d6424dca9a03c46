/*
 * Sells seedlings from the farm's store configuration. The panel matches buttons to entries and
 * hides those left over; each button shows its price, locks itself by farm level and carries out
 * its own purchase. A purchase checks for a free cell and then for money before it changes
 * anything, so a refusal only shows a notice at the button's place on screen.
 */
#include "game/farm/screen/BuyPlantsPanel.h"

#include <fmt/format.h>

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/notices/GameNotificationService.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/farm/FarmController.h"
#include "game/farm/FarmResourceTypeHelper.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/inventory/FarmResourceManager.h"
#include "game/farm/screen/FarmUIHolder.h"
#include "game/farm/tools/BoostController.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {

void BuyPlantButton::Init(CoreContainer& core, FarmController& farm, const FarmPlantStoreConfig& config) {
    _farm = farm;
    _config = config;
    _resources = *core.GameManager->ItemResourceManager;
    _notices = core.GameManager->UIHolder->GameNotificationService;
    _analytics = &core.Save().FarmProperties.FarmAnalyticsProperties;
    _buyButton->OnClick.Subscribe(*this, &BuyPlantButton::Buy);
    _priceText->SetText(std::to_string(config.Price));
    // An entry without a type keeps just its price and its click. It never follows the farm level,
    // so its views stay as they were laid out.
    if (config.Type == FarmResourceType::None)
        return;
    _lockedLevelText->SetText(std::to_string(config.UnlockLevel));
    const IconAssetsService& icons = *core.GameManager->IconAssetsService;
    const ItemResourceType crop = FarmResourceTypeHelper::ToResource(config.Type);
    _plantIcon->SetSprite(icons.GetSdfFarmSpriteByType(crop));
    _lockedImage->SetSprite(icons.GetBWSpriteByType(crop));
    ItemResource& level = (*_resources)[ItemResourceType::FarmLevel];
    level.OnActualCountChanged.Subscribe(*this, &BuyPlantButton::UpdateView);
    // The subscription covers later level changes; this call sets the view for the present one.
    UpdateView(level.ActualCount());
}

void BuyPlantButton::UpdateView(int level) {
    // The unlock level itself counts as open: with an UnlockLevel of 5, level 4 is locked and
    // level 5 is not.
    const bool open = level >= _config.UnlockLevel;
    _normalView->SetActive(open);
    _lockView->SetActive(!open);
    _buyButton->SetInteractable(open);
}

void BuyPlantButton::Buy() {
    const Vec2 at = RectOf(Node()).ScreenPoint();
    if (!_farm->FieldManager->HasFreePlace()) {
        _notices->Show(at, "There are no free cells!");
        return;
    }
    ItemResource& soft = (*_resources)[ItemResourceType::Soft];
    if (soft.ActualCount() < _config.Price) {
        _notices->Show(at, "Not enough money!");
        return;
    }
    // Asked once, so that the inventory and the analytics record the same level even if the boost
    // ends later.
    const int level = GetStartPlantUpgrade();
    if (FarmItemData* seedling = (*_farm->FarmResourceManager)[{_config.Type, level}]) {
        // The actual and the visual amount are separate counts, and nothing later in the purchase
        // brings the visual one up, so both rise here.
        seedling->AddActualAmount(1);
        seedling->AddVisualAmount(1);
    }
    soft.AddTotalAmount(-_config.Price, _initiator);
    // The purchase is recorded first, and the count that this returns goes out with the event. A
    // level 1 seedling gets a label ending in "lvl1".
    const int count = _analytics->AddCountPlantBuy(_config.Type, level);
    YebKitTrack::TrackEvent("farm_plant_buy", count, fmt::format("{} lvl{}", _config.Type, level), "");
}

int BuyPlantButton::GetStartPlantUpgrade() const {
    // An unset boost controller counts as no boost, and the level then comes from the field
    // manager.
    const Ref<BoostPlantController> boost = _farm->FarmUIHolder->BoostPlantController;
    return boost && boost->IsBoostedPlant() ? 1 : _farm->FieldManager->StartPlantUpgrade;
}

void BuyPlantsPanel::Init(CoreContainer& core, FarmController& farm) {
    const auto& entries = farm.FarmSetup().PlantStoreConfigs;
    SceneNode& parent = ButtonsParent ? *ButtonsParent : Node();
    if (!ButtonPrefab) {
        Logger::ErrorBy(*this, "BuyPlantsPanel: _buttonPrefab is not set.");
    } else {
        // Makes only the shortfall: with 3 buttons present and 5 entries, it adds 2. They start
        // switched off, and the loop below decides which are used.
        while (PlantsButtons.size() < entries.size()) {
            BuyPlantButton& button = ButtonPrefab.Instantiate(parent);
            button.Node().SetActive(false);
            PlantsButtons.push_back(button);
        }
    }
    for (std::size_t i = 0; i < PlantsButtons.size(); ++i) {
        // Button i takes entry i, so the configuration's order is the order of PlantsButtons.
        // Buttons past the last entry are switched off and not initialised.
        const bool used = i < entries.size();
        PlantsButtons[i]->Node().SetActive(used);
        if (used)
            PlantsButtons[i]->Init(core, farm, entries[i]);
    }
    Finger->Node().SetActive(false);
}

void BuyPlantsPanel::ShowTutorialFinger(bool state) {
    Finger->Node().SetActive(state);
    if (state)
        Finger->Play(TutorialFinger::TutorFingerClick);
}

bool BuyPlantsPanel::TutorialState() const {
    // The finger's own flag is the only record of this state. It ignores the parents, so it can be
    // true while the panel itself is hidden.
    return Finger->Node().IsActiveSelf();
}

} // namespace game
