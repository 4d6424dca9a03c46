/*
 * Works out what a level still needs from its configuration, the save's record and the board. The
 * constructor fixes the steps and the target of each sticker index, and RecalculateRuntimeData
 * subtracts what lies on the board to get AvailableToSpawn. The spawn methods draw from that map,
 * so they see the board as it was at the last recount and yield nothing before the first one.
 * Completions, pictures and chapters are written straight into the record through references, so
 * the record and the configuration must outlive this object.
 */
#include "game/board/levels/LevelSceneParametres.h"

#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "game/board/levels/MergeCalculator.h"
#include "game/common/collections/EnumerableExtensions.h"
#include "game/core/config/GeneratorUpgradeConfig.h"
#include "game/core/logging/Logger.h"
#include "game/sdk/YebKit.h"

namespace game {
namespace {

// Steps outside 1 to MostSteps fall back to the usual 3, so callers can subtract 1 and still have
// a step of at least 0.
int SoundSteps(int steps) {
    return steps >= 1 && steps <= MergeCalculator::MostSteps ? steps : StepsStickerParam::UsualSteps;
}

bool Holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

void AddOnce(std::vector<int>& list, int value) {
    if (!Holds(list, value))
        list.push_back(value);
}

/// Up to `count` of the indices, evenly spread and ending with the last.
std::vector<int> Spread(const std::vector<int>& indices, int count) {
    std::vector<int> chosen;
    const int size = static_cast<int>(indices.size());
    // Ten indices and a count of 4 give a stride of 2.5 and the positions 1, 4, 6 and 9. When
    // count exceeds the size, positions repeat and AddOnce drops the repeats. An empty list ends
    // the loop at once, since the clamp would have an upper bound of -1.
    for (int i = 1; size > 0 && i <= count; ++i) {
        const float stride = static_cast<float>(size) / static_cast<float>(count);
        AddOnce(chosen, indices[std::clamp(FloorToInt(stride * static_cast<float>(i)) - 1, 0, size - 1)]);
    }
    return chosen;
}

} // namespace

// Members are set in the order of their declaration in the class, so Level is ready when the later
// ones read through it. The chapter controllers refer to lists inside that level, which the shared
// pointer keeps alive.
LevelSceneParametres::LevelSceneParametres(std::shared_ptr<const game::Level> level,
                                           game::LevelProperties& levelProperties, const game::LevelConfig& levelConfig,
                                           const GeneratorUpgradeConfig* generatorUpgradeConfig,
                                           std::optional<int> absoluteLevelNumber)
    : Level(std::move(level)), LevelProperties(levelProperties), LevelConfig(levelConfig),
      UpgradeConfig(generatorUpgradeConfig), AbsoluteLevelNumber(absoluteLevelNumber),
      StickerInPicture(levelProperties.StickerInPicture),
      AdditionalStickerInPicture(levelProperties.AdditionalStickerInPicture),
      UniqueStickersOnLevelCount(Level->StickersCount()),
      _addBasketStickerCount(YebKit::gameConfig().add_basket_sticker_count),
      _initialBasketCount(YebKit::gameConfig().initial_basket_count),
      _chapterController(Level->ChapterEndIndices, UniqueStickersOnLevelCount, levelProperties.Chapter, *this),
      _eventChapterController(Level->EventChapters, UniqueStickersOnLevelCount, levelProperties.EventChapter, *this) {
    // The steps come before the targets, because GetMaxPerSticker looks them up. StoneSpawned
    // draws the first countdown to a stone.
    FeelStickersSteps();
    StoneSpawned();
    for (const int index : UniqueStickersOnLevel())
        TargetBaseStickersOnLevel[index] = GetMaxPerSticker(index);
}

// The lowest tier is spread over the level with room for all tiers, and each higher one is promoted out of the last.
void LevelSceneParametres::FeelStickersSteps() {
    std::map<int, int> tiers;
    int total = 0;
    // The map sorts the tiers by steps. Of two tiers with the same steps only the first is taken
    // and added to the total, and a negative count is taken as 0.
    for (const StickerStepsParams& tier : LevelConfig.StickerStepsParams)
        if (const int count = std::max(tier.CountStickers, 0); tiers.emplace(tier.CurrentSteps, count).second)
            total = SaturatingAdd(total, count);
    if (tiers.empty())
        return;
    // The list of steps is still empty here, so GetCurrentStickerSteps falls back to the usual
    // steps where it would have read the tiers.
    if (UniqueStickersOnLevelCount < total)
        return Logger::ErrorBy(*this, "stickerStepsParams in total exceeded the threshold of the maximum number of "
                                      "stickers of this level " +
                                          Level->LevelName + " boss level disabled");

    std::vector<int> indices;
    for (const int index : UniqueStickersOnLevel()) {
        indices.push_back(index);
        // Indices are pushed in order from 0, which lets the list be addressed by sticker index
        // later.
        _stickersSteps.push_back({.StickerIndex = index});
    }
    // Take 10 stickers and tiers of 4 steps for 3 stickers and 5 steps for 2. The lowest count
    // becomes 5, so indices 1, 3, 5, 7 and 9 get 4 steps. The next pass picks 3 and 9 out of those
    // and raises them to 5, which leaves 1, 5 and 7 at 4 steps and the rest at the usual 3.
    tiers.begin()->second = total;
    for (const auto& [steps, count] : tiers) {
        indices = Spread(indices, count);
        for (const int index : indices)
            _stickersSteps[index].StickerSteps = steps;
    }
}

int LevelSceneParametres::GetCurrentStickerSteps(int index) const {
    if (!IsValidIndex(index))
        return StepsStickerParam::UsualSteps;
    const YebKitGameConfig& flags = YebKit::gameConfig();
    // Steps per sticker apply to regular levels only. An event level, or a regular one under the
    // boss flag, has one number of steps for all its stickers.
    if (!LevelConfig.IsEventLevel && flags.enable_steps_stickers_levels == 1)
        return _stickersSteps.empty() ? StepsStickerParam::UsualSteps : SoundSteps(_stickersSteps[index].StickerSteps);
    if (LevelConfig.IsEventLevel || flags.enable_boss_steps_levels == 1)
        return SoundSteps(LevelConfig.CurrentSteps);
    return StepsStickerParam::UsualSteps;
}

int LevelSceneParametres::GetMaxPerSticker(int index) const {
    return MergeCalculator::GetBaseStickersCountByStep(GetCurrentStickerSteps(index));
}

bool LevelSceneParametres::ColorFillingOnSticking() const {
    return _chapterController.HasChapters() || Level->ParentEvent != EventName::None;
}

// The address is compared as well as the index, because an additional sticker can have the same
// Index as a regular one. A copy of a regular sticker gives -1 too.
int LevelSceneParametres::GetStickerPrefabIndex(const LevelSticker& sticker) const {
    return IsValidIndex(sticker.Index) && &Level->StickerVisuals[sticker.Index] == &sticker ? sticker.Index : -1;
}

// The repairs go first, since the remainders and the flags below are derived from the lists they
// mend. A locked level returns before anything is touched, the record included.
void LevelSceneParametres::RecalculateRuntimeData(std::span<const StickerId> stickersOnField,
                                                  std::span<const StickerId> stonesOnField) {
    if (IsLevelLocked)
        return;
    RepairMigratedRecord();
    RepairByFlags();

    BaseStickersOnField.clear();
    CountOnField(stickersOnField);
    CountOnField(stonesOnField);

    AvailableToSpawn.clear();
    // With a target of 8 and 5 on the board, 3 are still to come. Completed indices and those with
    // nothing left get no entry, so an empty map means that nothing is left to spawn.
    for (const auto& [index, target] : TargetBaseStickersOnLevel) {
        const auto onField = BaseStickersOnField.find(index);
        const int remainder = target - (onField == BaseStickersOnField.end() ? 0 : onField->second);
        if (remainder > 0 && !CompletedStickers().Contains(index))
            AvailableToSpawn[index] = remainder;
    }
    AllStickersAreUsed = AvailableToSpawn.empty();

    LevelProperties.CompletedLevel =
        std::ranges::all_of(UniqueStickersOnLevel(), [this](int index) { return CompletedStickers().Contains(index); });
    LevelProperties.CompletedPicture =
        std::ranges::all_of(UniqueStickersOnLevel(), [this](int index) { return Holds(StickerInPicture, index); });
}

// A save from when the level had more stickers.
void LevelSceneParametres::RepairMigratedRecord() {
    // Acts only when the record has at least as many completed stickers as the level and one of
    // them is out of range. If a level now has 10 stickers and the record holds 0 to 11, the list
    // becomes 0 to 9. A finished picture gets the same list, while an unfinished one only loses
    // the invalid entries.
    const auto isInvalid = [this](int index) { return !IsValidIndex(index); };
    if (!AllStickersAreMerged() || std::ranges::none_of(CompletedStickers(), isInvalid))
        return;
    Logger::ErrorBy(*this, "problem detected with migrated CompletedStickers List. Fixing");
    LevelProperties.CompletedStickers.clear();
    for (const int index : UniqueStickersOnLevel())
        LevelProperties.CompletedStickers.Add(index);
    if (LevelProperties.CompletedPicture) {
        Logger::ErrorBy(*this, "Fixing completed picture");
        StickerInPicture = CompletedStickers().Values();
    } else {
        Logger::ErrorBy(*this, "Fixing uncompleted picture");
        std::erase_if(StickerInPicture, isInvalid);
    }
}

// A flag in the record outweighs its list. If a level was finished with 8 stickers and now has 10,
// indices 8 and 9 are added, so the recount that follows does not reopen it.
void LevelSceneParametres::RepairByFlags() {
    for (const int index : UniqueStickersOnLevel()) {
        if (LevelProperties.CompletedLevel)
            LevelProperties.CompletedStickers.Add(index);
        if (LevelProperties.CompletedPicture)
            AddOnce(StickerInPicture, index);
    }
}

void LevelSceneParametres::CountOnField(std::span<const StickerId> stickers) {
    for (const StickerId& sticker : stickers) {
        const int step = sticker.StickerSpriteIndex;
        // Id holds the loop as well as the level, so stickers from another pass over the levels
        // are not counted. The bounds on the step keep odd values away from the calculator.
        if (sticker.StickerType != StickerType::Regular || sticker.Id != Id() || step < 0 ||
            step > MergeCalculator::MostSteps)
            continue;
        // Counts add up over calls, as the board and the stones are counted one after the other.
        // The caller therefore clears the map first.
        int& count = BaseStickersOnField[sticker.StickerIndex];
        count = SaturatingAdd(count, MergeCalculator::GetBaseStickersCountByStep(step));
    }
}

int LevelSceneParametres::AvailableOf(int index) const {
    const auto found = AvailableToSpawn.find(index);
    return found == AvailableToSpawn.end() ? 0 : found->second;
}

bool LevelSceneParametres::TryGetStickersToSpawn(std::vector<int>& basket) const {
    basket.clear();
    const int lastIndex = GetActualChapterController().GetCurrentChapterLastIndex();
    int needed = 0;
    for (const auto& [index, available] : AvailableToSpawn) {
        // An index completed since the last recount may still be in the map, hence the second
        // test. There is no lower bound, so leftovers of earlier chapters are still offered.
        if (index > lastIndex || CompletedStickers().Contains(index))
            continue;
        // The map runs by rising index, so the lowest open indices fill the basket. Once it is
        // full, one more joins if those in it need few stickers in total. With a basket of 3, a
        // limit of 4 and needs of 2, 1 and 1, the fourth index is added; with needs of 2, 2 and 1
        // it is not.
        const bool isFull = std::ssize(basket) >= _initialBasketCount;
        if (!isFull || needed <= _addBasketStickerCount)
            basket.push_back(index);
        if (isFull)
            break;
        needed = SaturatingAdd(needed, available);
    }
    return !basket.empty();
}

const LevelSticker* LevelSceneParametres::GetWeightedAvailableSticker(int& level, int defaultLevel) const {
    level = defaultLevel;
    // Having nothing left at all is logged as an error. An empty basket below is not, since the
    // stickers left may belong to later chapters.
    if (AllStickersAreUsed) {
        Logger::ErrorBy(*this, "cannot spawn sticker: all stickers are used");
        return nullptr;
    }
    std::vector<int> basket;
    if (!TryGetStickersToSpawn(basket))
        return nullptr;
    // The weight is the number still to come, so indices that need more are drawn more often.
    const int index =
        EnumerableExtensions::RandomElementByWeight(basket, [this](int each) { return AvailableOf(each); });
    // A sticker that came at its completing step could never merge.
    level = std::min(level, GetCurrentStickerSteps(index) - 1);
    // Steps down until the sticker's worth in base stickers fits what is still to come, so a spawn
    // does not overshoot the target. Step 0 is accepted without the test.
    while (level > 0 && AvailableOf(index) < MergeCalculator::GetBaseStickersCountByStep(level))
        --level;
    return &Level->StickerVisuals[index];
}

void LevelSceneParametres::StickerSpawned() {
    _stickersToSpawnStone = SaturatingAdd(_stickersToSpawnStone, -1);
}

// Draws a new countdown. Without it the old one would stay at 0 or below, and with stones enabled
// IsStickerStone would go on answering true.
void LevelSceneParametres::StoneSpawned() {
    _stickersToSpawnStone = Chance().Range(LevelConfig.MinStoneStickerIteration, LevelConfig.MaxStoneStickerIteration);
}

void LevelSceneParametres::IncrementStickerToReload() {
    // With a limit of 5, the fifth call asks for the reload and starts the count again. A limit of
    // 0 or less asks for it on every call.
    if (++CountCreatedStickersToReload < LevelConfig.CountStickersToReload)
        return;
    IsReloadStickerLevel = true;
    CountCreatedStickersToReload = 0;
}

void LevelSceneParametres::CompletedReloadCart() {
    IsReloadStickerLevel = false;
    CountCreatedStickersToReload = 0;
    // The number of reloads picks the next waiting time. It is not kept in the record, so it
    // starts from 0 with each new object.
    ++CountReloads;
}

float LevelSceneParametres::GetCurrentTimeReload() const {
    const std::vector<float>& times = LevelConfig.TimeReloadsStickers;
    if (times.empty())
        return 0;
    const int count = static_cast<int>(times.size());
    const bool repeats = YebKit::gameConfig().enable_repeat_level_reloads == 1;
    // With times of 10, 20 and 30 and 4 reloads done, repeating gives the second time, 20, and
    // otherwise the last one, 30, stays.
    return times[repeats ? CountReloads % count : std::min(CountReloads, count - 1)] * ABTestReloadTimeMultiply();
}

float LevelSceneParametres::ABTestReloadTimeMultiply() const {
    const YebKitGameConfig& flags = YebKit::gameConfig();
    if (flags.enable_level_reloads_multiplier == 0)
        return 1;
    if (!AbsoluteLevelNumber) {
        Logger::ErrorBy(*this, "AbsoluteLevelNumber is null");
        return 1;
    }
    const auto number = static_cast<float>(*AbsoluteLevelNumber);
    const auto start = static_cast<float>(flags.level_reloads_startLevel);
    const auto end = static_cast<float>(flags.level_reloads_endLevel);
    // The multiplier fades in between the two levels. From 10 to 20 with a multiplier of 3, level
    // 15 has t = 0.5 and a factor of 2. Equal bounds would divide by zero, so they make a jump at
    // the start level instead.
    const float t = start == end ? (number < start ? 0.0f : 1.0f) : Clamp01((number - start) / (end - start));
    return 1 + (flags.level_reloads_multiplier - 1) * t;
}

// Only the record changes here. AvailableToSpawn and the completion flags follow at the next
// recount.
void LevelSceneParametres::OnStickerCompleted(const StickerId& sticker) {
    LevelProperties.CompletedStickers.Add(sticker.StickerIndex);
}

void LevelSceneParametres::CompletedStickerInPicture(int index) {
    AddOnce(StickerInPicture, index);
}

void LevelSceneParametres::CompletedAdditionalStickerInPicture(int index) {
    AddOnce(AdditionalStickerInPicture, index);
}

const ChapterController& LevelSceneParametres::GetActualChapterController() const {
    return _eventChapterController.HasChapters() ? _eventChapterController : _chapterController;
}

void LevelSceneParametres::NextChapter() {
    (_eventChapterController.HasChapters() ? _eventChapterController : _chapterController).NextChapter();
    // The controllers count on copies of their own, so both numbers go back to the record, from
    // which the constructor takes them next time.
    LevelProperties.Chapter = _chapterController.CurrentChapter();
    LevelProperties.EventChapter = _eventChapterController.CurrentChapter();
}

void LevelSceneParametres::DebugCompleteMerging() {
    for (const int index : UniqueStickersOnLevel())
        LevelProperties.CompletedStickers.Add(index);
    // The board is passed as empty. That does no harm to the remainders, since every index is
    // completed and gets no entry anyway.
    RecalculateRuntimeData({}, {});
}

void LevelSceneParametres::DebugCompleteLevel() {
    DebugCompleteMerging();
    // Set after the recount in DebugCompleteMerging, which derives this flag from the picture's
    // list and would overwrite it. The list is then rebuilt to agree with it.
    LevelProperties.CompletedPicture = true;
    StickerInPicture.clear();
    for (int index = 0; index < std::ssize(Level->StickerVisuals); ++index)
        StickerInPicture.push_back(index);
}

void LevelSceneParametres::DebugCompleteCurrentChapter() {
    const ChapterController& chapters = GetActualChapterController();
    const int first = chapters.HasChapters() ? chapters.GetCurrentChapterFirstIndex() : 0;
    const int last = chapters.GetCurrentChapterLastIndex();
    for (const int index : UniqueStickersOnLevel()) {
        if (index < first || index > last)
            continue;
        LevelProperties.CompletedStickers.Add(index);
        CompletedStickerInPicture(index);
    }
    // The recount must come before the test, because it decides whether the picture is whole.
    // After the last open chapter it is, and the chapter number stays.
    RecalculateRuntimeData({}, {});
    if (!LevelProperties.CompletedPicture)
        NextChapter();
}

// Without a configuration the level stays at 0, and otherwise it stops at MaxLevel.
void LevelSceneParametres::Upgrade() {
    if (UpgradeConfig && _currentUpgradeLevel < UpgradeConfig->MaxLevel())
        ++_currentUpgradeLevel;
}

} // namespace game
