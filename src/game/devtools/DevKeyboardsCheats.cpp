#include "game/devtools/DevKeyboardsCheats.h"

#include "game/board/cards/LevelCardView.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/input/DragGameHandler.h"
#include "game/board/levels/LevelsPreloader.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/events/GameEventManager.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"
#include "game/events/scene/MergeSceneMapEventController.h"
#include "game/farm/levels/FarmLevelController.h"
#include "game/sdk/YebKit.h"

namespace game {

void DevKeyboardsCheats::Init(CoreContainer& core) {
    _coreContainer = core;
    _gameManager = core.GameManager;
    _itemManager = _gameManager->ItemManager;
    _dragGameHandler = core.DragGameHandler;
}

void DevKeyboardsCheats::DevCompleteFirstLevel() {
    const Ref<LevelSceneParametres> level = _gameManager->LevelsProvider->CurrentLevel();
    if (!level)
        return Logger::ErrorBy(*this, "There is no level to complete.");
    level->DebugCompleteLevel();
    _gameManager->CompletedLevel(*level);
    _gameManager->FarmLevelController->DevSkipLevel();
    TryShowRateApp();
    _gameManager->RestartGame({});
}

void DevKeyboardsCheats::DevCompleteMerging() {
    const Ref<LevelSceneParametres> level = _gameManager->LevelsProvider->CurrentLevel();
    if (!level)
        return Logger::ErrorBy(*this, "There is no level to merge.");
    level->DebugCompleteMerging();
    const std::vector<Ref<LevelCardView>>& cards = _gameManager->UIHolder->GamePanel->CartLevelPanels;
    if (!cards.empty() && cards.front())
        cards.front()->DevCompleteMerging();
    TryShowRateApp();
}

void DevKeyboardsCheats::TryShowRateApp() const {
    const Ref<LevelSceneParametres> level = _gameManager->LevelsProvider->CurrentLevel();
    const auto& configs = _gameManager->LevelsProvider->GetLevelsPreloader().OrderedConfigs;
    const int index = _coreContainer->ConfigParams().GeneralSettingsSetup.RateUsLevel;
    // The index comes from the configuration: one that names no level asks for nothing.
    if (!level || index < 0 || index >= std::ssize(configs))
        return;
    const LevelCyclicId rated{configs[static_cast<std::size_t>(index)]->LevelId, 0};
    if (level->Id() != rated || YebKit::IsRateAppPopupShown())
        return;
    YebKit::showRateAppPopup();
    _gameManager->UIHolder->GamePanel->UpdateSafeArea();
}

void DevKeyboardsCheats::DevCompleteBigEventPack() {
    const Ref<BaseEventController> event = _gameManager->GameEventManager->GetEvent(EventName::SceneMapEvent);
    if (auto* scene = dynamic_cast<MergeSceneMapEventController*>(event.Get()))
        return scene->CheatCompleteCurrentPack();
    Logger::WarningBy(*this, "The scene event is not running.");
}

void DevKeyboardsCheats::DevCompleteDeliveryEventPack() {
    Ref<BaseEventController> event = _gameManager->GameEventManager->GetEvent(EventName::DeliveryMapEventV2);
    if (!event)
        event = _gameManager->GameEventManager->GetEvent(EventName::DeliveryMapEvent);
    if (auto* delivery = dynamic_cast<BaseDeliveryMapEventController*>(event.Get()))
        return delivery->CheatCompleteCurrentPack();
    Logger::WarningBy(*this, "No delivery event is running.");
}

} // namespace game
