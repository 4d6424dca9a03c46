#pragma once

#include <list>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedSet.h"
#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// The rewards of one set that have been claimed, by their position.
struct SetCollectedRewards {
    std::string SetId{};
    OrderedSet<int> CollectedRewards{};

    void Describe(JsonFields& fields);
};

/// The saved progress of one album collection.
struct CollectionProperty {
    std::string Id{};
    int DuplicateStars = 0;
    /// Packs opened.
    int PackCollectionCount = 0;
    DateTime StartTime{};
    std::list<SetCollectedRewards> SetsCollectedRewards{};
    bool GrandPrizeClaimed = false;
    OrderedSet<std::string> CompletedSets{};
    OrderedSet<std::string> OwnedStickersIds{};
    /// The stickers that are placed in the album.
    OrderedSet<std::string> StickedStickersIds{};

    bool HasSticker(const std::string& stickerId) const { return OwnedStickersIds.Contains(stickerId); }
    void AddSticker(const std::string& stickerId) { OwnedStickersIds.Add(stickerId); }
    bool HasStickerSticked(const std::string& stickerId) const { return StickedStickersIds.Contains(stickerId); }
    void StickSticker(const std::string& stickerId) { StickedStickersIds.Add(stickerId); }
    /// Ignores an amount of 0 or less.
    void AddDuplicateStars(int amount);
    /// The record lasts until Reset.
    SetCollectedRewards& GetOrCreateSetReward(std::string_view setId);
    void SetRewardClaimed(std::string_view setId, int rewardIndex);
    /// Starts over, but keeps the placed stickers, the completed sets and the grand prize.
    void Reset(DateTime startTimeUtc);

    void Describe(JsonFields& fields);
};

/// The saved state of the album and its packs.
struct CollectionsProperties {
    std::list<CollectionProperty> Collections{};
    int MergesToNextPack = 0;
    int DefaultPackOppenedCount = 0;
    int GoldPackOppenedCount = 0;
    int CollectionTutorialStage = 0;

    /// Null when the player has not taken part in it.
    CollectionProperty* TryGetCollection(std::string_view id);
    CollectionProperty& GetOrCreate(std::string_view id, DateTime startTimeUtc);

    void Describe(JsonFields& fields);
};

} // namespace game
