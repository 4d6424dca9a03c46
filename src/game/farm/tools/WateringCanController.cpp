/*
 * Shows the water count and the countdown to the next unit. Signals from the water, the field, the
 * farm and its level all lead to Redraw, which rewrites the count, while LateUpdate runs the
 * clock. The two share _shownSeconds, the second now on the label, with -1 for none.
 */
#include "game/farm/tools/WateringCanController.h"
#include "engine/base/Numeric.h"

#include <fmt/format.h>

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/core/config/FarmSetup.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/resources/WaterProducer.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/farm/FarmController.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/screen/FarmUIHolder.h"

namespace game {

void WateringCanController::Init(CoreContainer& core, FarmController& farm) {
    _core = core;
    _farm = farm;
    ItemResourceManager& resources = *core.GameManager->ItemResourceManager;
    _waterResource = resources[ItemResourceType::Water];
    TimePanel->SetActive(Recovers());
    _waterResource->OnVisualCountChanged.Subscribe(*this, [this] { Redraw(); });
    farm.FieldManager->OnNewCellUnlocked.Subscribe(*this, [this] { Redraw(); });
    farm.OnFarmOpen.Subscribe(*this, [this] { Redraw(); });
    resources[ItemResourceType::FarmLevel].OnActualCountChanged.Subscribe(*this, [this] { Redraw(); });
    Redraw();
    ClickButton->OnClick.Subscribe(*this, &WateringCanController::Clicked);
}

bool WateringCanController::Recovers() const {
    // Recovery needs both the setting and an unlocked farm. It decides the form of the count and
    // whether the clock runs.
    return _farm->FarmSetup().WaterSetup.EnableWaterRecovery && _farm->IsFarmUnlocked;
}

int WateringCanController::Capacity() const {
    const WaterSetup& setup = _farm->FarmSetup().WaterSetup;
    return setup.ProgressiveWaterCapacity ? _farm->GetOptimalHardWaterCount(setup.WaterCapacityInHard) : setup.Capacity;
}

void WateringCanController::Redraw() {
    UpdateCount(_waterResource->VisualCount());
}

void WateringCanController::UpdateCount(int count) {
    // Three units read "3/10" with recovery and a capacity of 10, and "x3" without recovery.
    WateringCanCountText->SetText(Recovers() ? fmt::format("{}/{}", count, Capacity()) : "x" + std::to_string(count));
    if (CountJumpAnimation)
        CountJumpAnimation->Play();
    if (!IsSmallButton) {
        // The large button can be pressed only when the shown count is empty; any water also takes
        // the message away. The small one is left alone, as it opens a popup at any count.
        ClickButton->SetInteractable(count <= 0);
        if (count > 0)
            WaterMessage->SetActive(false);
    }
    if (!Recovers())
        return;
    try {
        const game::WaterProducer* producer = _farm->WaterProducer();
        if (producer && count >= producer->Capacity()) {
            WaterTimeText->SetText("MAX");
            // Forgets the last second, so that the next countdown replaces "MAX" even if it starts
            // at the second shown before.
            _shownSeconds = -1;
        }
    } catch (const std::exception& exception) {
        Logger::ExceptionOccuredBy(exception, *this, "UpdateCount");
    }
}

void WateringCanController::LateUpdate() {
    // The farm is unset until Init. The producer is then null too, and the test below returns
    // before Recovers would read the farm.
    const game::WaterProducer* producer = _farm ? _farm->WaterProducer() : nullptr;
    if (!producer || !Recovers() || !producer->Producing())
        return;
    // The fraction is cut off: 125.7 seconds become 125 and read "02:05".
    const int seconds = static_cast<int>(producer->RemainingCycleTime());
    if (seconds == _shownSeconds)
        return;
    _shownSeconds = seconds;
    WaterTimeText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void WateringCanController::Clicked() {
    if (IsSmallButton) {
        _farm->FarmUIHolder->OpenWaterPopup();
        return;
    }
    // The button is enabled by the shown count, which can differ from the actual one, so the
    // actual count is checked again here.
    if (_waterResource->ActualCount() <= 0)
        _farm->FarmUIHolder->WateringCanDragEnd();
}

} // namespace game
