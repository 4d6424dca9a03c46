/*
 * Keeps the farm button's badge, finger and texts in step with the plants, the water and the
 * energy. Init subscribes to the counters and the field manager and draws everything once; after
 * that the signals redraw the parts they concern. SetState picks one of three looks: a call to
 * open the farm, a call for water, or the running counts. It alone switches the three panels, so
 * the other methods may write to a label that is hidden at that moment.
 */
#include "game/farm/screen/MetaFarmButton.h"

#include <fmt/format.h>

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/config/FarmSetup.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/MetaScene.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/farm/field/CultureField.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/plants/PlantItem.h"

namespace game {

void MetaFarmButton::Init(CoreContainer& core) {
    // Set before Begin can turn the setup down, because Show reads the farm even when the rest of
    // Init has not run.
    _farm = core.GameManager->MetaManager->FarmController;
    if (!Begin(core))
        return;
    // The home that SetParent returns to, so it has to be read before any window borrows the
    // button.
    _ownParent = Node().Parent();
    ItemResourceManager& resources = *_gameManager->ItemResourceManager;
    _water = resources[ItemResourceType::Water];
    const auto jumpAndWater = [this] {
        Jump();
        ShowWater();
    };
    resources[ItemResourceType::Soft].OnVisualCountChanged.Subscribe(*this, jumpAndWater);
    _water->OnVisualCountChanged.Subscribe(*this, jumpAndWater);
    _energy->OnVisualCountChanged.Subscribe(*this, [this] { ShowEnergyMessage(); });
    _farm->FieldManager->OnPlantChanged.Subscribe(*this, [this] { SetState(); });
    _farm->FieldManager->OnNewCellUnlocked.Subscribe(*this, [this] { ShowWater(); });
    resources[ItemResourceType::FarmLevel].OnActualCountChanged.Subscribe(*this, jumpAndWater);
    ShowEnergyMessage();
    ShowWater();
    SetState();
}

void MetaFarmButton::Show() {
    Node().SetActive(_farm && _farm->IsFarmUnlocked);
}

void MetaFarmButton::Hide() {
    Node().SetActive(false);
}

void MetaFarmButton::SetParent(Ref<SceneNode> window) {
    // A hidden button stays where it is, and without a recorded home there would be nowhere to
    // return to.
    if (!Node().IsActiveSelf() || !_ownParent)
        return;
    const Ref<SceneNode> parent = window ? window : _ownParent;
    // Skips the move when the button already hangs there. Keep::World holds its place on the
    // screen while the parent changes.
    if (Node().Parent() != &*parent)
        Node().SetParent(parent, Keep::World);
}

void MetaFarmButton::SetInteractable(bool interactable) {
    Button->SetInteractable(interactable);
    _interactable = interactable;
    ShowFinger(interactable);
}

void MetaFarmButton::ShowEnergyMessage() {
    // Shown when the energy has run out but water is left, so that there is still something to do
    // on the farm.
    GetEnergyMessage->SetActive(_energy->VisualCount() <= 0 && _water->VisualCount() > 0);
}

void MetaFarmButton::ShowWater() {
    const WaterSetup& setup = _farm->FarmSetup().WaterSetup;
    // The limit is either worked out by the farm or a fixed number from the setup. The progressive
    // one can move with the farm, which is why level and cell signals also lead here.
    const int capacity =
        setup.ProgressiveWaterCapacity ? _farm->GetOptimalHardWaterCount(setup.WaterCapacityInHard) : setup.Capacity;
    WaterText->SetText(fmt::format("{}/{}", _water->VisualCount(), capacity));
}

void MetaFarmButton::SetState() {
    const std::vector<Ref<CultureField>> planted = _farm->FieldManager->GetAllPlantedFields();
    const bool water = _farm->FarmSetup().WaterEnable;
    const auto showText = [this](const char* text) {
        StatePanel->SetActive(true);
        StateText->SetText(text);
        WaterPanel->SetActive(false);
        ResourcePanel->SetActive(false);
    };
    // Nothing is planted, so both count panels give way to the text tag, and badge and finger ask
    // for a visit.
    if (planted.empty()) {
        RedCircle->SetActive(true);
        ShowFinger(true);
        showText("CHECK FARM");
        return;
    }
    const bool allThirsty = std::ranges::all_of(planted, [](const Ref<CultureField>& cell) {
        return cell->PlantItem() && cell->PlantItem()->State() == PlantState::Watering;
    });
    // One plant that is not waiting for water is enough to skip this. With water switched off,
    // thirsty plants fall through to the counts below.
    if (allThirsty && water) {
        RedCircle->SetActive(false);
        ShowFinger(false);
        showText("NEED WATER");
        return;
    }
    RedCircle->SetActive(false);
    int total = 0;
    int sum = 0;
    for (const Ref<CultureField>& cell : planted)
        if (const Ref<PlantItem> plant = cell->PlantItem()) {
            total += plant->ResourceCount();
            sum += plant->Capacity();
        }
    // Two plants holding 3 of 5 and 0 of 5 give 3 of 10: badge on, finger off. At 0 of 10 both are
    // off. At 10 of 10 the finger comes on, and the badge stays off from the reset above.
    if (total < sum) {
        ShowFinger(false);
        RedCircle->SetActive(total > 0);
    } else {
        ShowFinger(true);
    }
    StatePanel->SetActive(false);
    WaterPanel->SetActive(water);
    ResourcePanel->SetActive(!water);
    if (water)
        ShowWater();
    else
        ResourceText->SetText(fmt::format("{0}/{1}", total, sum));
}

void MetaFarmButton::EnterOtherScreen() {
    _gameManager->EnterState<MetaScene>();
}

void MetaFarmButton::UpdateResourceCount() {
    // Writes the bare total; the next SetState that shows counts without water replaces it with
    // total and capacity.
    ResourceText->SetText(std::to_string(_farm->GetTotalCountResources()));
}

} // namespace game
