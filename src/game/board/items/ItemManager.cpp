/*
 * Starts the board up and turns what happens to its stickers into consequences elsewhere. Init
 * wires the holder, the tutorial and the dropper, then restores the save. After that, control
 * arrives through the callbacks for a merge, a completion and a deactivation. The first two inform
 * the ropes, stones, events and statistics, unless the sticker belongs to the scene event, and may
 * have the levels recount the board from FieldObjectHolder, the state these handlers share. A
 * completed regular sticker is also credited to its level.
 */
#include "game/board/items/ItemManager.h"

#include "game/collections/CollectionController.h"

#include "engine/base/Random.h"
#include "game/board/bubbles/Bubble.h"
#include "game/board/bubbles/BubbleManager.h"
#include "game/board/effects/BlinkController.h"
#include "game/board/hud/EnergyStickersTutorial.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/ropes/RopeManager.h"
#include "game/board/stones/StoneItem.h"
#include "game/board/stones/StoneItemManager.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/stats/StatsService.h"
#include "game/events/GameEventManager.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/sdk/placements/InterstitialsController.h"

namespace game {
namespace {

/// What happens on the scene event's own board feeds nothing else.
bool Counts(const Sticker& sticker) {
    return sticker.Id().ParentEvent != EventName::SceneMapEvent;
}

} // namespace

// The callbacks are set before RestoreBoard, because a restored sticker is subscribed with them as
// it enters. The recalculation stands on both sides of the restore: the first runs before
// RestoreBoard puts its questions to the levels, the second takes in what it has put on the board.
void ItemManager::Init(CoreContainer& core) {
    _coreContainer = core;
    _gameManager = core.GameManager;
    _callbacks = {.Completed = {*this, &ItemManager::StickerCompleted},
                  .Deactivated = {*this, &ItemManager::StickerDeactivated},
                  .Merged = {*this, &ItemManager::OnStickerMerged}};
    FieldObjectHolder->Init(core);
    EnergyStickersTutorial->Init(core);
    _dropper.emplace(core);

    RecalculateRuntimeData();
    RestoreBoard();
    RecalculateRuntimeData();
}

void ItemManager::RecalculateRuntimeData() {
    Logger::InfoBy(*this, "RecalculateRuntimeData");
    std::vector<StickerId> stickers;
    for (const Ref<Sticker>& sticker : FieldObjectHolder->GetAllStickers())
        stickers.push_back(sticker->Id());
    // A stone is reported by the id of the sticker it holds, in a list of its own, so that it
    // stays distinct from a loose sticker.
    std::vector<StickerId> stones;
    for (const Ref<StoneItem>& stone : FieldObjectHolder->GetAllStones())
        stones.push_back(stone->Id().StickerId);
    _gameManager->LevelsProvider->RecalculateRuntimeData(stickers, stones);
}

Ref<LevelSceneParametres> ItemManager::FindLevel(LevelCyclicId id) const {
    const Ref<LevelSceneParametres> level = _gameManager->LevelsProvider->FindParameters(id);
    if (!level)
        Logger::ErrorBy(*this, "levelSceneParameters was not found");
    return level;
}

void ItemManager::OnStickerMerged(Sticker& sticker) {
    const bool counts = Counts(sticker);
    if (counts) {
        _gameManager->RopeManager->OnMerge();

        _gameManager->GameEventManager->OnMerge();

        // With OnlyCompleteCanBreakStone set, a plain merge leaves the stones alone;
        // StickerCompleted tells them whatever the setting.
        if (!_coreContainer->ConfigParams().StoneSetup.OnlyCompleteCanBreakStone)
            _gameManager->StoneItemManager->OnMerge(sticker.Position());
        _gameManager->StatsService->AddValueForStat(UserAction::MergeSticker, 1);
        _gameManager->BlinkController->Play(sticker);
    }
    // Until a first level is completed the handler stops here, so such a merge makes no bubble
    // copy, reaches neither the tutorial nor the dropper, and causes no recalculation.
    if (_gameManager->LevelsProvider->CompletedUniqLevelsCount() == 0)
        return;

    if (counts && _coreContainer->ConfigParams().BubblesSetup.EnableBubbleRegularStickers)
        TryCreateBubbleCopy(sticker);
    // At stage 0 or below the tutorial takes the merge in place of the dropper, whichever event
    // the sticker belongs to. From stage 1 on the dropper counts it, except for stickers of the
    // scene event.
    if (_coreContainer->Save().EnergyTutorialStage <= 0)
        EnergyStickersTutorial->CreateEnergyStickers();
    else if (counts)
        _dropper->CountMerge(sticker);
    RecalculateRuntimeData();
    OnStickerMergedEvent.Raise(sticker);
}

bool ItemManager::TryCreateBubbleCopy(const Sticker& sticker) {
    const auto equals =
        FieldObjectHolder->Select<Sticker>([&](const Sticker& other) { return other.CheckingConnection(sticker); });
    // The search covers the whole board and does not leave out the sticker itself, so one match is
    // tolerated. With two or more, no copy is made.
    if (equals.size() > 1)
        return false;
    return static_cast<bool>(
        _gameManager->BubbleManager->SpawnBubbleRegularSticker(sticker.Id(), sticker.CurrentSpriteIndex()));
}

bool ItemManager::DevTestCreateRandomBubbleSticker() {
    auto merged = FieldObjectHolder->GetAllRegularStickers();
    // Stickers at step 0 leave the choice, and an empty remainder returns before Range would have
    // to pick from nothing.
    std::erase_if(merged, [](const Ref<Sticker>& sticker) { return sticker->CurrentSpriteIndex() <= 0; });
    if (merged.empty())
        return false;
    return TryCreateBubbleCopy(*merged[Chance().Range(0, static_cast<int>(merged.size()))]);
}

void ItemManager::StickerCompleted(Sticker& sticker) {
    if (Counts(sticker)) {
        _gameManager->GameEventManager->OnMerge();

        _gameManager->RopeManager->OnMerge();
        _gameManager->StoneItemManager->OnMerge(sticker.Position());
        _gameManager->StatsService->AddValueForStat(UserAction::MergeSticker, 1);
        _gameManager->CollectionController->OnMerged();
    }
    // The sticker leaves the holder before its copies are looked for and before the recalculation,
    // so that neither meets it. When there was nothing to remove, the block is skipped and the
    // completion is still announced below.
    if (FieldObjectHolder->RemoveFieldObject(*sticker.FieldObject)) {
        if (_coreContainer->ConfigParams().BubblesSetup.EnableBubbleRegularStickers)
            RemoveCopiesOf(sticker);
        if (sticker.Id().StickerType == StickerType::Regular)
            _gameManager->StoneItemManager->RemoveStonesOf(sticker.Id());
        // False comes from a regular sticker whose level is not found; the rest of the completion,
        // with both events, is then left out.
        if (!Collect(sticker))
            return;
        RecalculateRuntimeData();
        _coreContainer->InterstitialsController->MergeSticker();
    }
    _gameManager->GameEventManager->OnStickerComplete(sticker.Id());
    // Listeners to merges hear of a completion too, after those that listen to completions.
    OnStickerCompletedEvent.Raise(sticker);
    OnStickerMergedEvent.Raise(sticker);
}

void ItemManager::RemoveCopiesOf(const Sticker& sticker) {
    // The other kinds all share one level and mostly one index, without being copies of each other.
    if (sticker.Id().StickerType != StickerType::Regular)
        return;
    for (const Ref<Sticker>& other : FieldObjectHolder->GetAllRegularStickers())
        if (other->SerializedStickerId().EqualsBySticker(sticker.Id()))
            other->DestroySticker();
    // The loop reaches only stickers that the holder lists, so the bubbles are cleared through
    // their own manager.
    _gameManager->BubbleManager->RemoveAllBubbles(sticker);
}

bool ItemManager::Collect(Sticker& sticker) {
    const StickerType type = sticker.Id().StickerType;
    if (type == StickerType::Puzzle)
        _gameManager->UIHolder->GamePanel->CreatePuzzleStickerDrop(sticker);
    else if (type == StickerType::KeySticker)
        _gameManager->UIHolder->GamePanel->CreateKeyStickerDrop(sticker);
    // Puzzle and key stickers are done once their drop is created, and the remaining kinds pass
    // with nothing to do. A regular sticker is the one kind that can fail here.
    return type != StickerType::Regular || CollectLevelSticker(sticker);
}

bool ItemManager::CollectLevelSticker(Sticker& sticker) {
    const Ref<LevelSceneParametres> level = FindLevel(sticker.Id().Id);
    if (!level)
        return false;

    GamePanel& panel = *_gameManager->UIHolder->GamePanel;
    if (sticker.Id().ParentEvent == EventName::None)
        panel.CreateStickerSpriteDrop(sticker);
    else
        panel.CreateEventStickerSpriteDrop(sticker);
    // The level records the completion first, so that the progress sent next and the test for a
    // finished level both include this sticker.
    level->OnStickerCompleted(sticker.Id());
    YebKitTrack::SendEventStickerCompletedProgress(level->CompletedStickersCount(), level->UniqueStickersOnLevelCount,
                                                   level->Level->LevelName);

    const int rateUsLevel = _coreContainer->ConfigParams().GeneralSettingsSetup.RateUsLevel;
    // The test is for equality, so a higher count does not ask again. With RateUsLevel at 3,
    // finishing a level asks when the count stands at 3, not at 2 or 4.
    if (level->AllStickersAreMerged() && _gameManager->LevelsProvider->CompletedUniqLevelsCount() == rateUsLevel) {
        YebKit::showRateAppPopup();
        panel.UpdateSafeArea();
    }
    // The running delivery's button turns for the stickers of either kind.
    const EventName origin = sticker.Id().ParentEvent;
    const Ref<BaseDeliveryMapEventController> delivery = _gameManager->GameEventManager->GetRunningDelivery();
    if (delivery && (origin == EventName::DeliveryMapEvent || origin == EventName::DeliveryMapEventV2))
        delivery->OnKeyStickerBlackVisualMerged();
    return true;
}

// Whoever removed it recalculates, where that is needed.
void ItemManager::StickerDeactivated(Sticker& sticker) {
    FieldObjectHolder->RemoveFieldObject(*sticker.FieldObject);
}

} // namespace game
