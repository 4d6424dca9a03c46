/*
 * Three tours shoot the timed events and quests: the delivery event, the quest panel and button,
 * and the scene event with its pass. Each relaunches the game with a chosen number of completed
 * levels, then alternates between pressing buttons as a player would and changing live game
 * objects to skip the play in between. The steps of a tour build on one another, since a shot
 * shows whatever state the earlier presses and edits left. Managers are looked up again after a
 * relaunch rather than carried over from the previous run.
 */
#include "drive/Staging.h"
#include "gallery/Gallery.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/save/FarmProperties.h"
#include "game/events/GameEventManager.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"
#include "game/events/delivery/DeliveryEventButton.h"
#include "game/events/quests/QuestPanel.h"
#include "game/events/quests/QuestsLauncher.h"
#include "game/events/scene/MergeSceneMapEventController.h"
#include "host/native/NativeSettings.h"

namespace gallery {
namespace {

using namespace game;

// Looks up the running delivery on each call, so no reference is kept across a relaunch. The
// pointers are followed unchecked: call it only once the game has reached a state with a delivery
// running, as after the relaunch with 3 levels.
BaseDeliveryMapEventController& Delivery() {
    return *drive::Core().GameManager->GameEventManager->GetRunningDelivery();
}

const Tour DeliveryTour("Delivery", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    drive::RelaunchWithLevelsCompleted(driver, 2);
    gallery.Shoot("DeliveryLocked", 1);

    // The hook clears the popup tutorial's progress in the save, because the next press needs the
    // "Got it" button of that popup.
    drive::RelaunchWithLevelsCompleted(
        driver, 3, [](CoreProperties& save) { save.TutorialsProperties.DeliveryPopupTutorial = 0; });
    gallery.Shoot("DeliveryTutorialPopup", 1);
    driver.Press("Got it");
    gallery.Shoot("DeliveryCollecting", 1);
    driver.Press("Delivery event");
    gallery.Shoot("DeliveryFlipped", 1);

    // Grants the 2 key stickers directly instead of playing for them. The button is then told to
    // update its state, so that the send action is available for the shot and the press after it.
    Delivery().KeyStickerItemResource().AddTotalAmount(2, CollectableInitiatorType::Cheats);
    Delivery().DeliveryEventButton->UpdateState();
    gallery.Shoot("DeliverySend", 1);
    driver.Press("Delivery action");
    gallery.Shoot("DeliveryFreeSkip", 1);
    driver.Press("Free skip");
    gallery.Shoot("DeliveryOpen", 1);
    driver.Press("Delivery action");
    gallery.Shoot("DeliveryEventRewardPopup", 1);
    driver.Press("Collect");
    gallery.Shoot("DeliveryPack", 3);

    // Raises the count of sent packs before the next send, which is what leads to the paid skip
    // here where the first send offered the free one.
    Delivery().DeliveryEventProperties().CountSendPackStickers = 5;
    driver.Press("Delivery action");
    gallery.Shoot("DeliveryPaidSkip", 1);
});

const Tour QuestsTour("Quests", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    drive::RelaunchWithLevelsCompleted(driver, 1,
                                       [](CoreProperties& save) { save.FarmProperties.IsFarmOpened = true; });
    gallery.Shoot("QuestPanel", 1);
    gallery.Shoot("QuestButtonView", 6);
    driver.Press("Quest");
    QuestsLauncher& launcher = *drive::Core().GameManager->QuestsLauncher;
    launcher.SkipCurrentQuest();
    gallery.Shoot("QuestCompleted", 0.25);
    driver.Wait(2);
    launcher.SkipCurrentQuest();
    driver.Wait(2);
    gallery.Shoot("QuestCollect", 0.5);

    // Later, among every side button and the boosters, on the event's board and in an event's book.
    drive::RelaunchWithLevelsCompleted(driver, 12,
                                       [](CoreProperties& save) { save.FarmProperties.IsFarmOpened = true; });
    driver.Native().Ads.Fill = false;
    gallery.Shoot("QuestPanelAmongButtons", 1);
    gallery.Shoot("QuestButtonAmongButtons", 6);
    driver.Press("Scene event");
    // Waits for the event's window to offer its "Close" button, for at most 5 seconds, before
    // pressing it.
    driver.WaitUntil([&] { return driver.See().Button("Close") != nullptr; }, 5);
    driver.Press("Close");
    gallery.Shoot("QuestPanelEventBoard", 1);
    GameManager& game = *drive::Core().GameManager;
    const LevelCyclicId id{LevelId::WitchDelivery, 0};
    game.LevelsProvider->GetSpecialLevelWrap(id);
    game.OpenStickerBookEvent(game.LevelsProvider->GetSpecialSceneParameters(id), BookStateType::StickingStickers);
    driver.Wait(4);
    // Claims until no "Claim" button is left, since one claim may uncover another. The pause lets
    // the screen settle before the buttons are read again; the loop has no limit of its own.
    while (driver.See().Button("Claim")) {
        driver.Press("Claim");
        driver.Wait(1.5);
    }
    gallery.Shoot("QuestPanelEventBook", 1);

    // The longest title of the packaged quests, open and folded.
    drive::RelaunchWithLevelsCompleted(driver, 12,
                                       [](CoreProperties& save) { save.FarmProperties.IsFarmOpened = true; });
    GameManager& later = *drive::Core().GameManager;
    later.UIHolder->QuestPanel->Show("Stick 100 stickers in a sticker book",
                                     later.IconAssetsService->GetUserActionSprite(UserAction::StickSticker),
                                     QuestPanelData(1, 100, {}, nullptr, {}, {}), {}, {});
    gallery.Shoot("QuestPanelLongTitle", 1);
    gallery.Shoot("QuestButtonLongTitle", 6);

    // The same folded in a level's book, beside the picture.
    LevelSceneParametres& level = *later.LevelsProvider->CurrentLevel();
    // Marks stickers 0, 1 and 2 as completed before the book opens, so that it opens with
    // something to stick.
    for (const int index : {0, 1, 2})
        level.LevelProperties.CompletedStickers.Add(index);
    later.OpenStickerBook(later.LevelsProvider->CurrentLevel(), BookStateType::StickingStickers);
    driver.Wait(4);
    while (driver.See().Button("Claim")) {
        driver.Press("Claim");
        driver.Wait(1.5);
    }
    gallery.Shoot("QuestButtonBook", 6);
});

