#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Canvas;
class RectTransform;
} // namespace engine

namespace game {

class CoreContainer;
class GameManager;

class AdBreakPanel;
class BackgroundEventTrigger;
class EnergyPanel;
class GameNotificationService;
class GemsPanel;
class ItemVisualSpawner;
class ItemsPopupManager;
class LoadingController;
class PopupManager;
class SettingsPanel;
class SoftPanel;
class TopHeaderPanel;
class TutorialGameFinger;

class BoosterButtonsManager;
class GamePanel;
class MenuPanelUI;

class CollectionButtonView;

class ExpierenceBar;
class FirstFarmClickTutorialController;
class MetaFarmButton;

class NoAdsOfferPanel;
struct RecognizedProduct;
class OffersManager;
class StoreWindow;

class QuestButtonView;
class QuestPanel;

class DevWindowController;

/// The root of the game scene's interface: it starts every panel in a fixed order, and is how features reach them.
/// The scene sets its references.
class UIHolder final : public Component {
public:
    void Init(CoreContainer& core);

    /// Whether a window is in the way of dragging on the board.
    bool IsBlockDragController() const;

    /// The side HUD, which the books, the farm and the pack scene hide as one.
    void SetActiveOtherButtons(bool active);
    bool IsOtherButtonActive() const;
    void SetActiveRightButtonHolder(bool active);
    void SetActiveFirstFarmTutorialButton(bool active);
    void UpdateNoAdsButton();
    /// None when the catalogue has no usable no-ads product; its panel and button then stay off.
    std::optional<RecognizedProduct> NoAdsProduct() const;
    void MoveQuestButtonTo(SceneNode& parent);
    void MoveQuestPanelTo(SceneNode& parent);

    void ButtonReturnHomeClick();
    void ButtonSettingsClick();
    void ButtonNoAdsClick();
    void OpenStoreWindow();

    Ref<engine::Canvas> Canvas;
    Ref<game::BackgroundEventTrigger> BackgroundEventTrigger;
    Ref<game::LoadingController> LoadingController;
    Ref<game::ItemsPopupManager> ItemsPopupManager;
    Ref<game::PopupManager> PopupManager;
    Ref<game::TopHeaderPanel> TopHeaderPanel;
    Ref<Button> ReturnHomeButton;
    Ref<Button> SettingsButton;
    Ref<game::SettingsPanel> SettingsPanel;
    Ref<game::SoftPanel> SoftPanel;
    Ref<game::EnergyPanel> EnergyPanel;
    Ref<game::EnergyPanel> EventEnergyPanel;
    Ref<GemsPanel> HardPanel;
    Ref<game::ItemVisualSpawner> ItemVisualSpawner;
    Ref<game::TutorialGameFinger> TutorialGameFinger;
    Ref<game::GameNotificationService> GameNotificationService;
    Ref<game::AdBreakPanel> AdBreakPanel;
    std::vector<Ref<SceneNode>> OtherPanels;
    Ref<SceneNode> RightButtonHolder;

    Ref<game::GamePanel> GamePanel;
    Ref<MenuPanelUI> MenuPanel;
    Ref<game::BoosterButtonsManager> BoosterButtonsManager;

    Ref<game::CollectionButtonView> CollectionButtonView;

    Ref<game::MetaFarmButton> MetaFarmButton;
    Ref<game::ExpierenceBar> ExpierenceBar;
    Ref<game::FirstFarmClickTutorialController> FirstFarmClickTutorialController;

    Ref<game::OffersManager> OffersManager;
    Ref<StoreWindow> WindowsStore;
    Ref<Button> ShopButton;
    Ref<Button> NoAdsButton;
    Ref<game::NoAdsOfferPanel> NoAdsOfferPanel;
    Ref<SceneNode> PurchaseLoadingPopup;

    Ref<game::QuestPanel> QuestPanel;
    Ref<game::QuestButtonView> QuestButtonView;
    Ref<SceneNode> QuestButtonPlaceHolderGame;
    Ref<SceneNode> QuestPlace;

    Ref<game::DevWindowController> DevWindowController;

private:
    void InitCounters(CoreContainer& core);
    Routine InitOffers();

    Ref<CoreContainer> _coreContainer;
    Ref<GameManager> _gameManager;
};

} // namespace game
