/*
 * Answers questions about the board by filtering the registered objects by the class of their
 * logic and, where needed, a predicate, and builds the removals and the counting of loot boxes on
 * those filtered lists. Showing and hiding walk the whole registry instead. Saved stickers whose
 * level is not built wait in a separate list beside the board; here only the save and the removal
 * of an event's objects touch it. A save empties the stored lists, sorts every registered object
 * into one of them by its logic, then adds the waiting stickers.
 */
#include "game/board/items/FieldObjectHolder.h"

#include "engine/base/Numeric.h"
#include "game/board/bubbles/Bubble.h"
#include "game/board/geometry/BordersController.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/rewards/LootBox.h"
#include "game/board/rewards/RewardedVideoItem.h"
#include "game/board/stones/StoneItem.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/sdk/YebKit.h"

namespace game {
namespace {

bool IsRegular(const Sticker& sticker) {
    return sticker.FieldObject->ItemType == ItemType::RegularSticker;
}

bool IsDefault(const Sticker& sticker) {
    return sticker.Id().ParentEvent == EventName::None;
}

// Works for any board object: LogicAs gives nothing when the logic is not a sticker, so a loot box
// or a stone is false for every event. Key stickers and other special stickers are false too, even
// when they carry the event's name.
bool IsLevelStickerOf(const FieldObject& object, EventName eventName) {
    const Ref<Sticker> sticker = object.LogicAs<Sticker>();
    return sticker && IsRegular(*sticker) && sticker->Id().ParentEvent == eventName;
}

// Walks a finished list and not the registry, so whatever a destroyed sticker does to the registry
// cannot disturb the loop.
void DestroyAll(const FieldObjectHolder::Stickers& stickers) {
    for (const Ref<Sticker>& sticker : stickers)
        sticker->DestroySticker();
}

} // namespace

FieldObjectHolder::Stickers FieldObjectHolder::GetAllRegularStickers() const {
    return Select<Sticker>(IsRegular);
}

FieldObjectHolder::Stickers FieldObjectHolder::GetAllDefaultStickers() const {
    return Select<Sticker>(IsDefault);
}

FieldObjectHolder::Stickers FieldObjectHolder::GetAllEventStickers() const {
    return Select<Sticker>(std::not_fn(IsDefault));
}

FieldObjectHolder::Stickers FieldObjectHolder::GetAllKeyStickers() const {
    return Select<Sticker>(
        [](const Sticker& sticker) { return sticker.FieldObject->ItemType == ItemType::KeySticker; });
}

// Gives the stickers themselves, not a number. A sticker of an event is left out even if its
// puzzle and index match.
FieldObjectHolder::Stickers FieldObjectHolder::GetPuzzleCountOnScene(PuzzleId puzzleId, int index) const {
    return Select<Sticker>([=](const Sticker& sticker) {
        return IsDefault(sticker) && sticker.Id().PuzzleId == puzzleId && sticker.Id().StickerIndex == index;
    });
}

FieldObjectHolder::Stickers FieldObjectHolder::GetPuzzleStickersOnScene() const {
    return Select<Sticker>(
        [](const Sticker& sticker) { return IsDefault(sticker) && sticker.Id().PuzzleId != PuzzleId::None; });
}

// Told by the sticker type, while GetPuzzleStickersOnScene goes by the puzzle id, so the two lists
// are independent and may overlap.
FieldObjectHolder::Stickers FieldObjectHolder::GetPuzzleItemsOnScene() const {
    return Select<Sticker>([](const Sticker& sticker) {
        return IsDefault(sticker) && sticker.Id().StickerType == StickerType::PuzzleItem;
    });
}

std::vector<Ref<LootBox>> FieldObjectHolder::GetAllLootBox() const {
    return Select<LootBox>();
}

std::vector<Ref<Bubble>> FieldObjectHolder::GetAllBubbles() const {
    return Select<Bubble>();
}

std::vector<Ref<StoneItem>> FieldObjectHolder::GetAllStones() const {
    return Select<StoneItem>();
}

// The level is matched through the sticker that the stone hides, not through anything of the
// stone's own.
std::vector<Ref<StoneItem>> FieldObjectHolder::GetAllStonesInLevel(const LevelSceneParametres& level) const {
    return Select<StoneItem>([&](const StoneItem& stone) { return stone.Id().StickerId.Id == level.Id(); });
}

std::vector<Ref<RewardedVideoItem>> FieldObjectHolder::GetRVItemsOnScene(ItemResourceType targetType) const {
    return Select<RewardedVideoItem>([=](const RewardedVideoItem& item) { return item.ContentType() == targetType; });
}

int FieldObjectHolder::GetLootBoxFreeIndex() const {
    int free = 0;
    // Boxes numbered 0 and 3 give 4: gaps are not reused, and an empty board gives 0. The
    // saturating add keeps the greatest int from overflowing.
    for (const Ref<LootBox>& box : GetAllLootBox())
        free = std::max(free, SaturatingAdd(box->LootBoxId.Index, 1));
    return free;
}

void FieldObjectHolder::EnableDefaultStateObjects() {
    // The loop runs over a copy, so it stays valid even if switching an object on or off makes
    // something join or leave the registry.
    for (const Ref<FieldObject>& object : std::vector(AllFieldObjects()))
        object->Node().SetActive(!IsLevelStickerOf(*object, EventName::SceneMapEvent));
}

void FieldObjectHolder::EnableEventStateObjects(EventName eventName) {
    // Everything that is not a regular sticker of the event is hidden here, loot boxes, bubbles
    // and stones included.
    for (const Ref<FieldObject>& object : std::vector(AllFieldObjects()))
        object->Node().SetActive(IsLevelStickerOf(*object, eventName));
}

void FieldObjectHolder::ResetMaxStickersInField(std::size_t uncounted) {
    // Starts from the configured value each time, so repeated calls do not add up: with 40
    // configured and 3 uncounted the maximum is 43 however often this runs. Saturate brings the
    // size into the range of int before the sum.
    SetMaxStickersInField(SaturatingAdd(YebKit::gameConfig().max_stickers_in_field, Saturate(uncounted)));
}

void FieldObjectHolder::KeepForItsLevel(const StickerProperties& sticker) {
    _awaitingLevel.push_back(sticker);
}

void FieldObjectHolder::RemoveEventObjects(EventName eventName, LevelCyclicId id) {
    DestroyAll(Select<Sticker>([=](const Sticker& sticker) {
        return IsLevelStickerOf(*sticker.FieldObject, eventName) && sticker.Id().Id == id;
    }));
    // The waiting stickers must go as well, or the next save would write the removed run's
    // stickers back into the field.
    std::erase_if(_awaitingLevel, [=](const StickerProperties& sticker) {
        return sticker.StickerId.ParentEvent == eventName && sticker.StickerId.Id == id;
    });
}

void FieldObjectHolder::RemovePuzzleStickers(PuzzleId puzzleId, int index) {
    DestroyAll(GetPuzzleCountOnScene(puzzleId, index));
}

void FieldObjectHolder::RemoveAllPuzzleStickers() {
    DestroyAll(GetPuzzleStickersOnScene());
}

void FieldObjectHolder::RemoveAllPuzzleItem() {
    DestroyAll(GetPuzzleItemsOnScene());
    // Puzzle items can also lie on the board as rewarded video items, which are not stickers and
    // so escape the selection above.
    for (const Ref<RewardedVideoItem>& item : GetRVItemsOnScene(ItemResourceType::PuzzleItem))
        item->DestroyBubble();
}

bool FieldObjectHolder::IsPileAtTheBrim() const {
    // Before the container and its manager are connected the pile counts as not at the brim, and
    // so it does while there is no borders controller.
    if (!_coreContainer || !_coreContainer->GameManager)
        return false;
    const Ref<BordersController>& borders = _coreContainer->GameManager->BordersController;
    return borders && borders->IsPileAtTheBrim(AllFieldObjects());
}

void FieldObjectHolder::SaveAllFieldObjects() {
    GameFieldProperties& field = _coreContainer->Save().GameField;
    // Save only appends, so without this clearing each save point would store the whole board once
    // more.
    field.StickersInField.clear();
    field.LootBoxesInField.clear();
    field.BubblesInField.clear();
    field.OtherItemsInField.clear();
    field.RewardedItemsInField.clear();

    // Comes before the loop because Save reads each position as it stands; a position changed here
    // is stored as changed.
    CheckFixStickersPositions();
    for (const Ref<FieldObject>& object : AllFieldObjects()) {
        Save(*object, field);
        Logger::InfoBy(*this, fmt::format("({}, {}) saved.", object->ItemType, object->Index));
    }
    // The waiting list is copied, not emptied, so these stickers are written again at every later
    // save.
    field.StickersInField.insert(field.StickersInField.end(), _awaitingLevel.begin(), _awaitingLevel.end());
    Logger::InfoBy(*this, fmt::format("All {} field objects have been saved.", CountFieldObjects()));
}

// The first matching logic decides the list. An object that matches none of the four keeps only
// its type and position.
void FieldObjectHolder::Save(const FieldObject& object, GameFieldProperties& field) {
    const PositionProperties position = object.GetPositionProperties();
    if (const Ref<Sticker> sticker = object.LogicAs<Sticker>())
        field.StickersInField.push_back({sticker->Id(), position});
    else if (const Ref<LootBox> box = object.LogicAs<LootBox>())
        field.LootBoxesInField.push_back({box->LootBoxId, position});
    else if (const Ref<Bubble> bubble = object.LogicAs<Bubble>())
        field.BubblesInField.push_back({bubble->Id(), position});
    else if (const Ref<RewardedVideoItem> item = object.LogicAs<RewardedVideoItem>())
        field.RewardedItemsInField.push_back({item->Id(), position});
    else
        field.OtherItemsInField.push_back({object.ItemType, position});
}

} // namespace game
