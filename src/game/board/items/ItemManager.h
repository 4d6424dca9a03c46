#pragma once

#include <span>

#include "engine/async/Routine.h"
#include "engine/base/Signal.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemDropper.h"
#include "game/board/items/ItemFactory.h"

namespace game {

class EnergyStickersTutorial;
class GameManager;
class LevelSceneParametres;
struct LevelSticker;

/// The board's controller: it restores the board, spawns all that enters it, and turns each merge and completion into
/// its consequences.
class ItemManager final : public Component {
public:
    /// A board holds some forty objects. A save that lists more than this is damaged, and spawning all that it lists
    /// could hold the launch up for minutes: the objects past it are left out, and leave the save at its next point.
    /// Each kind is held to it on its own: stickers, loot boxes, rewarded items, color spheres, bubbles, stones, ropes.
    static constexpr std::size_t MostRestoredObjects = 256;

    /// What a launch restores of one such list of the save: its first MostRestoredObjects. `owner` logs an error
    /// when the list is longer, with `what` it holds.
    template <class T>
    static std::span<const T> Restored(const Component& owner, const std::vector<T>& list, std::string_view what) {
        return std::span(list).first(RestoredCount(owner, list.size(), what));
    }

    void Init(CoreContainer& core);

    /// What a card pays for one sticker.
    int SpawnStickerPrice() const;
    /// One sticker of a level. Does nothing on a full board or without the price, even when nothing is to be spent.
    void SpawnStickerAndRecalc(LevelCyclicId levelId, bool spendEnergy, bool incrementToReload,
                               std::optional<EventName> parentEvent, int step, ItemResourceType purchaseResourceType);
    /// Anything that needs no identity, also on a full board; empty when nothing was made.
    Ref<FieldObject> SpawnItem(ItemOrder order);
    Ref<FieldObject> SpawnRVItem(const RewardedVideoItemId& id, std::optional<PositionProperties> spawnPosition = {});
    void SpawnPuzzle(PuzzleId puzzleId, int index, const Template<BaseStickerVisual>& visual);
    /// A sticker of a given identity. Unless `savePosition`, a level with ropes drops it in from above instead.
    bool StartSpawnSticker(const StickerId& stickerId, const PositionProperties& position, bool savePosition);
    void SpawnStickerOnPosition(const StickerId& stickerId, const PositionProperties& lockedPosition);

    /// Above the board, at any angle.
    PositionProperties FreePosition() const;
    /// A saved position, or a free one in place of one that is unusable.
    PositionProperties Trusted(const PositionProperties& position) const;

    /// Has every level count its stickers on the board again.
    void RecalculateRuntimeData();
    void StickerInTrash(Sticker&) { RecalculateRuntimeData(); }
    void OnStickerMerged(Sticker& sticker);
    /// False when no sticker above its first step is on the board, or the bubble rule makes no copy of the one picked.
    bool DevTestCreateRandomBubbleSticker();

    /// After every completion, and after every merge once a level has been completed.
    Signal<Sticker&> OnStickerMergedEvent;
    Signal<Sticker&> OnStickerCompletedEvent;

    Ref<game::FieldObjectHolder> FieldObjectHolder;
    Ref<game::EnergyStickersTutorial> EnergyStickersTutorial;

private:
    static std::size_t RestoredCount(const Component& owner, std::size_t listed, std::string_view what);

    struct PaidSpawn {
        LevelCyclicId LevelId;
        bool SpendEnergy = false;
        bool IncrementToReload = false;
        EventName ParentEvent = EventName::None;
        int Step = 0;
        ItemResourceType Resource = ItemResourceType::Energy;
    };

    // Spawning and restoring.
    void RestoreBoard();
    Routine GiveFirstStickers(LevelCyclicId levelId);
    void SpawnSticker(const PaidSpawn& spawn);
    bool IsStoneDue(const LevelSceneParametres& level, int index) const;
    void SpawnStone(LevelSceneParametres& level, const LevelSticker& art, const PaidSpawn& spawn);
    Ref<Sticker> CreateStickerFor(const StickerId& id) const;
    Ref<Sticker> CreateLevelStickerFor(const StickerId& id) const;
    Ref<Sticker> CreatePuzzleStickerFor(const StickerId& id) const;
    void Toss(Sticker& sticker, const StickerId& id);
    void Enter(Sticker& sticker, const StickerId& id, const PositionProperties& position);
    std::optional<int> KeyStickerStepsCount() const;
    /// Empty, with an error in the log, when the level is not being played.
    Ref<LevelSceneParametres> FindLevel(LevelCyclicId id) const;

    // What comes of a sticker.
    void StickerCompleted(Sticker& sticker);
    void StickerDeactivated(Sticker& sticker);
    bool TryCreateBubbleCopy(const Sticker& sticker);
    void RemoveCopiesOf(const Sticker& sticker);
    bool Collect(Sticker& sticker);
    bool CollectLevelSticker(Sticker& sticker);

    Ref<CoreContainer> _coreContainer;
    Ref<GameManager> _gameManager;
    StickerCallbacks _callbacks;
    std::optional<ItemDropper> _dropper;
};

} // namespace game
