#include "game/board/hud/GamePanel.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/events/GameEventManager.h"
#include "game/events/StagedTutorialPopup.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"
#include "game/events/delivery/DeliveryEventButton.h"
#include "game/events/delivery/DeliveryEventRewardPopup.h"
#include "game/events/map/MapEventController.h"
#include "game/events/puzzle/PuzzleArt.h"
#include "game/events/puzzle/PuzzleController.h"
#include "game/events/puzzle/PuzzleViews.h"
#include "game/events/quests/QuestPanel.h"
#include "game/events/quests/QuestsLauncher.h"
#include "game/events/scene/BattlePassEventController.h"
#include "game/events/scene/MergeSceneMapEventController.h"
#include "game/events/scene/SceneEventViews.h"
#include "game/scenes/GameScene.h"
#include "game/shop/offers/OffersManager.h"

namespace game {
namespace {

// Logical pixels from the top of the safe area to below the counters.
constexpr float BelowHeader = 230;
/// The open quest panel lies between the inner columns of side buttons, below the boosters' row, and so covers none of
/// them, nor the book's title or chapters.
constexpr float QuestPlaceTop = BelowHeader + Theme::SideButtonSize + Theme::Gap;

template <class Controller>
Controller& AddController(GameEventManager& manager) {
    Controller& controller = manager.Node().AddChild(TypeName(typeid(Controller))).template Add<Controller>();
    manager.CurrentEvents.push_back(controller);
    return controller;
}

void BuildDelivery(GameScene& scene, GameEventManager& manager) {
    // The screens show the holder, and the event its button inside, so a switched-off event stays hidden.
    const Ui holder = scene.RightButtons.Add(
        kit::Stack().Name("DeliveryHolder").Size(DeliveryEventButton::Width, DeliveryEventButton::Height));
    DeliveryEventButton& button = holder.Place<DeliveryEventButton>();
    button.Node().SetActive(false);
    scene.Holder.GamePanel->DeliveryEventButton = button;
    scene.Holder.ItemVisualSpawner->Targets[ItemVisualType::KeySticker] = button.Node();
    // The kinds share the button, so the second kind, the one that the packaged configuration runs, comes last.
    for (BaseDeliveryMapEventController* controller :
         {static_cast<BaseDeliveryMapEventController*>(&AddController<DeliveryMapEventController>(manager)),
          static_cast<BaseDeliveryMapEventController*>(&AddController<DeliveryMapEventV2Controller>(manager))})
        controller->DeliveryEventButton = button;

    PopupManager& popups = *scene.Holder.PopupManager;
    popups.DeliveryEventRewardPopup = scene.Popups.Place<DeliveryEventRewardPopup>();
    popups.DeliveryTutorialPopup = scene.Popups.Place<DeliveryTutorialPopup>();
}

void BuildMapEvent(GameScene& scene, GameEventManager& manager) {
    MapEventController& controller = AddController<MapEventController>(manager);
    controller.EventButton = scene.RightButtons.Place<OverlayEventButton>();
    controller.EventButton->Node().SetActive(false);
}

void BuildSceneEvent(GameScene& scene, GameEventManager& manager, Ui middle) {
    using namespace kit;
    MergeSceneMapEventController& controller = AddController<MergeSceneMapEventController>(manager);
    controller._battlePass = manager.Node().AddChild("BattlePassEventController").Add<BattlePassEventController>();
    controller._enterButton = scene.RightButtons.Place<SceneEventEnterButton>();
    controller._enterButton->Node().SetActive(false);

    PopupManager& popups = *scene.Holder.PopupManager;
    popups.EventBattlePassUI = scene.Popups.Place<EventBattlePassUI>();
    popups.SceneEventTutorialPopup = scene.Popups.Place<SceneEventTutorialPopup>();
    // The panels lie above the board and the book and block neither, between the inner columns of side buttons. On
    // the event board the pass panel follows the quest panel down the middle, below it while it is open there.
    const auto placePanel = [&](Ui parent, Element place) -> MapEventBattlePassPanel& {
        const Ui room = parent.Add(place.Size(MapEventBattlePassPanel::Size.x, MapEventBattlePassPanel::Size.y));
        MapEventBattlePassPanel& panel = room.Place<MapEventBattlePassPanel>();
        panel.Node().SetActive(false);
        return panel;
    };
    popups.MapEventBattlePassPanel = placePanel(middle, Stack().Name("MapEventBattlePassPanelPlace"));
    const Ui book = scene.Popups.Add(Stack().Name("StickingBattlePassPanelSide").Stretch().Add<SafeArea>());
    popups.StickingBattlePassPanel =
        placePanel(book, Stack().Name("StickingBattlePassPanelPlace").Pin(Anchor::Top, {0, -BelowHeader}));
}

// The puzzle event is an offer: the offers' manager starts it, and its button stands with theirs.
void BuildPuzzle(GameScene& scene) {
    // Each picture is cut into a square of this many pieces (content/puzzle/puzzle.sprites).
    constexpr int Pieces = 25;
    auto& controller = scene.Root.AddChild("PuzzleController").Add<PuzzleController>();
    controller.OfferType = OfferType::PuzzleOffer;
    for (const auto& [id, name, art] : {std::tuple{PuzzleId::Canyon, "Canyon", "puzzle/canyon"},
                                        {PuzzleId::BabaYaga, "Baba Yaga", "puzzle/baba-yaga"},
                                        {PuzzleId::Travel, "Travel", "puzzle/travel"},
                                        {PuzzleId::Diving, "Diving", "puzzle/diving"},
                                        {PuzzleId::Post, "Post", "puzzle/post"}})
        controller.PuzzleConfigs.push_back(CutPuzzleConfig(id, name, art, Pieces));

    PuzzleOfferPopup& popup = scene.Popups.Place<PuzzleOfferPopup>();
    popup.OfferType = OfferType::PuzzleOffer;
    popup.CompletePanel = scene.Popups.Place<PuzzleUICompletePanel>();
    controller.OfferPopup = popup;
    PuzzleOfferButton& button = scene.RightInnerButtons.Place<PuzzleOfferButton>();
    controller.OfferButton = button;
    TutorialFinger& finger = Ui(button.Node()).Place<TutorialFinger>();
    // Below the button's face, so that its countdown stays in sight.
    RectOf(finger.Node()).SetAnchoredPosition({40, -50});
    finger.Node().SetActive(false);
    controller.TutorialFinger = finger;
    scene.Holder.ItemVisualSpawner->Targets[ItemVisualType::PuzzleItem] = button.Node();

    OffersManager& offers = *scene.Holder.OffersManager;
    offers.OfferControllers.push_back(controller);
    offers.PuzzleController = controller;
}

void BuildQuests(GameScene& scene, Ui middle) {
    using namespace kit;
    UIHolder& holder = scene.Holder;
    scene.Game.QuestsLauncher = scene.AddManager<QuestsLauncher>();
    // The board's place for the folded panel is the top of the left column, with room below for its title.
    const Ui room =
        scene.LeftButtons.Add(Stack().Name("QuestButtonRoom").Size(Theme::SideButtonSize, QuestButtonView::Height));
    const Ui button = room.Add(Stack().Name("QuestButtonPlaceHolderGame").Size(Theme::SideButtonSize).Pin(Anchor::Top));
    holder.QuestButtonPlaceHolderGame = button.Node();
    holder.QuestButtonView = button.Place<QuestButtonView>();
    // A column, as the farm's place is, so that each lays the panel out itself and it comes back from either in place.
    // It is as tall as the panel while that is open in it, and takes no room otherwise; it heads the middle.
    const Ui panel = middle.Add(Column().Name("QuestPlace").Width(QuestPanel::Size.x));
    panel.Node().SetAsFirstSibling();
    holder.QuestPlace = panel.Node();
    holder.QuestPanel = panel.Place<QuestPanel>();
}

} // namespace

void BuildEvents(GameScene& scene) {
    GameEventManager& manager = scene.AddManager<GameEventManager>();
    scene.Game.GameEventManager = manager;
    BuildDelivery(scene, manager);
    BuildMapEvent(scene, manager);
    // The open quest panel and, on the event board, the pass panel below it.
    const Ui sides = scene.Hud.Add(kit::Stack().Name("MiddleSide").Stretch().Add<SafeArea>());
    const Ui middle = sides.Add(kit::Column()
                                    .Name("Middle")
                                    .Width(QuestPanel::Size.x)
                                    .Gap(Theme::SmallGap)
                                    .Pin(Anchor::Top, {0, -QuestPlaceTop}));
    BuildSceneEvent(scene, manager, middle);
    BuildPuzzle(scene);
    BuildQuests(scene, middle);
}

} // namespace game
