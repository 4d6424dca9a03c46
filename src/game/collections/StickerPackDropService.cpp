/*
 * Opens sticker packs by chance, or fills a tutorial pack in a fixed order. OpenPack marks the
 * slots that should be new, then for each slot rolls a rarity from its weights and a sticker of
 * that rarity, and books it as new or duplicate. With an ordered context the sticker comes from
 * per-set buckets weighted by set, and the plain pools serve as the fallback; without one the
 * pools are used directly. One Roll carries the inputs and the ids already drawn through the whole
 * pack, so a later slot knows what earlier slots gave. Slot weights are kept between packs.
 */
#include "game/collections/StickerPackDropService.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/base/Numeric.h"

namespace game {
namespace {

// The range starts at None, so the search for a lower rarity can also end at stickers filed under
// None.
constexpr int LowestRarity = static_cast<int>(Rarity::None);
constexpr int HighestRarity = static_cast<int>(Rarity::FiveStar);

// Being noreturn, it lets a caller use a pointer right after its null check and lets a function
// end on a failure without a return value.
[[noreturn]] void Fail(const std::string& message) {
    throw std::logic_error(message);
}

const char* TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

void StickerPackDropService::ValidatePackSlots(const PackDefinition& pack) {
    if (pack.Slots.empty())
        Fail("PackDefinition.Slots is empty.");
}

PackOpenResult StickerPackDropService::OpenPack(const PackDefinition& pack, const Pools& poolsByRarity,
                                                const OwnedIds& ownedStickerIds,
                                                OrderedCollectionsContext orderedContext) {
    ValidatePackSlots(pack);
    const int slots = static_cast<int>(pack.Slots.size());
    // The mask draws first, so that the slots' draws are the same whatever the guarantee picked.
    const std::vector<bool> mustBeNew = BuildGuaranteeMask(slots, pack.GuaranteeNewCount);
    // Roll refers to the caller's pools and owned ids without copying them, so both must outlive
    // this call. The empty set at the end collects the ids of this pack and starts afresh for each
    // one.
    Roll roll{poolsByRarity, ownedStickerIds, orderedContext, {}};
    std::vector<StickerDropEntry> dropped;
    std::vector<std::string> newIds;
    std::vector<std::string> duplicateIds;
    int stars = 0;
    for (int i = 0; i < slots; ++i) {
        const Rarity rarity = RollRarity(pack.Slots[static_cast<size_t>(i)]);
        const StickerDefinition* sticker = RollStickerForSlot(roll, rarity, mustBeNew[static_cast<size_t>(i)]);
        // A null sticker is caught before its id is read, and the message names the slot so that
        // the faulty configuration can be found.
        if (!sticker)
            Fail(fmt::format("Rolled sticker is null. slotIndex={}, rarity={}, mustBeNew={}", i, rarity,
                             TrueOrFalse(mustBeNew[static_cast<size_t>(i)])));
        if (sticker->Id.empty())
            Fail(fmt::format("StickerDefinition.Id is null/empty. slotIndex={}, rarity={}", i, rarity));
        // The insert must happen for each slot, owned or not, as it both records the id and tells
        // whether this is its first copy. If a four-star sticker the player lacks lands in two
        // slots, the first is new with 0 stars and the second is a duplicate worth 4.
        const bool firstInPack = roll.SeenInThisPack.insert(sticker->Id).second;
        const bool isNew = firstInPack && !ownedStickerIds.contains(sticker->Id);
        const int gained = isNew ? 0 : GetDuplicateStarsValue(*sticker);
        (isNew ? newIds : duplicateIds).push_back(sticker->Id);
        stars = SaturatingAdd(stars, gained);
        dropped.push_back({*sticker, isNew, gained});
    }
    return {pack.Id, std::move(dropped), std::move(newIds), std::move(duplicateIds), stars};
}

std::vector<bool> StickerPackDropService::BuildGuaranteeMask(int slotsCount, int guaranteeNewCount) {
    std::vector<bool> mask(static_cast<size_t>(slotsCount), false);
    // The clamp also makes the loop below able to end: once all slots were marked, the search for
    // a free one would never stop. For 5 slots, a count of 7 marks 5 and a count of -1 marks none.
    const int count = std::clamp(guaranteeNewCount, 0, slotsCount);
    for (int marked = 0; marked < count; ++marked) {
        // A slot that is already marked is drawn again until a free one comes up, so each free
        // slot is equally likely and the mask holds exactly count marks.
        int slot = _rng.NextInt(0, slotsCount);
        while (mask[static_cast<size_t>(slot)])
            slot = _rng.NextInt(0, slotsCount);
        mask[static_cast<size_t>(slot)] = true;
    }
    return mask;
}

// A slot with unusable weights throws here instead of at its first roll; the slots before it stay
// cached.
void StickerPackDropService::PrewarmPack(const PackDefinition& pack) {
    for (const SlotDefinition& slot : pack.Slots)
        GetOrCreateSlotWeights(slot);
}

const StickerPackDropService::SlotWeights& StickerPackDropService::GetOrCreateSlotWeights(const SlotDefinition& slot) {
    // The key is the slot's address, not its contents, so an entry is right only while that record
    // stays in place and unchanged. A copied definition gets entries of its own.
    if (const auto cached = _slotWeightsCache.find(&slot); cached != _slotWeightsCache.end())
        return cached->second;
    // The weights are built before anything is inserted, so a throw leaves the map as it was. Map
    // nodes do not move, so the returned reference survives later insertions.
    return _slotWeightsCache.emplace(&slot, BuildSlotWeights(slot)).first->second;
}

StickerPackDropService::SlotWeights StickerPackDropService::BuildSlotWeights(const SlotDefinition& slot) {
    if (slot.RarityWeights.empty())
        Fail("SlotDefinition.RarityWeights is empty.");
    // Entries of the same rarity are added together in order of first appearance. Weights of one
    // star 50, two stars 30 and one star 20 become one star 70 and two stars 30; with a minimum of
    // two stars only the 30 is left.
    SlotWeights merged;
    for (const RarityWeight& entry : slot.RarityWeights) {
        if (entry.Weight <= 0 || (slot.MinRarity && entry.Rarity < *slot.MinRarity))
            continue;
        const auto same = std::ranges::find(merged, entry.Rarity, &std::pair<Rarity, int>::first);
        if (same == merged.end())
            merged.emplace_back(entry.Rarity, entry.Weight);
        else
            same->second = SaturatingAdd(same->second, entry.Weight);
    }
    // An empty list would leave nothing to pick from, so it is refused here, with a message that
    // tells whether a minimum rarity was set.
    if (merged.empty()) {
        if (slot.MinRarity)
            Fail(fmt::format("Slot MinRarity is '{}', but there are no weights for rarities >= MinRarity.",
                             *slot.MinRarity));
        Fail("Total weight must be > 0.");
    }
    return merged;
}

Rarity StickerPackDropService::RollRarity(const SlotDefinition& slot) {
    return WeightedPicker::Pick(GetOrCreateSlotWeights(slot), _rng);
}

const StickerDefinition* StickerPackDropService::RollStickerForSlot(Roll& roll, Rarity rarity, bool mustBeNew) {
    // The mode is fixed by the context for the whole pack, so both the try for a new sticker and
    // the fallback use the same source first.
    const bool ordered = roll.Context.Enabled();
    if (mustBeNew) {
        if (const StickerDefinition* fresh =
                ordered ? TryRollNewStickerOrdered(roll, rarity) : TryRollNewSticker(roll, rarity))
            return fresh;
    }
    // A marked slot also arrives here when no candidate was found, for example when the player
    // owns all stickers of the rarity. It then takes any sticker, so the guarantee can still end
    // in a duplicate.
    return ordered ? RollAnyStickerOrdered(roll, rarity) : &RollAnySticker(roll, rarity);
}

template <class HasAny>
std::optional<Rarity> StickerPackDropService::FallbackRarity(Rarity rarity, HasAny hasAny) {
    // A number outside the enum is pulled to the nearest end, which also keeps the bucket index in
    // TryGetNonEmptyBuckets inside its array.
    const int own = std::clamp(static_cast<int>(rarity), LowestRarity, HighestRarity);
    if (hasAny(Rarity{own}))
        return Rarity{own};
    // For three stars with stickers only at one and four stars, this tries 2 and then 1, and gives
    // one star. With stickers only at four and five stars it runs down to None in vain, and the
    // next loop gives four.
    for (int lower = own - 1; lower >= LowestRarity; --lower)
        if (hasAny(Rarity{lower}))
            return Rarity{lower};
    for (int higher = own + 1; higher <= HighestRarity; ++higher)
        if (hasAny(Rarity{higher}))
            return Rarity{higher};
    return std::nullopt;
}

const std::vector<StickerPackDropService::SetBucket>*
StickerPackDropService::TryGetNonEmptyBuckets(const Buckets& buckets, Rarity rarity) {
    // This looks only at whether the rarity has buckets. They may still be empty or belong to sets
    // without weight, which the callers handle themselves.
    const auto found = FallbackRarity(rarity, [&](Rarity each) { return !buckets[static_cast<size_t>(each)].empty(); });
    return found ? &buckets[static_cast<size_t>(*found)] : nullptr;
}

const std::vector<const StickerDefinition*>* StickerPackDropService::TryGetNonEmptyPool(const Pools& pools,
                                                                                        Rarity rarity) {
    const auto hasAny = [&](Rarity each) {
        const auto pool = pools.find(each);
        return pool != pools.end() && !pool->second.empty();
    };
    const auto found = FallbackRarity(rarity, hasAny);
    // The lookup cannot fail, since hasAny has just found this key with a filled pool.
    return found ? &pools.at(*found) : nullptr;
}

int StickerPackDropService::GetSetWeightSafe(const std::vector<int>& weights, int setIndex) {
    // A set that the weight list does not reach counts as 0, and the callers skip a set of weight
    // 0.
    return setIndex >= 0 && setIndex < static_cast<int>(weights.size()) ? weights[static_cast<size_t>(setIndex)] : 0;
}

const StickerDefinition* StickerPackDropService::TryRollNewStickerOrdered(Roll& roll, Rarity rarity) {
    const std::vector<SetBucket>* buckets = TryGetNonEmptyBuckets(*roll.Context.BucketsByRarityIndex, rarity);
    // Only a lack of buckets leads to the pools here. When buckets exist but hold no candidate
    // with weight, the result is null and RollStickerForSlot goes on to any sticker.
    if (!buckets)
        return TryRollNewSticker(roll, rarity);
    const std::vector<int>& weights = *roll.Context.SetWeightsScaled;
    int total = 0;
    const StickerDefinition* choice = nullptr;
    for (const SetBucket& bucket : *buckets) {
        const int weight = GetSetWeightSafe(weights, bucket.SetIndex);
        if (bucket.Stickers.empty() || weight <= 0)
            continue;
        for (const StickerDefinition* sticker : bucket.Stickers) {
            // These checks come before the candidate test, so a broken record fails the roll even
            // if it would not have been chosen.
            if (!sticker)
                Fail(fmt::format("Ordered bucket contains null sticker. setIndex={}, rarity={}", bucket.SetIndex,
                                 rarity));
            if (sticker->Id.empty())
                Fail(fmt::format("StickerDefinition.Id is null/empty in ordered bucket. setIndex={}, rarity={}",
                                 bucket.SetIndex, rarity));
            if (!roll.IsCandidate(*sticker))
                continue;
            // One pass picks by weight without a list of candidates: each one replaces the choice
            // with the chance of its weight in the total so far. For weights 100, 100 and 300 the
            // last wins with 300/500, and the first is kept with 1/2 * 2/5 = 1/5, which is
            // 100/500. The weight must be added before the draw, which also gives the first
            // candidate a certain win.
            total = SaturatingAdd(total, weight);
            if (_rng.NextInt(0, total) < weight)
                choice = sticker;
        }
    }
    return choice;
}

// A bucket weighs its set's weight for each of its stickers, so every sticker of the rarity has its set's chance.
int StickerPackDropService::PickBucketIndexByWeight(const std::vector<SetBucket>& buckets,
                                                    const std::vector<int>& setWeightsScaled) {
    // The same running pick as in TryRollNewStickerOrdered, over buckets. Three stickers at set
    // weight 100 and two at 150 both weigh 300, so each bucket has 1/2; a sticker of the first
    // then has 1/6 and one of the second 1/4, in the ratio 100 to 150.
    int total = 0;
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(buckets.size()); ++i) {
        const SetBucket& bucket = buckets[static_cast<size_t>(i)];
        const int setWeight = GetSetWeightSafe(setWeightsScaled, bucket.SetIndex);
        if (bucket.Stickers.empty() || setWeight <= 0)
            continue;
        const int weight = SaturatingMultiply(setWeight, static_cast<int>(bucket.Stickers.size()));
        if (weight < 1)
            continue;
        total = SaturatingAdd(total, weight);
        if (_rng.NextInt(0, total) < weight)
            chosen = i;
    }
    return chosen;
}

const StickerDefinition* StickerPackDropService::RollAnyStickerOrdered(Roll& roll, Rarity rarity) {
    const std::vector<SetBucket>* buckets = TryGetNonEmptyBuckets(*roll.Context.BucketsByRarityIndex, rarity);
    if (!buckets)
        return &RollAnySticker(roll, rarity);
    const int chosen = PickBucketIndexByWeight(*buckets, *roll.Context.SetWeightsScaled);
    // Buckets were found, but none had both stickers and a set weight above 0, so the pools
    // decide.
    if (chosen < 0)
        return &RollAnySticker(roll, rarity);
    const SetBucket& bucket = (*buckets)[static_cast<size_t>(chosen)];
    // Inside the chosen bucket the draw is even, as the set's weight has already been spent on
    // choosing the bucket. The bucket cannot be empty, since the pick skips empty ones.
    const StickerDefinition* sticker =
        bucket.Stickers[static_cast<size_t>(_rng.NextInt(0, static_cast<int>(bucket.Stickers.size())))];
    if (!sticker)
        Fail(fmt::format("Ordered bucket contains null sticker. bucketIndex={}, rarity={}", chosen, rarity));
    if (sticker->Id.empty())
        Fail(fmt::format("StickerDefinition.Id is null/empty in ordered bucket. bucketIndex={}, rarity={}", chosen,
                         rarity));
    return sticker;
}

const StickerDefinition* StickerPackDropService::TryRollNewSticker(Roll& roll, Rarity rarity) {
    const std::vector<const StickerDefinition*>* pool = TryGetNonEmptyPool(roll.PoolsByRarity, rarity);
    // Null means no new sticker and is not an error here; RollAnySticker is the one that fails
    // when there is no pool at all.
    if (!pool)
        return nullptr;
    int count = 0;
    const StickerDefinition* choice = nullptr;
    for (const StickerDefinition* sticker : *pool) {
        if (!sticker)
            Fail(fmt::format("Pool contains null sticker. rarity={}", rarity));
        if (sticker->Id.empty())
            Fail(fmt::format("StickerDefinition.Id is null/empty in pool. rarity={}", rarity));
        // The count grows only for candidates, and the k-th replaces the choice with chance 1/k.
        // With three, the first is kept with 1/2 * 2/3 = 1/3, the same as the others. Stickers
        // that are owned or already drawn use up no random number.
        if (roll.IsCandidate(*sticker) && _rng.NextInt(0, ++count) == 0)
            choice = sticker;
    }
    return choice;
}

const StickerDefinition& StickerPackDropService::RollAnySticker(Roll& roll, Rarity rarity) {
    const std::vector<const StickerDefinition*>* pool = TryGetNonEmptyPool(roll.PoolsByRarity, rarity);
    if (!pool)
        Fail(fmt::format("No stickers found for rarity '{}' (and no fallback pool found).", rarity));
    // Owned and already drawn stickers take part too, so this may give a duplicate.
    const StickerDefinition* sticker = (*pool)[static_cast<size_t>(_rng.NextInt(0, static_cast<int>(pool->size())))];
    if (!sticker)
        Fail(fmt::format("Pool contains null sticker. rarity={}", rarity));
    if (sticker->Id.empty())
        Fail(fmt::format("StickerDefinition.Id is null/empty in pool. rarity={}", rarity));
    return *sticker;
}

PackOpenResult StickerPackDropService::GetTutorialPack(const PackDefinition& pack, const OwnedIds& ownedStickerIds,
                                                       OrderedCollectionsContext orderedContext) {
    ValidatePackSlots(pack);
    if (!orderedContext.Enabled())
        Fail("OrderedCollectionsContext is not enabled.");
    constexpr int TutorialSet = 0;
    const size_t need = pack.Slots.size();
    std::vector<StickerDropEntry> dropped;
    std::vector<std::string> newIds;
    // Guards against an id listed twice in the buckets, which would otherwise be given as new
    // twice in one pack.
    OwnedIds taken;
    // The outer index is the rarity, so lower rarities are used up first. With 3 slots and two
    // lacking one-star stickers, those two come first and the next lacking sticker of a higher
    // rarity fills the pack.
    for (const std::vector<SetBucket>& buckets : *orderedContext.BucketsByRarityIndex) {
        for (const SetBucket& bucket : buckets) {
            if (bucket.SetIndex != TutorialSet)
                continue;
            for (const StickerDefinition* sticker : bucket.Stickers) {
                // A null entry is passed over here, while the random rolls fail on one.
                if (!sticker)
                    continue;
                if (sticker->Id.empty())
                    Fail(fmt::format("StickerDefinition.Id is null/empty in tutorial set {}.", TutorialSet));
                if (ownedStickerIds.contains(sticker->Id) || !taken.insert(sticker->Id).second)
                    continue;
                dropped.push_back({*sticker, true, 0});
                newIds.push_back(sticker->Id);
                // The pack is returned as soon as it is full. All its stickers are new, so there
                // are no duplicates and no stars.
                if (dropped.size() == need)
                    return {pack.Id, std::move(dropped), std::move(newIds), {}, 0};
            }
        }
    }
    // A pack that cannot be filled is an error, and the stickers gathered so far are dropped with
    // it.
    Fail(fmt::format("Not enough new stickers in set {} to fill tutorial pack. Needed {}, got {}.", TutorialSet, need,
                     dropped.size()));
}

} // namespace game