const Tour SceneEventTour("SceneEvent", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    drive::RelaunchWithLevelsCompleted(driver, 6);
    gallery.Shoot("SceneEventEnterButton", 1);
    driver.Press("Scene event");
    gallery.Shoot("SceneEventTutorialPopup", 2);
    driver.Press("Close");
    for (int tap = 0; tap < 6; ++tap) {
        driver.Press("Event card");
        driver.Wait(0.3);
    }
    gallery.Shoot("MapEventBattlePassPanel", 2);
    // The cast is unchecked, so the event registered under SceneMapEvent must be a
    // MergeSceneMapEventController.
    auto& event = static_cast<MergeSceneMapEventController&>(
        *drive::Core().GameManager->GameEventManager->GetEvent(EventName::SceneMapEvent));
    LevelSceneParametres& level = *event.Level();
    // Reports stickers 0 to 5 first as completed, then as placed in the picture, standing in for
    // the play that fills the pass.
    for (int index = 0; index < 6; ++index) {
        level.OnStickerCompleted({StickerType::Regular, level.Id(), index, 0, EventName::SceneMapEvent});
        level.CompletedStickerInPicture(index);
    }
    // Brings the event's data up to date with those six stickers before the pass is opened.
    event.UpdateData();
    driver.Press("Pass");
    gallery.Shoot("EventBattlePassUI", 1);
});

} // namespace
} // namespace gallery
