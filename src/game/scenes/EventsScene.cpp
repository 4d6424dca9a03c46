#include "game/board/hud/GamePanel.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/windows/PopupManager.h"
#include "game/events/GameEventManager.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"
#include "game/events/delivery/DeliveryEventButton.h"
#include "game/events/delivery/DeliveryEventRewardPopup.h"
#include "game/events/map/MapEventController.h"
#include "game/events/quests/QuestPanel.h"
#include "game/events/quests/QuestsLauncher.h"
#include "game/scenes/GameScene.h"

namespace game {
namespace {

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

void BuildQuests(GameScene& scene) {
    using namespace kit;
    constexpr float BelowHeader = 230;
    UIHolder& holder = scene.Holder;
    scene.Game.QuestsLauncher = scene.AddManager<QuestsLauncher>();
    // The board's place for the folded panel is the top of the left column.
    const Ui button = scene.LeftButtons.Add(Stack().Name("QuestButtonPlaceHolderGame").Size(Theme::SideButtonSize));
    holder.QuestButtonPlaceHolderGame = button.Node();
    holder.QuestButtonView = button.Place<QuestButtonView>();
    const Ui sides = scene.Hud.Add(Stack().Name("QuestSide").Stretch().Add<SafeArea>());
    const Ui panel =
        sides.Add(Stack().Name("QuestPlace").Size(640, 250).Pin(Anchor::TopLeft, {Theme::ScreenMargin, -BelowHeader}));
    holder.QuestPlace = panel.Node();
    holder.QuestPanel = panel.Place<QuestPanel>();
}

} // namespace

void BuildEvents(GameScene& scene) {
    GameEventManager& manager = scene.AddManager<GameEventManager>();
    scene.Game.GameEventManager = manager;
    BuildDelivery(scene, manager);
    BuildMapEvent(scene, manager);
    BuildQuests(scene);
}

} // namespace game
