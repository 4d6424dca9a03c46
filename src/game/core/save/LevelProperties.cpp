/*
 * Maps a level's progress to and from JSON and, on reading only, fills in what older saves stored
 * differently. The current keys are read first, because the fallbacks depend on their values.
 */
#include "game/core/save/LevelProperties.h"

#include "engine/json/JsonMapping.h"
#include "game/core/save/LevelIdMigrator.h"

namespace game {
namespace {

// Far more than any level has had.
constexpr int MaxStickersCount = 1000;

// A count of 3 gives the indices 0, 1 and 2; zero or less gives an empty set. The limit stops a
// damaged count from filling a huge set.
OrderedSet<int> FirstStickers(int count) {
    if (count > MaxStickersCount)
        throw JsonError(fmt::format("No level has {} stickers.", count), "completedStickersCount");
    OrderedSet<int> indices;
    for (int index = 0; index < count; ++index)
        indices.Add(index);
    return indices;
}

} // namespace

void LevelProperties::Describe(JsonFields& fields) {
    fields("id", Id);
    fields("isLevelStarted", IsLevelStarted);
    fields("isLevelShowed", IsLevelShowed);
    fields("completedLevel", CompletedLevel);
    fields("completedPicture", CompletedPicture);
    fields("stickerInPicture", StickerInPicture);
    fields("completedStickers", CompletedStickers);
    fields("chapter", Chapter);
    fields("eventChapter", EventChapter);
    fields("additionalStickerInPicture", AdditionalStickerInPicture);
    fields("activeAdditionalStickers", ActiveAdditionalStickers);
    fields("spawnedRopes", SpawnedRopes);
    if (!fields.IsReading())
        return;

    // Tests for the key and not the value, so a stored default id is kept.
    if (!fields.Has("id"))
        Id = LevelIdMigrator::Migrate(fields.ReadOnly<int>("index"));
    // Without either flag, a completed level must have been started.
    if (!fields.Has("isLevelStarted"))
        IsLevelStarted = fields.Has("isLevelShowed") ? IsLevelShowed : CompletedLevel;
    // When present, the older count replaces the set read above.
    if (const std::optional<int> count = fields.ReadOnly<int>("completedStickersCount"))
        CompletedStickers = FirstStickers(*count);
}

} // namespace game
