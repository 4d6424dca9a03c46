/*
 * Shows one plant in an overlay window, where its growth can be skipped or the plant sold, and in
 * a second window compares a plant level with the one below it. Init wires the buttons and must
 * run before OpenItem, which takes the plant, fills in its icons, name and price, and opens the
 * window. While it is open, Update calls Refresh at an interval to rewrite the timer, bars and
 * skip buttons. The tutorial, video and gem buttons all end in Skip, and Close lets go of the
 * plant, after which the handlers that need one do nothing.
 */
#include "game/farm/popups/PlantInfoPopup.h"
#include "engine/base/Numeric.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/config/FarmSetup.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/farm/FarmController.h"
#include "game/farm/FarmItemHandler.h"
#include "game/farm/FarmResourceTypeHelper.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/plants/PlantItem.h"
#include "game/farm/tutorial/FarmTutorial.h"
#include "game/sdk/placements/AdPlaceIds.h"
#include "game/sdk/placements/InterstitialsController.h"

namespace game {
namespace {

constexpr CollectableInitiatorType Initiator = CollectableInitiatorType::SellItemPopup;
// The price follows, with the coin drawn inside the text.
constexpr const char* SellText = "SELL <space=0.5em><voffset=0.3em><sprite name=icon_cash></voffset><space=-0.5em>+";

// Fill of a slider: 2 of 5 gives 0.4. A whole of zero gives an empty bar instead of a division by
// zero.
float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

/// What the plant yields, as its bars and counts show it.
Sprite CropIcon(FarmController& farm, FarmItemID plant) {
    return farm.Game().IconAssetsService->GetSpriteByType(FarmResourceTypeHelper::ToResource(plant.ResourceType));
}

} // namespace

void PlantInfoPopup::Init(CoreContainer& core, FarmController& farm) {
    InitOverlayWindow();
    _core = core;
    _farm = farm;
    _setup = &farm.FarmSetup();
    _tutorial = &core.Save().FarmProperties.TutorialProperties;
    // Wired straight to Skip, so the tutorial's skip costs neither a video nor gems.
    _tutorialSpeedUp->OnClick.Subscribe(*this, &PlantInfoPopup::Skip);
    _trashCanButton->OnClick.Subscribe(*this, [this] { _sellWindow->SetActive(true); });
    _back->OnClick.Subscribe(*this, [this] { _sellWindow->SetActive(false); });
    _accelerateButton->OnClick.Subscribe(*this, &PlantInfoPopup::SkipByVideo);
    _skipHardButton->OnClick.Subscribe(*this, &PlantInfoPopup::SkipForHard);
    _sellButton->OnClick.Subscribe(*this, &PlantInfoPopup::Sell);
}

// The paid skips stay hidden until the saved FirstSkip flag is set; before that OpenItem offers
// the tutorial button instead. A plant that is neither watered nor in its start timer has no
// running time to shorten.
bool PlantInfoPopup::SkipsShown() const {
    const bool blocked = _farm->FarmTutorial && _farm->FarmTutorial->BlockAcceleration();
    // A plant without configuration has no time to skip.
    return _plant && _plant->Config() && _tutorial->FirstSkip && !blocked &&
           (_plant->IsWatered() || _plant->State() == PlantState::InitialGrowth);
}

void PlantInfoPopup::OpenItem(PlantItem& plant) {
    _speedUpTutorialFinger->Node().SetActive(false);
    _closeTutorialFinger->Node().SetActive(false);
    const bool firstSkip = !_tutorial->FirstSkip && plant.Config();
    _tutorialSpeedUp->Node().SetActive(firstSkip);
    _speedUpTutorialFinger->Node().SetActive(firstSkip);
    _sellWindow->SetActive(false);
    _plant = plant;

    const FarmItemHandler& items = *_farm->FarmItemHandler;
    const FarmItemID id = plant.CurrentItemID();
    // Levels count from 0 but are displayed from 1: level 2 reads "LVL3" between the icons of
    // levels 1 and 3. Level 0 has nothing before it, so it gets an empty sprite, and an empty
    // sprite hides its panel below.
    const Sprite previous = id.Level > 0 ? items.GetIconSprite({id.ResourceType, id.Level - 1}) : Sprite();
    const Sprite next = items.GetIconSprite({id.ResourceType, id.Level + 1});
    _previousLevel->SetSprite(previous);
    _currentLevel->SetSprite(items.GetIconSprite(id));
    _nextLevel->SetSprite(next);
    _previousPanel->SetActive(static_cast<bool>(previous));
    _nextPanel->SetActive(static_cast<bool>(next));
    _harvestIcon->SetSprite(CropIcon(*_farm, id));
    _nameText->SetText(fmt::format("{} LVL{}", items.GetPlantName(id), id.Level + 1));
    // Both the start timer and ordinary growth read as "Growing".
    const char* state = plant.State() == PlantState::CompletedGrowth ? "Harvestable"
                        : plant.State() == PlantState::Watering      ? "Water is needed"
                                                                     : "Growing";
    _stateText->SetText(state);
    _sellCount->SetText(fmt::format("{}{}", SellText, _setup->GetSellPrice(id.ResourceType, id.Level)));
    // Fills the timer and bars before the window opens, so they do not wait for the first interval
    // in Update.
    Refresh();
    _trashCanButton->Node().SetActive(!(_farm->FarmTutorial && _farm->FarmTutorial->BlockRemoving()));
    const bool skips = SkipsShown();
    _accelerateButton->Node().SetActive(skips);
    _skipHardButton->Node().SetActive(skips);
    _accelerateButtonText->SetText("skip " + TimeFormatter::FormatStaticTime(_setup->SpeedUpTime));
    _waterRow->SetActive(_setup->WaterEnable);
    Open();
}

void PlantInfoPopup::Update() {
    if (!_plant || !Node().IsActiveInHierarchy())
        return;
    _refreshTimer += Time::Delta();
    if (_refreshTimer < UiRefreshInterval)
        return;
    _refreshTimer = 0;
    Refresh();
}

void PlantInfoPopup::Refresh() {
    if (!_plant)
        return;
    const PlantItem& plant = *_plant;
    const bool starting = plant.State() == PlantState::InitialGrowth;
    const float growth = plant.Config() ? plant.Config()->GrowthTime : 0.0f;
    const float locked = plant.Config() ? plant.Config()->LockedTime : 0.0f;
    // Time until the present water is used up, not just the current cycle: 3 water at 60 seconds
    // each make 180, and with 20 seconds passed the label shows 160. During the start timer the
    // locked time counts instead, whatever the water.
    const float total = starting ? locked : growth * static_cast<float>(plant.WaterCount());
    const float passed = plant.GetWaitingInfo().SecondsPassed;
    _timerText->SetText(TimeFormatter::FormatTimeMinimal2(total - passed));
    _timerPanel->SetActive(plant.IsWatered() || starting);
    _waterSliderText->SetText(fmt::format("{}/{}", plant.WaterCount(), plant.Capacity()));
    _waterSlider->SetValue(Share(plant.WaterCount(), plant.Capacity()));
    _harvestSliderText->SetText(fmt::format("{}/{}", plant.ResourceCount(), plant.Capacity()));
    _harvestSlider->SetValue(Share(plant.ResourceCount(), plant.Capacity()));
    // Both skips follow the plant, so that neither charges for a plant that has stopped growing.
    const bool skips = SkipsShown();
    _accelerateButton->Node().SetActive(skips);
    _skipHardButton->Node().SetActive(skips);
    _skipPrice->SetText(std::to_string(plant.GetSkipPrice()));
}

void PlantInfoPopup::SkipByVideo() {
    // The reward arrives later through the callback. If the popup was closed in the meantime,
    // Close has cleared the plant and Skip returns at once.
    _core->InterstitialsController->ShowAvailableRewarded(AdPlaceIds::SpeedUpPlantId, {*this, [this](bool earned) {
                                                                                           if (earned)
                                                                                               Skip();
                                                                                       }});
}

void PlantInfoPopup::SkipForHard() {
    if (!_plant)
        return;
    // The price is asked for anew at the click, since the label is only as fresh as the last
    // Refresh. It is -1 without growth, which must be refused here: charging it would add a gem. A
    // balance equal to the price is enough.
    const int price = _plant->GetSkipPrice();
    ItemResource& hard = (*_core->GameManager->ItemResourceManager)[ItemResourceType::Hard];
    if (price < 0 || hard.ActualCount() < price)
        return;
    hard.AddTotalAmount(-price, Initiator);
    Skip();
}

void PlantInfoPopup::Skip() {
    if (!_plant)
        return;
    // Skips the same configured span that the button's text announces, however much time is left.
    _plant->SkipTime(_setup->SpeedUpTime);
    // Any kind of skip sets the flag, which ends the tutorial offer and lets SkipsShown allow the
    // paid buttons from the next opening.
    _tutorial->FirstSkip = true;
    _accelerateButton->Node().SetActive(false);
    _skipHardButton->Node().SetActive(false);
    Close();
}

void PlantInfoPopup::Sell() {
    // A local reference keeps hold of the plant through the steps below, whatever happens to the
    // member.
    if (const Ref<PlantItem> plant = _plant) {
        const FarmItemID id = plant->CurrentItemID();
        const int price = _setup->GetSellPrice(id.ResourceType, id.Level);
        // A price of zero or less spawns no coins, but the plant is still harvested and removed.
        if (price > 0)
            _core->GameManager->UIHolder->ItemVisualSpawner->CreateItemsVisual(
                ItemResourceType::Soft, price, RectOf(*_sellButton).ScreenPoint(), Initiator);
        // Must come before DestroyPlant, so that the produce still on the plant is paid out on top
        // of the sale price.
        plant->HarvestForSale();
        plant->DestroyPlant();
    }
    Close();
}

void PlantInfoPopup::Close(Action onClose) {
    // Cleared before the base class closes the window, so Update, Refresh and a late video
    // callback find no plant.
    _plant = nullptr;
    OverlayWindow::Close(onClose);
}

void UpgradePlantPopup::Init(CoreContainer&, FarmController& farm) {
    InitOverlayWindow();
    _farm = farm;
}

// Takes the level just reached and compares it with the one below: level 2 is shown as "LVL3"
// beside the growth time and capacity of level 1. Level 0 has no predecessor, so the window does
// not open.
void UpgradePlantPopup::OpenItem(FarmItemID id) {
    if (id.Level <= 0)
        return;
    const FarmItemHandler& items = *_farm->FarmItemHandler;
    const FieldManager& field = *_farm->FieldManager;
    _image->SetSprite(items.GetIconSprite(id));
    _capacityIcon->SetSprite(CropIcon(*_farm, id));
    _label->SetText(fmt::format("{} LVL{}", items.GetPlantName(id), id.Level + 1));
    const FieldPlantConfig* before = field.GetPlantConfig({id.ResourceType, id.Level - 1});
    const FieldPlantConfig* after = field.GetPlantConfig(id);
    // A level missing from the configuration leaves its texts empty, here and in the three lines
    // below.
    _prevText->SetText(before ? TimeFormatter::FormatStaticTime(before->GrowthTime) : "");
    _currentText->SetText(after ? TimeFormatter::FormatStaticTime(after->GrowthTime) : "");
    _prevCapacityText->SetText(before ? std::to_string(before->Capacity) : "");
    _currentCapacityText->SetText(after ? std::to_string(after->Capacity) : "");
    Open();
}

} // namespace game
