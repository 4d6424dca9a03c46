/*
 * Starts the panels of the game scene, wires the main buttons to their handlers, and shows or
 * hides groups of the interface for other features. Init must run first, as it stores the
 * container and game manager that the handlers and the offers use. The shop and no-ads buttons are
 * settled later by InitOffers, a routine that waits for the store's products while the rest of the
 * scene goes on. The other methods pass requests on to the panels that the scene has set.
 */
#include "game/common/hud/UIHolder.h"

#include "engine/ui/Control.h"
#include "game/board/boosters/BoosterButtonsManager.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/levels/LevelsProvider.h"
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
#include "game/core/logging/Logger.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/MenuState.h"
#include "game/devtools/DevWindowController.h"
#include "game/events/quests/QuestPanel.h"
#include "game/farm/levels/ExpierenceBar.h"
#include "game/farm/screen/MetaFarmButton.h"
#include "game/farm/tutorial/FarmTutorialPopup.h"
#include "game/sdk/placements/AdBreakPanel.h"
#include "game/sdk/rii/YebKitRiiPopup.h"
#include "game/shop/catalogue/PurchaseService.h"
#include "game/shop/offers/OfferPopups.h"
#include "game/shop/offers/OffersManager.h"
#include "game/shop/window/StoreWindow.h"

namespace game {

void UIHolder::Init(CoreContainer& core) {
    // Stored before anything else, because InitOffers and the click handlers read both.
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
    DevWindowController->Init(core);

    SettingsPanel->Init(core);
    SettingsButton->OnClick.Subscribe(*this, &UIHolder::ButtonSettingsClick);

    ShopButton->OnClick.Subscribe(*this, &UIHolder::OpenStoreWindow);
    OffersManager->Init(core);
    WindowsStore->Init(core);

    AdBreakPanel->Init(core);

    BoosterButtonsManager->Init(core);

    GameNotificationService->Init(core);

    QuestPanel->Init(core);

    // Not waited for: the panels below are started whether or not the products have arrived.
    Start(*this, InitOffers());

    FirstFarmClickTutorialController->Init(core);
    MetaFarmButton->Init(core);

    // This button may be missing from the scene; the panels above are used without such a check
    // and must be set.
    if (CollectionButtonView)
        CollectionButtonView->Node().SetActive(_gameManager->CollectionController->Active());
}

// EnergyPanel and EventEnergyPanel are of one class and differ by the resource type given to them
// in the header's layout.
void UIHolder::InitCounters(CoreContainer& core) {
    EnergyPanel->Init(core);
    SoftPanel->Init(core);

    ExpierenceBar->Init(core);

    EventEnergyPanel->Init(core);
    HardPanel->Init(core);
}

bool UIHolder::IsBlockDragController() const {
    // One open window or popup out of these is enough. The popups of ItemsPopupManager are not
    // asked about, so they leave dragging free.
    return NoAdsOfferPanel->GetPopUpState() == PopUpState::Opened ||
           WindowsStore->GetPopUpState() == PopUpState::Opened || OffersManager->IsOpenedPopup() ||
           PopupManager->IsOpenedPopup() || YebKitRiiPopup::IsFull();
}

void UIHolder::SetActiveOtherButtons(bool active) {
    for (const Ref<SceneNode>& panel : OtherPanels)
        panel->SetActive(active);
}

bool UIHolder::IsOtherButtonActive() const {
    // Only the header is asked, so this agrees with SetActiveOtherButtons as long as the header is
    // one of OtherPanels.
    return TopHeaderPanel->Node().IsActiveSelf();
}

void UIHolder::SetActiveRightButtonHolder(bool active) {
    if (RightButtonHolder)
        RightButtonHolder->SetActive(active);
}

void UIHolder::SetActiveFirstFarmTutorialButton(bool active) {
    if (active) {
        // The mask takes the button's place on screen before the button is moved under the
        // controller's node.
        FirstFarmClickTutorialController->ShowMask(Vec3(RectOf(MetaFarmButton->Node()).ScreenPoint(), 0));
        MetaFarmButton->SetParent(FirstFarmClickTutorialController->Node());
    } else {
        // The reverse of the order above: the button leaves the controller's node before the
        // controller closes.
        MetaFarmButton->SetParent(nullptr);
        FirstFarmClickTutorialController->Close();
    }
}

// Whether the shop and the no-ads button show is decided once a scene load, when the catalogue is ready.
Routine UIHolder::InitOffers() {
    // Both stay hidden during the wait, so neither can be pressed before its products are known.
    NoAdsButton->Node().SetActive(false);
    ShopButton->Node().SetActive(false);
    co_await _coreContainer->PurchaseService->WaitForNativeProductsInitialize();
    // A failure in here is logged and ends the routine: the steps already done stand, and the
    // later ones, such as the purchase subscriptions, are skipped.
    try {
        // Hidden from a player who has completed no level; one completed level is enough. The
        // no-ads button follows the same rule.
        ShopButton->Node().SetActive(_gameManager->LevelsProvider->CompletedUniqLevelsCount() > 0);
        if (const auto product = NoAdsProduct()) {
            NoAdsOfferPanel->Init(*_coreContainer, *product);
            // Subscribed only once the panel has its product, so a click cannot open an empty
            // panel.
            NoAdsButton->OnClick.Subscribe(*this, &UIHolder::ButtonNoAdsClick);
        }
        UpdateNoAdsButton();
        _coreContainer->PurchaseService->PurchaseStarted.Subscribe(*this,
                                                                   [this] { PurchaseLoadingPopup->SetActive(true); });
        // The flag that comes with the signal is ignored: the loading popup closes however the
        // purchase ended.
        _coreContainer->PurchaseService->PurchaseEnded.Subscribe(
            *this, [this](bool) { PurchaseLoadingPopup->SetActive(false); });
    } catch (const std::exception& failure) {
        Logger::ErrorBy(*this, failure.what());
    }
}

// A product without contents would be a pack that pays nothing.
std::optional<RecognizedProduct> UIHolder::NoAdsProduct() const {
    std::optional<RecognizedProduct> product = _coreContainer->PurchaseService->GetProductByTag(ProductTag::NoAds);
    if (product && product->RawProduct.Contents.empty()) {
        Logger::ErrorBy(*this, "the no-ads product has no contents, so its panel stays off");
        return std::nullopt;
    }
    return product;
}

// Looks the product up again at each call, so it can be called whenever the catalogue or the level
// count may have changed.
void UIHolder::UpdateNoAdsButton() {
    const bool known = NoAdsProduct().has_value();
    NoAdsButton->Node().SetActive(known && _gameManager->LevelsProvider->CompletedUniqLevelsCount() > 0);
}

void UIHolder::MoveQuestButtonTo(SceneNode& parent) {
    // Keeps the local placement, so the button takes up the same offset under its new parent
    // instead of staying where it was on screen.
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
    // Set before Open, so that it already holds while the panel opens.
    NoAdsOfferPanel->OpenAsUser = true;
    NoAdsOfferPanel->Open();
}

void UIHolder::OpenStoreWindow() {
    WindowsStore->Show(StoreWindow::Anchor::NotScroll, CollectableInitiatorType::GameShopButton, 1);
}

} // namespace game
