#pragma once

#include <map>
#include <optional>
#include <ranges>
#include <span>

#include "engine/base/Object.h"
#include "game/board/items/StickerId.h"
#include "game/board/levels/ChapterController.h"
#include "game/board/levels/Level.h"
#include "game/core/config/LevelsSetup.h"
#include "game/core/save/LevelProperties.h"

namespace game {

struct GeneratorUpgradeConfig;

/// The merge steps of one sticker index.
struct StepsStickerParam {
    static constexpr int UsualSteps = 3;

    int StickerIndex = 0;
    int StickerSteps = UsualSteps;
};

/// The rules of one play-through while the game scene lives: what each sticker still needs, which comes next, when the
/// card reloads, and what is complete. All that lasts is in the save's record.
class LevelSceneParametres final : public Object {
public:
    LevelSceneParametres(std::shared_ptr<const game::Level> level, game::LevelProperties& levelProperties,
                         const game::LevelConfig& levelConfig, const GeneratorUpgradeConfig* generatorUpgradeConfig,
                         std::optional<int> absoluteLevelNumber);
    LevelSceneParametres(const LevelSceneParametres&) = delete;

    LevelCyclicId Id() const { return LevelProperties.Id; }
    const OrderedSet<int>& CompletedStickers() const { return LevelProperties.CompletedStickers; }
    int CompletedStickersCount() const { return static_cast<int>(CompletedStickers().size()); }
    bool AllStickersAreMerged() const { return CompletedStickersCount() >= UniqueStickersOnLevelCount; }
    /// Whether the book colours the picture in as it is stuck.
    bool ColorFillingOnSticking() const;
    /// -1 when it is not one of this level's.
    int GetStickerPrefabIndex(const LevelSticker& sticker) const;

    /// Counts what the board holds, given every sticker on it and every one hidden in a stone.
    void RecalculateRuntimeData(std::span<const StickerId> stickersOnField, std::span<const StickerId> stonesOnField);
    /// The basket: the first few indices that still need stickers. False when it is empty.
    bool TryGetStickersToSpawn(std::vector<int>& basket) const;
    /// The next sticker, or null. `level` gets the highest step up to `defaultLevel` that the sticker has room for.
    const LevelSticker* GetWeightedAvailableSticker(int& level, int defaultLevel) const;
    int GetCurrentStickerSteps(int index) const;
    /// The base stickers that complete one index.
    int GetMaxPerSticker(int index) const;

    bool IsStickerStone() const { return LevelConfig.IsStoneStickerEnabled && _stickersToSpawnStone <= 0; }
    void StickerSpawned();
    void StoneSpawned();

    void IncrementStickerToReload();
    void CompletedReloadCart();
    /// Seconds.
    float GetCurrentTimeReload() const;
    float ABTestReloadTimeMultiply() const;

    void OnStickerCompleted(const StickerId& sticker);
    void CompletedStickerInPicture(int index);
    void CompletedAdditionalStickerInPicture(int index);

    const ChapterController& GetChapterController() const { return _chapterController; }
    const ChapterController& EventChapterController() const { return _eventChapterController; }
    /// The event's when it has chapters.
    const ChapterController& GetActualChapterController() const;
    void NextChapter();

    // The developer's completions. They change the record as play would, but skip the board and the book.
    /// Every sticker merged.
    void DebugCompleteMerging();
    /// Every sticker merged and in the picture; the level itself is left for the completed panel to close.
    void DebugCompleteLevel();
    /// The current chapter's stickers merged and stuck, and the next chapter begun unless the picture is whole.
    void DebugCompleteCurrentChapter();

    /// From now on it no longer follows the board.
    void Lock() { IsLevelLocked = true; }
    void Upgrade();

    const std::shared_ptr<const game::Level> Level;
    game::LevelProperties& LevelProperties;
    const game::LevelConfig& LevelConfig;
    const GeneratorUpgradeConfig* const UpgradeConfig;
    /// Its position over all loops; none for a special level.
    const std::optional<int> AbsoluteLevelNumber;
    /// The record's own lists.
    std::vector<int>& StickerInPicture;
    std::vector<int>& AdditionalStickerInPicture;
    const int UniqueStickersOnLevelCount;

    bool IsLevelLocked = false;
    bool IsReloadStickerLevel = false;
    int CountCreatedStickersToReload = 0;
    int CountReloads = 0;

    /// In base stickers, by index: needed in all; on the board; still to come, where that is above 0.
    std::map<int, int> TargetBaseStickersOnLevel;
    std::map<int, int> BaseStickersOnField;
    std::map<int, int> AvailableToSpawn;
    bool AllStickersAreUsed = false;

private:
    auto UniqueStickersOnLevel() const { return std::views::iota(0, UniqueStickersOnLevelCount); }
    bool IsValidIndex(int index) const { return index >= 0 && index < UniqueStickersOnLevelCount; }
    int AvailableOf(int index) const;
    void FeelStickersSteps();
    void RepairMigratedRecord();
    void RepairByFlags();
    void CountOnField(std::span<const StickerId> stickers);

    int _addBasketStickerCount;
    int _initialBasketCount;
    std::vector<StepsStickerParam> _stickersSteps;
    int _stickersToSpawnStone = 0;
    int _currentUpgradeLevel = 0;
    ChapterController _chapterController;
    ChapterController _eventChapterController;
};

} // namespace game
