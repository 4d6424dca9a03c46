/*
 * Passes opening and closing on to the farm and adds what surrounds a visit: the one-time welcome,
 * the launch of quests on the first visit, the tutorial and the analytics count. The flags that
 * make things happen once live in the saved farm properties.
 */
#include "game/farm/MetaManager.h"

#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/quests/QuestPanel.h"
#include "game/events/quests/QuestsLauncher.h"
#include "game/farm/FarmController.h"
#include "game/farm/screen/MetaFarmButton.h"
#include "game/farm/tutorial/FarmTutorial.h"
#include "game/farm/tutorial/FarmTutorialPopup.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

constexpr float WelcomeDelaySeconds = 2.5f;

} // namespace

void MetaManager::Init(CoreContainer& core) {
    _core = core;
    _gameManager = core.GameManager;
    _farmProperties = &core.Save().FarmProperties;
    FarmController->Init(core, *this);
    // Comes after the farm's Init because Welcome reads IsFarmUnlocked straight away.
    Start(*this, Welcome());
}

Routine MetaManager::Welcome() {
    if (!FarmController->IsFarmUnlocked || _farmProperties->TutorialProperties.StartPopupOpened)
        co_return;
    UIHolder& holder = *_gameManager->UIHolder;
    holder.MetaFarmButton->SetInteractable(false);
    co_await Seconds(WelcomeDelaySeconds);
    const Ref<FarmTutorialPopup> popup = holder.PopupManager->FarmTutorialPopup;
    popup->Open();
    // Also ends when the popup is destroyed, so the farm button cannot stay disabled waiting for
    // it.
    co_await Until([popup] { return !popup || !popup->Node().IsActiveSelf(); });
    holder.MetaFarmButton->SetInteractable(true);
    holder.SetActiveFirstFarmTutorialButton(true);
    // Set only once the popup has closed, so a session that ends before that shows the welcome
    // again.
    _farmProperties->TutorialProperties.StartPopupOpened = true;
}

void MetaManager::Open() {
    // Must be read before IsFarmOpened is set below, or no visit would count as the first.
    const bool firstVisit = !_farmProperties->IsFarmOpened;
    if (_core->ConfigParams().QuestsSetup.EnableQuests && FarmController->IsFarmEnable && firstVisit) {
        _gameManager->UIHolder->QuestPanel->SetEnabled(true, false);
        _gameManager->QuestsLauncher->Launch();
    }
    _farmProperties->IsFarmOpened = true;
    FarmController->Open();
    FarmController->FarmTutorial->Open();
    _gameManager->UIHolder->SetActiveFirstFarmTutorialButton(false);
    FarmAnalyticsProperties& analytics = _farmProperties->FarmAnalyticsProperties;
    ++analytics.IndexCountOpenFarm;
    YebKitTrack::TrackEvent("farm_open", analytics.IndexCountOpenFarm);
}

void MetaManager::Close() {
    FarmController->Close();
}

} // namespace game
