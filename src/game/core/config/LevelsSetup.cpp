/*
 * Reads the level lists and refuses a section that breaks their rules. The nested Describe methods
 * check single steps, ropes and levels; LevelsSetup then checks what spans a whole list and
 * numbers the enabled levels. These checks throw JsonError and run only when reading, so writing
 * does not validate again.
 */
#include "game/core/config/LevelsSetup.h"

#include <algorithm>
#include <set>

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {
namespace {

// A sticker of n steps takes 2 to the power of n base stickers, which has to fit an int.
constexpr int MaxSteps = 30;
constexpr int MaxWindowLength = 10'000;

// Both ends are allowed. The name goes to the error so that it can point at the field.
void ExpectWithin(int value, int min, int max, const char* name) {
    if (value < min || value > max) {
        throw JsonError(fmt::format("Expected {} to {} but found {}.", min, max, value), name);
    }
}

// The set refuses a key it already holds, so the second entry with the same key throws. The key
// type needs an ordering for the set and must be formattable for the message.
template <class Entry, class Key>
void ExpectDistinct(const std::vector<Entry>& entries, Key Entry::*key, const char* name) {
    std::set<Key> seen;
    for (const Entry& entry : entries) {
        if (!seen.insert(entry.*key).second) {
            throw JsonError(fmt::format("{} is repeated.", entry.*key), name);
        }
    }
}

} // namespace

void StickerStepsParams::Describe(JsonFields& fields) {
    fields("currentSteps", CurrentSteps);
    fields.AtLeast("countStickers", CountStickers, 0);
    if (fields.IsReading()) {
        // Both 0 and 30 pass. At 30 the base sticker count is 1,073,741,824, which fits an int;
        // one more step would not.
        ExpectWithin(CurrentSteps, 0, MaxSteps, "currentSteps");
    }
}

void RewardData::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("step", Step);
    fields("positionX01", PositionX01);
}

void RopeConfig::Describe(JsonFields& fields) {
    fields("height01", Height01);
    fields.AtLeast("durability", Durability, 1);
    fields.AtLeast("maxStickers", MaxStickers, 1);
    fields.AtMost("rewards", Rewards, ConfigBounds::Parts);
}

void LevelConfig::Describe(JsonFields& fields) {
    fields("levelId", LevelId);
    fields("disabled", Disabled);
    fields.AtLeast("countStickersToReload", CountStickersToReload, 1);
    fields.AtMost("timeReloadsStickers", TimeReloadsStickers, ConfigBounds::Parts);
    fields.AtLeast("timeReloadsStickers", TimeReloadsStickers, 0);
    fields("currentSteps", CurrentSteps);
    fields.AtMost("stickerStepsParams", StickerStepsParams, ConfigBounds::Parts);
    fields("isStoneStickerEnabled", IsStoneStickerEnabled);
    fields.AtLeast("minStoneStickerIteration", MinStoneStickerIteration, 1);
    fields.AtLeast("maxStoneStickerIteration", MaxStoneStickerIteration, 1);
    fields.AtMost("ropeConfigs", RopeConfigs, ConfigBounds::Parts);
    fields("isEventLevel", IsEventLevel);
    if (fields.IsReading()) {
        ExpectWithin(CurrentSteps, 0, MaxSteps, "currentSteps");
        // Entries are told apart by their step count, so two entries for 3 steps are refused even
        // if their sticker counts differ.
        ExpectDistinct(StickerStepsParams, &game::StickerStepsParams::CurrentSteps, "stickerStepsParams");
    }
}

// Disabled levels keep their place in the list but use up no number. Enabled, disabled, enabled
// gives 0, NoOrder, 1, so OrderInConfig can't be used as an index into the list.
std::vector<LevelConfig> LevelConfigExtensions::AsIndexed(std::vector<LevelConfig> levels) {
    int next = 0;
    for (LevelConfig& level : levels) {
        level.OrderInConfig = level.Disabled ? LevelConfig::NoOrder : next++;
    }
    return levels;
}

void LevelsSetup::Describe(JsonFields& fields) {
    fields.AtMost("disableLevelsList", DisableLevelsList, ConfigBounds::Levels);
    fields.AtMost("levelsConfig", LevelsConfig, ConfigBounds::Levels);
    fields.AtMost("specialConfig", SpecialConfig, ConfigBounds::Levels);
    fields("loadLevelsCount", LoadLevelsCount);
    fields("availableLevelsCount", AvailableLevelsCount);
    fields("cdnEndpoint", CdnEndpoint);
    if (!fields.IsReading()) {
        return;
    }

    // A level also needs an id other than None that has a name in the enum. One such level is
    // enough; the others may stay in the list.
    const auto isPlayable = [](const LevelConfig& level) {
        return !level.Disabled && level.LevelId != LevelId::None && HasEnumName(level.LevelId);
    };
    if (std::ranges::none_of(LevelsConfig, isPlayable)) {
        throw JsonError("No level is enabled.", "levelsConfig");
    }
    // The window must hold at least one level and at most 10,000. It is not compared with the
    // number of levels in the list.
    ExpectWithin(LoadLevelsCount, 1, MaxWindowLength, "loadLevelsCount");
    ExpectWithin(AvailableLevelsCount, 1, std::numeric_limits<int>::max(), "availableLevelsCount");
    // Disabled levels take part in this check too. The two lists are checked apart, so one id may
    // stand in both.
    ExpectDistinct(LevelsConfig, &LevelConfig::LevelId, "levelsConfig");
    ExpectDistinct(SpecialConfig, &LevelConfig::LevelId, "specialConfig");
    // OrderInConfig is not a field of the document, so it has to be derived after reading. Each
    // list is numbered from 0 on its own.
    LevelsConfig = LevelConfigExtensions::AsIndexed(std::move(LevelsConfig));
    SpecialConfig = LevelConfigExtensions::AsIndexed(std::move(SpecialConfig));
}

} // namespace game
