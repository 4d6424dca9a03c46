#include "game/common/hud/UIHolder.h"

#include "engine/ui/Control.h"
#include "game/board/boosters/BoosterButtonsManager.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/collections/CollectionController.h"
#include "game/collections/album/CollectionButtonView.h"
#include "game/common/hud/TopHeaderPanel.h"
#include "game/common/notices/GameNotificationService.h"
#include "game/common/settings/SettingsPanel.h"
#include "game/common/tutorial/TutorialGameFinger.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/counters/EnergyPanel.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/MenuState.h"
#include "game/events/quests/QuestPanel.h"
#include "game/farm/levels/ExpierenceBar.h"
#include "game/farm/screen/MetaFarmButton.h"
#include "game/farm/tutorial/FarmTutorialPopup.h"
#include "game/sdk/placements/AdBreakPanel.h"
#include "game/sdk/rii/YebKitRiiPopup.h"

namespace game {

void UIHolder::Init(CoreContainer& core) {
    _coreContainer = core;
    _gameManager = core.GameManager;

    MenuPanel->Init(core);

    GamePanel->Init(core);

    ItemVisualSpawner->Init(core);
    TutorialGameFinger->Init(core);
    ItemsPopupManager->Init(core);
    PopupManager->Init(core);
    ReturnHomeButton->OnClick.Subscribe(*this, &UIHolder::ButtonReturnHomeClick);
    InitCounters(core);
    // TODO(devtools): DevWindowController->Init(core);

    SettingsPanel->Init(core);
    SettingsButton->OnClick.Subscribe(*this, &UIHolder::ButtonSettingsClick);

    // TODO(shop): bind ShopButton; OffersManager->Init(core); WindowsStore->Init(core);

    AdBreakPanel->Init(core);

    BoosterButtonsManager->Init(core);

    GameNotificationService->Init(core);

    QuestPanel->Init(core);

    // TODO(shop): start InitOffers.

    FirstFarmClickTutorialController->Init(core);
    MetaFarmButton->Init(core);

    if (CollectionButtonView)
        CollectionButtonView->Node().SetActive(_gameManager->CollectionController->Active());
}

void UIHolder::InitCounters(CoreContainer& core) {
    EnergyPanel->Init(core);
    SoftPanel->Init(core);

    ExpierenceBar->Init(core);

    EventEnergyPanel->Init(core);
    HardPanel->Init(core);
}

bool UIHolder::IsBlockDragController() const {
    // TODO(shop): also while the no-ads panel, the shop or an offer popup is open.
    return PopupManager->IsOpenedPopup() || YebKitRiiPopup::IsFull();
}

void UIHolder::SetActiveOtherButtons(bool active) {
    for (const Ref<SceneNode>& panel : OtherPanels)
        panel->SetActive(active);
}

bool UIHolder::IsOtherButtonActive() const {
    return TopHeaderPanel->Node().IsActiveSelf();
}

void UIHolder::SetActiveRightButtonHolder(bool active) {
    if (RightButtonHolder)
        RightButtonHolder->SetActive(active);
}

void UIHolder::SetActiveFirstFarmTutorialButton(bool active) {
    MetaFarmButton->SetParent(active);
    if (active)
        FirstFarmClickTutorialController->ShowMask(Vec3(RectOf(MetaFarmButton->Node()).ScreenPoint(), 0));
    else
        FirstFarmClickTutorialController->Close();
}

void UIHolder::UpdateNoAdsButton() {
    // TODO(shop): show NoAdsButton once a level is complete, while the product exists.
}

void UIHolder::MoveQuestButtonTo(SceneNode& parent) {
    QuestButtonView->Node().SetParent(parent, Keep::Local);
}

void UIHolder::MoveQuestPanelTo(SceneNode& parent) {
    QuestPanel->Node().SetParent(parent, Keep::Local);
}

void UIHolder::ButtonReturnHomeClick() {
    _gameManager->EnterState<MenuState>();
}

void UIHolder::ButtonSettingsClick() {
    SettingsPanel->Open();
}

void UIHolder::ButtonNoAdsClick() {
    // TODO(shop): open NoAdsOfferPanel as the player.
}

void UIHolder::OpenStoreWindow() {
    // TODO(shop): show WindowsStore from its top.
}

} // namespace game
