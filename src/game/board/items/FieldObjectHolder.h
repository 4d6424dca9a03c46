#pragma once

#include "game/board/items/BaseObjectHolder.h"
#include "game/core/resources/ItemResourceType.h"
#include "game/core/save/GameFieldProperties.h"

namespace game {

class Bubble;
class LevelSceneParametres;
class LootBox;
class RewardedVideoItem;
class StoneItem;

/// The game scene's registry: it answers what is on the board, and writes the board into the save at each save point.
class FieldObjectHolder final : public BaseObjectHolder {
public:
    using Stickers = std::vector<Ref<Sticker>>;

    Stickers GetAllRegularStickers() const;
    /// Those of no event.
    Stickers GetAllDefaultStickers() const;
    Stickers GetAllEventStickers() const;
    Stickers GetAllKeyStickers() const;
    Stickers GetPuzzleCountOnScene(PuzzleId puzzleId, int index) const;
    Stickers GetPuzzleStickersOnScene() const;
    Stickers GetPuzzleItemsOnScene() const;

    std::vector<Ref<LootBox>> GetAllLootBox() const;
    std::vector<Ref<Bubble>> GetAllBubbles() const;
    std::vector<Ref<StoneItem>> GetAllStones() const;
    std::vector<Ref<StoneItem>> GetAllStonesInLevel(const LevelSceneParametres& level) const;
    std::vector<Ref<RewardedVideoItem>> GetRVItemsOnScene(ItemResourceType targetType) const;
    /// One more than the greatest number of a loot box on the board.
    int GetLootBoxFreeIndex() const;

    /// Shows all but the scene event's stickers.
    void EnableDefaultStateObjects();
    /// Shows only that event's level stickers.
    void EnableEventStateObjects(EventName eventName);
    /// Makes the maximum the configured one, with room on top for so many objects that should not count.
    void ResetMaxStickersInField(std::size_t uncounted);

    /// A saved sticker of the unfinished run of an event that the configuration has switched off, whose level is not
    /// built at this launch: it stays in the save, untouched, until a launch builds its level again or the run ends.
    void KeepForItsLevel(const StickerProperties& sticker);
    void RemoveEventObjects(EventName eventName, LevelCyclicId id);
    void RemovePuzzleStickers(PuzzleId puzzleId, int index);
    void RemoveAllPuzzleStickers();
    void RemoveAllPuzzleItem();

private:
    void SaveAllFieldObjects() override;
    bool IsPileAtTheBrim() const override;
    static void Save(const FieldObject& object, GameFieldProperties& field);

    std::vector<StickerProperties> _awaitingLevel;
};

} // namespace game
