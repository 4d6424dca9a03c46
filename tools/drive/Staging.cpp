/*
 * Brings the game into a wanted state by editing its live save, writing that out, killing the game
 * and starting it again. The edits nest: a more special staging makes its changes inside the edit
 * of a more general one, and a caller's own edit runs last, so it can override what was staged.
 * Levels are counted by their position in the play order, which runs on from one loop into the
 * next.
 */
#include "drive/Staging.h"

#include "game/board/boosters/BoosterButton.h"
#include "game/board/levels/LevelsPreloader.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreBufferedStorage.h"
#include "game/core/save/CoreProperties.h"
#include "game/shop/offers/BaseOfferController.h"
#include "game/shop/offers/BaseOfferPopup.h"
#include "game/shop/offers/OffersManager.h"

namespace drive {
namespace {

game::LevelsPreloader& Preloader() {
    return Core().GameManager->LevelsProvider->GetLevelsPreloader();
}

/// The record of the play-through at a position of the play order, over all loops, with every sticker merged.
game::LevelProperties& Merged(game::CoreProperties& save, int position) {
    const int levelCount = static_cast<int>(Preloader().OrderedConfigs.size());
    // The position is split into a level and a loop: with 40 levels, position 83 is the level at
    // index 3 in loop 2. The order must not be empty, since its size is the divisor.
    const game::LevelCyclicId id{Preloader().OrderedConfigs.at(position % levelCount)->LevelId, position / levelCount};
    game::LevelProperties& record =
        save.LevelProperties[id] = {.Id = id, .IsLevelShowed = true, .CompletedLevel = true};
    if (const auto level = Preloader().BundlesByLevel.at(id.Id)->FindLevel(id.Id))
        for (const game::LevelSticker& sticker : level->StickerVisuals)
            record.CompletedStickers.Add(sticker.Index);
    return record;
}

} // namespace

void DismissGreetingOffers(Driver& driver) {
    constexpr int QuietFrames = 3;
    const game::OffersManager& offers = *Core().GameManager->UIHolder->OffersManager;
    // Counts frames in a row without an open popup: one found on the second frame is closed and
    // sets the count back to 0, so three more quiet frames must follow.
    for (int quiet = 0; quiet < QuietFrames;) {
        driver.Wait(1.0 / 60);
        ++quiet;
        for (const auto& controller : offers.OfferControllers)
            if (game::OpenedOrOpening(controller->OfferPopup->GetPopUpState())) {
                controller->OfferPopup->Close();
                quiet = 0;
            }
    }
}

game::CoreContainer& Core() {
    return *game::CoreContainer::Instance();
}

void RelaunchWithSave(Driver& driver, const std::function<void(game::CoreProperties&)>& edit) {
    driver.Ready();
    Core().OnApplicationLoadScene();
    edit(Core().Save());
    // A quit would be one more save point, and write the live board over the edit.
    Core().GetCoreBufferedStorage().Persist();
    driver.Kill();
    driver.Relaunch();
    driver.Ready();
}

void RelaunchWithLevelsCompleted(Driver& driver, int count, const std::function<void(game::CoreProperties&)>& edit) {
    RelaunchWithSave(driver, [&](game::CoreProperties& save) {
        // Assigning a whole new field drops what the old board held and keeps only this flag set.
        save.GameField = {.StoneBeenShowed = true};
        save.TutorialsProperties.DeliveryPopupTutorial = 1;
        save.FarmProperties.TutorialProperties.StartPopupOpened = true;
        for (auto* booster :
             {&save.PowerBoosterProperties, &save.AutoMergeBoosterProperties, &save.TimeSkipBoosterProperties})
            booster->BoosterShowedSteps = game::BoosterSteps::Used;
        for (int position = 0; position < count; ++position) {
            game::LevelProperties& record = Merged(save, position);
            record.CompletedPicture = true;
            record.StickerInPicture = record.CompletedStickers.Values();
        }
        if (edit)
            edit(save);
    });
    DismissGreetingOffers(driver);
}

void RelaunchReadyToStick(Driver& driver, int completedCount,
                          const std::function<void(game::CoreProperties& save)>& edit) {
    RelaunchWithLevelsCompleted(driver, completedCount, [&](game::CoreProperties& save) {
        // The completed positions end one before this: with 5 completed, 0 to 4 are done, and 5
        // has its stickers merged but its picture still open.
        Merged(save, completedCount);
        if (edit)
            edit(save);
    });
}

void RelaunchWithWindowsToExplain(Driver& driver, int count) {
    RelaunchWithLevelsCompleted(driver, count);
    // A second launch, because the first one marks these windows as explained. No offers are
    // dismissed after it, so a greeting one is left to stand.
    RelaunchWithSave(driver, [](game::CoreProperties& save) {
        save.FarmProperties.TutorialProperties.StartPopupOpened = false;
        for (auto* booster :
             {&save.PowerBoosterProperties, &save.AutoMergeBoosterProperties, &save.TimeSkipBoosterProperties})
            booster->BoosterShowedSteps = game::BoosterSteps::Unknown;
    });
}

} // namespace drive
