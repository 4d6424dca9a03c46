/*
 * Runs a small state machine whose stage lives in the save, so it carries on from the saved value.
 * CreateEnergyStickers spawns the pair and moves to Merging; the first deactivation of one of them
 * moves to Collecting; a second one, or opening the remaining sticker, finishes it. Each handler
 * checks the stage first, so late or repeated events do nothing.
 */
#include "game/board/hud/EnergyStickersTutorial.h"

#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/rewards/StickerResourcePopup.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/tutorial/TutorialGameFinger.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"

namespace game {
namespace {

constexpr auto Insistent = TutorialGameFinger::TypeTutorial::Hard;
constexpr float SecondsToLand = 1.5f;

} // namespace

// Returns a reference into the save, so assigning to the result changes the saved stage.
int& EnergyStickersTutorial::SavedStage() const {
    return _core->Save().EnergyTutorialStage;
}

TutorialGameFinger& EnergyStickersTutorial::Finger() const {
    return *_core->GameManager->UIHolder->TutorialGameFinger;
}

void EnergyStickersTutorial::CreateEnergyStickers() {
    if (SavedStage() != NotStarted)
        return;
    const GameManager& game = *_core->GameManager;
    if (game.LevelsProvider->CompletedAllLevelsCount() != 1) {
        SavedStage() = Finished;
        return;
    }
    const Ref<LevelSceneParametres> level = game.LevelsProvider->CurrentLevel();
    // With 8 unique stickers on the level, the hand-out waits for 4 completed ones. Until then the
    // stage stays NotStarted, and a later call tries again.
    if (!level || level->CompletedStickersCount() < level->UniqueStickersOnLevelCount / 2)
        return;

    _energyStickers.clear();
    for (int i = 0; i < 2; ++i) {
        const Ref<FieldObject> item = game.ItemManager->SpawnItem({.Type = ItemType::EnergySticker, .VisualIndex = 1});
        // A failed spawn, or an item without sticker logic, is left out of the list.
        if (const Ref<Sticker> sticker = item ? item->LogicAs<Sticker>() : nullptr) {
            sticker->OnDeactivated.Subscribe(*this, &EnergyStickersTutorial::OnStickerDeactivated);
            _energyStickers.push_back(sticker);
        }
    }
    if (_energyStickers.size() == 2)
        Finger().PlayTutorialStickerAnimation(_energyStickers[0], _energyStickers[1], Insistent, SecondsToLand);
    SavedStage() = Merging;
}

void EnergyStickersTutorial::OnStickerDeactivated(Sticker& sticker) {
    if (SavedStage() == Collecting)
        return Finish();
    if (SavedStage() != Merging)
        return;
    Finger().StopTutorialAnimation(true);
    // The sticker that raises this is still alive.
    std::erase_if(_energyStickers,
                  [&](const Ref<Sticker>& each) { return !each || each == &sticker || !each->Node().IsActiveSelf(); });
    // With A and B in the list and B raising the event, B is dropped by its address and A stays if
    // it is still active. Only then is there a sticker to point at.
    if (_energyStickers.size() == 1) {
        StickerResourcePopup& popup = *_core->GameManager->UIHolder->ItemsPopupManager->StickerResourcePopup;
        popup.OnStickerSelected.Subscribe(*this, &EnergyStickersTutorial::OnStickerSelected);
        popup.ShowFreeTutorialFinger();
        Finger().PlayTutorialOneStickerAnimation(_energyStickers.front(), Insistent);
    }
    SavedStage() = Collecting;
}

// Opening any other sticker leaves the tutorial running.
void EnergyStickersTutorial::OnStickerSelected(Sticker& sticker) {
    if (SavedStage() == Collecting && _energyStickers.size() == 1 && _energyStickers.front() == &sticker)
        Finish();
}

// The finger is stopped here for both ways of ending, by collecting and by selecting.
void EnergyStickersTutorial::Finish() {
    Finger().StopTutorialAnimation(true);
    SavedStage() = Finished;
}

} // namespace game
