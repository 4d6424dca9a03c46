#pragma once

#include <array>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/collections/PackDefinition.h"
#include "game/collections/PackOpenResult.h"
#include "game/common/collections/WeightedPicker.h"

namespace game {

/// Decides what one sticker pack holds: a rarity per slot, some slots that must be new, and a sticker for each. It
/// changes nothing outside itself, so a roll that throws has no effect. Every failure is a std::logic_error.
/// A roll is linear in the slots times the candidates, with reservoir sampling instead of candidate lists.
class StickerPackDropService {
public:
    /// Set weights are whole numbers at this scale: an incomplete set with no bonus weighs 100.
    static constexpr int OrderedSetWeightScale = 100;
    static constexpr int RarityCount = static_cast<int>(Rarity::FiveStar) + 1;

    using Pools = std::map<Rarity, std::vector<const StickerDefinition*>>;
    using OwnedIds = std::unordered_set<std::string>;

    /// One set's stickers of one rarity, in the set's order.
    struct SetBucket {
        int SetIndex = 0;
        std::vector<const StickerDefinition*> Stickers;
    };
    using Buckets = std::array<std::vector<SetBucket>, RarityCount>;

    /// What ordered drops need for one pack; valid until the controller makes the next one.
    struct OrderedCollectionsContext {
        const Buckets* BucketsByRarityIndex = nullptr;
        const std::vector<int>* SetWeightsScaled = nullptr;

        bool Enabled() const { return BucketsByRarityIndex && SetWeightsScaled; }
    };

    explicit StickerPackDropService(IRng& rng) : _rng(rng) {}

    PackOpenResult OpenPack(const PackDefinition& pack, const Pools& poolsByRarity, const OwnedIds& ownedStickerIds,
                            OrderedCollectionsContext orderedContext);
    /// The lowest-rarity stickers of the first set that the player lacks, in order; no chance is involved.
    PackOpenResult GetTutorialPack(const PackDefinition& pack, const OwnedIds& ownedStickerIds,
                                   OrderedCollectionsContext orderedContext);
    /// Builds the merged weights of every slot ahead of the first roll.
    void PrewarmPack(const PackDefinition& pack);
    static int GetDuplicateStarsValue(const StickerDefinition& sticker) { return static_cast<int>(sticker.Rarity); }

private:
    using SlotWeights = std::vector<std::pair<Rarity, int>>;

    struct Roll {
        const Pools& PoolsByRarity;
        const OwnedIds& Owned;
        OrderedCollectionsContext Context;
        OwnedIds SeenInThisPack;

        bool IsCandidate(const StickerDefinition& sticker) const {
            return !Owned.contains(sticker.Id) && !SeenInThisPack.contains(sticker.Id);
        }
    };

    static void ValidatePackSlots(const PackDefinition& pack);
    std::vector<bool> BuildGuaranteeMask(int slotsCount, int guaranteeNewCount);
    const SlotWeights& GetOrCreateSlotWeights(const SlotDefinition& slot);
    static SlotWeights BuildSlotWeights(const SlotDefinition& slot);
    Rarity RollRarity(const SlotDefinition& slot);
    const StickerDefinition* RollStickerForSlot(Roll& roll, Rarity rarity, bool mustBeNew);

    /// The rarity's own entry when it has any, else the nearest lower one, else the nearest higher one.
    template <class HasAny>
    static std::optional<Rarity> FallbackRarity(Rarity rarity, HasAny hasAny);
    static const std::vector<SetBucket>* TryGetNonEmptyBuckets(const Buckets& buckets, Rarity rarity);
    static const std::vector<const StickerDefinition*>* TryGetNonEmptyPool(const Pools& pools, Rarity rarity);
    static int GetSetWeightSafe(const std::vector<int>& weights, int setIndex);

    const StickerDefinition* TryRollNewStickerOrdered(Roll& roll, Rarity rarity);
    const StickerDefinition* RollAnyStickerOrdered(Roll& roll, Rarity rarity);
    /// None when no bucket has any weight.
    int PickBucketIndexByWeight(const std::vector<SetBucket>& buckets, const std::vector<int>& setWeightsScaled);
    const StickerDefinition* TryRollNewSticker(Roll& roll, Rarity rarity);
    const StickerDefinition& RollAnySticker(Roll& roll, Rarity rarity);

    IRng& _rng;
    /// By slot record; a slot whose weights are invalid is never cached.
    std::map<const SlotDefinition*, SlotWeights> _slotWeightsCache;
};

} // namespace game
