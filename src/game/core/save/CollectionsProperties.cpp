/*
 * Holds the saved progress of the sticker collections: finding or creating a collection or a set's
 * reward record, adding stars, and resetting. The Describe methods tie the fields to their JSON
 * keys.
 */
#include "game/core/save/CollectionsProperties.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "engine/json/JsonMapping.h"

namespace game {

void SetCollectedRewards::Describe(JsonFields& fields) {
    fields("setId", SetId);
    fields("collectedRewards", CollectedRewards);
}

void CollectionProperty::AddDuplicateStars(int amount) {
    // A negative amount counts as 0, so stars cannot be taken away here, and the sum stops at the
    // limit of int instead of overflowing.
    DuplicateStars = SaturatingAdd(DuplicateStars, std::max(amount, 0));
}

SetCollectedRewards& CollectionProperty::GetOrCreateSetReward(std::string_view setId) {
    const auto found = std::ranges::find(SetsCollectedRewards, setId, &SetCollectedRewards::SetId);
    if (found != SetsCollectedRewards.end())
        return *found;
    // Adding an entry only when the search fails keeps one record per set.
    return SetsCollectedRewards.emplace_back(SetCollectedRewards{std::string(setId)});
}

void CollectionProperty::SetRewardClaimed(std::string_view setId, int rewardIndex) {
    GetOrCreateSetReward(setId).CollectedRewards.Add(rewardIndex);
}

void CollectionProperty::Reset(DateTime startTimeUtc) {
    DuplicateStars = 0;
    PackCollectionCount = 0;
    // Kept in universal time, as in GetOrCreate, so that start times stay comparable across time
    // zones.
    StartTime = startTimeUtc.ToUniversalTime();
    OwnedStickersIds.clear();
    SetsCollectedRewards.clear();
}

void CollectionProperty::Describe(JsonFields& fields) {
    fields("id", Id);
    fields("duplicateStars", DuplicateStars);
    fields("packCollectionCount", PackCollectionCount);
    fields("startTime", StartTime);
    fields("setsCollectedRewards", SetsCollectedRewards);
    fields("grandPrizeClaimed", GrandPrizeClaimed);
    fields("completedSets", CompletedSets);
    fields("ownedStickersIds", OwnedStickersIds);
    fields("stickedStickersIds", StickedStickersIds);
}

CollectionProperty* CollectionsProperties::TryGetCollection(std::string_view id) {
    const auto found = std::ranges::find(Collections, id, &CollectionProperty::Id);
    // The pointer refers to the stored element, so changes through it reach the save.
    return found == Collections.end() ? nullptr : &*found;
}

CollectionProperty& CollectionsProperties::GetOrCreate(std::string_view id, DateTime startTimeUtc) {
    // `startTimeUtc` matters only for a new collection; an existing one keeps its own start.
    if (CollectionProperty* found = TryGetCollection(id))
        return *found;
    return Collections.emplace_back(
        CollectionProperty{.Id = std::string(id), .StartTime = startTimeUtc.ToUniversalTime()});
}

void CollectionsProperties::Describe(JsonFields& fields) {
    fields("collections", Collections);
    fields("mergesToNextPack", MergesToNextPack);
    // Keys must match those in existing saves letter for letter, so changing a spelling would cut
    // the field off from its stored value.
    fields("defaultPackOppenedCount", DefaultPackOppenedCount);
    fields("goldPackOppenedCount", GoldPackOppenedCount);
    fields("collectionTutorialStage", CollectionTutorialStage);
}

} // namespace game
