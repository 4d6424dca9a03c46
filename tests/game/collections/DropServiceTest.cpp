/*
 * Opens sticker packs through StickerPackDropService against small collections and checks which
 * stickers drop, what duplicates pay and which input is refused. Each test fills the fixture with
 * Add, then hands the service views built from it: Pools groups the stickers by rarity, while
 * Ordered supplies buckets per set together with the set weights. These views hold raw pointers
 * into the fixture, so the stickers have to outlive the call that reads them. The random source
 * has a fixed seed, and the tests that count many rolls compare shares within a tolerance.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/base/Random.h"
#include "game/collections/StickerPackDropService.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Passes the bounds on unchanged, so the upper one stays exclusive. The same seed repeats the same
// rolls, which lets a failure be reproduced.
class SeededRng final : public IRng {
public:
    explicit SeededRng(std::uint64_t seed) : _random(seed) {}
    int NextInt(int minInclusive, int maxExclusive) override { return _random.Range(minInclusive, maxExclusive); }

private:
    Random _random;
};

// Without a minimum the optional stays empty and the slot may roll any rarity that has a weight.
SlotDefinition Slot(std::vector<RarityWeight> weights, std::optional<Rarity> minimum = {}) {
    return {std::move(weights), minimum};
}

// The weights add up to 1000, so each one divided by 1000 is the share expected of its rarity,
// such as 0.62 for OneStar.
const std::vector<RarityWeight> DefaultWeights = {{Rarity::OneStar, 620},
                                                  {Rarity::TwoStar, 250},
                                                  {Rarity::ThreeStar, 100},
                                                  {Rarity::FourStar, 27},
                                                  {Rarity::FiveStar, 3}};

/// A small collection: set 0 and set 1, each with stickers of the rarities given.
class DropService : public testing::Test {
protected:
    // Ids follow the pattern S, set, rarity, index: Add(0, Rarity::TwoStar, 3) gives S0.2.0,
    // S0.2.1 and S0.2.2. The index starts at 0 in every call, so a second call with the same set
    // and rarity would repeat ids.
    void Add(int set, Rarity rarity, int count = 1) {
        for (int i = 0; i < count; ++i) {
            const std::string id = fmt::format("S{}.{}.{}", set, static_cast<int>(rarity), i);
            Stickers.push_back(
                std::make_unique<StickerDefinition>(StickerDefinition{id, "C", fmt::format("S{}", set), rarity}));
            // SetOf runs parallel to Stickers, one entry for each sticker, and Ordered reads both
            // by the same index.
            SetOf.push_back(set);
        }
    }

    StickerPackDropService::Pools Pools() const {
        StickerPackDropService::Pools pools;
        // Indexing creates an empty list for each rarity, so a rarity without stickers is present
        // and empty, not absent.
        for (int rarity = 0; rarity < StickerPackDropService::RarityCount; ++rarity)
            pools[Rarity{rarity}];
        for (const auto& sticker : Stickers)
            pools[sticker->Rarity].push_back(sticker.get());
        return pools;
    }

    /// Ordered data with the given weight for each set.
    StickerPackDropService::OrderedCollectionsContext Ordered(std::vector<int> weights) {
        // The result points at these two members, so a second call changes what an earlier context
        // sees. Clearing the buckets first keeps stickers of the previous call out of the new
        // data.
        Buckets = {};
        Weights = std::move(weights);
        for (int rarity = 0; rarity < StickerPackDropService::RarityCount; ++rarity) {
            for (int set = 0; set < static_cast<int>(Weights.size()); ++set) {
                StickerPackDropService::SetBucket bucket{set, {}};
                for (size_t i = 0; i < Stickers.size(); ++i)
                    if (SetOf[i] == set && Stickers[i]->Rarity == Rarity{rarity})
                        bucket.Stickers.push_back(Stickers[i].get());
                // A set that has no sticker of this rarity gets no bucket, so every bucket offers
                // at least one sticker to draw. Sets are visited in rising order, and the buckets
                // keep that order.
                if (!bucket.Stickers.empty())
                    Buckets[static_cast<size_t>(rarity)].push_back(bucket);
            }
        }
        return {&Buckets, &Weights};
    }

    StickerPackDropService::OwnedIds OwnAll() const {
        StickerPackDropService::OwnedIds owned;
        for (const auto& sticker : Stickers)
            owned.insert(sticker->Id);
        return owned;
    }

    std::vector<std::unique_ptr<StickerDefinition>> Stickers;
    std::vector<int> SetOf;
    StickerPackDropService::Buckets Buckets;
    std::vector<int> Weights;
    // Declared before Service, because members are initialised in the order of their declaration
    // and Service is built from this generator. Each test has a fixture of its own and so starts
    // again from seed 7.
    SeededRng Rng{7};
    StickerPackDropService Service{Rng};
};

TEST_F(DropService, DuplicatesPayTheirOwnRarityAndAGuaranteeFallsBackToADuplicate) {
    Add(0, Rarity::TwoStar, 3);
    Add(0, Rarity::FourStar);
    // One new sticker is guaranteed here while the player owns all four, so the guarantee cannot
    // be met and the slot has to pay a duplicate instead of failing.
    const PackDefinition gold{PackId::Gold, std::vector<SlotDefinition>(5, Slot(DefaultWeights)), 1};
    const PackOpenResult owned = Service.OpenPack(gold, Pools(), OwnAll(), {});
    EXPECT_EQ(owned.DroppedStickers.size(), 5u);
    EXPECT_TRUE(owned.NewStickerIds.empty());
    EXPECT_EQ(owned.DuplicateStickerIds.size(), 5u);
    int stars = 0;
    for (const StickerDropEntry& entry : owned.DroppedStickers) {
        EXPECT_FALSE(entry.IsNew);
        // The numeric value of the rarity is its price in stars: a TwoStar duplicate pays 2 and a
        // FourStar one pays 4.
        EXPECT_EQ(entry.StarsGained, static_cast<int>(entry.Sticker.Rarity));
        stars += entry.StarsGained;
    }
    EXPECT_EQ(owned.DuplicateStarsGained, stars);

    // One sticker only: the first copy in a pack is new, the second a duplicate worth its rarity.
    Stickers.resize(1);
    // SetOf keeps its four entries after the resize, which does no harm as Pools reads Stickers
    // alone. Whatever rarity the two slots roll, the sticker left is S0.2.0, and the second slot
    // counts as a duplicate although the owned set passed in is empty.
    const PackDefinition two{PackId::Default, std::vector<SlotDefinition>(2, Slot(DefaultWeights)), 0};
    const PackOpenResult twice = Service.OpenPack(two, Pools(), {}, {});
    EXPECT_THAT(twice.NewStickerIds, ElementsAre("S0.2.0"));
    EXPECT_THAT(twice.DuplicateStickerIds, ElementsAre("S0.2.0"));
    EXPECT_EQ(twice.DuplicateStarsGained, 2);
}

// Lower rarities are tried first, even when a higher one is there too: a ThreeStar roll with
// TwoStar and FiveStar present drops TwoStar. With nothing lower, a TwoStar roll goes up to
// FourStar, the nearest, and not to FiveStar.
TEST_F(DropService, AnEmptyRarityFallsBackToTheNearestLowerThenHigherOne) {
    struct Case {
        std::vector<Rarity> Present;
        Rarity Rolled;
        Rarity Dropped;
    };
    const Case cases[] = {
        {{Rarity::OneStar, Rarity::FourStar}, Rarity::FiveStar, Rarity::FourStar},
        {{Rarity::ThreeStar}, Rarity::OneStar, Rarity::ThreeStar},
        {{Rarity::TwoStar, Rarity::FiveStar}, Rarity::ThreeStar, Rarity::TwoStar},
        {{Rarity::FourStar, Rarity::FiveStar}, Rarity::TwoStar, Rarity::FourStar},
    };
    for (const Case& example : cases) {
        // Both lists are cleared together, or the indices that Ordered shares between them would
        // no longer match.
        Stickers.clear();
        SetOf.clear();
        for (const Rarity rarity : example.Present)
            Add(0, rarity);
        const PackDefinition pack{PackId::Default, {Slot({{example.Rolled, 1}})}, 0};
        // Slot weights are cached by record, so each case's records get a service of their own.
        StickerPackDropService service{Rng};
        // The fallback must come out the same from the plain pools and from the set buckets.
        for (const bool ordered : {false, true}) {
            const PackOpenResult result = service.OpenPack(
                pack, Pools(), {}, ordered ? Ordered({100}) : StickerPackDropService::OrderedCollectionsContext{});
            EXPECT_EQ(result.DroppedStickers.at(0).Sticker.Rarity, example.Dropped) << static_cast<int>(example.Rolled);
        }
    }
}

// Five of the forty stickers are missing from the collection. A guarantee of 7 is held to the five
// slots of the pack, and five new ids then show that no missing sticker was given twice as new.
TEST_F(DropService, TheGuaranteeMarksThatManySlotsWhateverItIsGiven) {
    Add(0, Rarity::OneStar, 40);
    StickerPackDropService::OwnedIds owned = OwnAll();
    for (int i = 0; i < 5; ++i)
        owned.erase(fmt::format("S0.1.{}", i));
    const std::pair<int, size_t> cases[] = {{7, 5}, {5, 5}, {-3, 0}};
    for (const auto& [guarantee, atLeast] : cases) {
        const PackDefinition pack{PackId::Gold, std::vector<SlotDefinition>(5, Slot(DefaultWeights)), guarantee};
        const PackOpenResult result = Service.OpenPack(pack, Pools(), owned, {});
        // For -3 nothing is asked of the number of new stickers, since chance may still bring
        // some; the case shows that opening the pack does not throw.
        if (atLeast > 0) {
            EXPECT_EQ(result.NewStickerIds.size(), atLeast) << guarantee;
        }
    }
}

TEST_F(DropService, BrokenPacksAndSlotsAreRefusedWithTheirReasons) {
    Add(0, Rarity::OneStar);
    // Takes the pack by value, so each case can write it in place as a braced list.
    const auto open = [&](PackDefinition pack) { return Service.OpenPack(pack, Pools(), {}, {}); };
    EXPECT_THAT(
        [&] {
            open({PackId::Default, {}, 0});
        },
        ThrowsMessage<std::logic_error>("PackDefinition.Slots is empty."));
    EXPECT_THAT(
        [&] {
            open({PackId::Default, {Slot({})}, 0});
        },
        ThrowsMessage<std::logic_error>("SlotDefinition.RarityWeights is empty."));
    EXPECT_THAT(
        [&] {
            open({PackId::Default, {Slot({{Rarity::TwoStar, 0}})}, 0});
        },
        ThrowsMessage<std::logic_error>("Total weight must be > 0."));
    EXPECT_THAT(
        [&] {
            // Both weights lie below the minimum of ThreeStar, so filtering by it leaves nothing
            // to roll, although the slot itself does have weights.
            open({PackId::Default, {Slot({{Rarity::OneStar, 5}, {Rarity::TwoStar, 5}}, Rarity::ThreeStar)}, 0});
        },
        ThrowsMessage<std::logic_error>(
            "Slot MinRarity is 'ThreeStar', but there are no weights for rarities >= MinRarity."));
    // Pools still lists every rarity, now with no sticker in it, so the fallback finds nothing
    // lower or higher and the message names the rarity first rolled.
    Stickers.clear();
    EXPECT_THAT(
        [&] {
            open({PackId::Default, {Slot({{Rarity::TwoStar, 1}})}, 0});
        },
        ThrowsMessage<std::logic_error>(HasSubstr("No stickers found for rarity 'TwoStar'")));
}

// Set 1 alone could fill the pack with OneStar stickers, yet all three come from set 0. The
// ThreeStar sticker was added before the OneStar ones and still comes last, so the order is by
// rarity and not by insertion.
TEST_F(DropService, TheTutorialPackIsTheLowestUnownedStickersOfTheFirstSet) {
    Add(1, Rarity::OneStar, 3);
    Add(0, Rarity::ThreeStar);
    Add(0, Rarity::OneStar, 2);
    const PackDefinition pack{PackId::Default, std::vector<SlotDefinition>(3, Slot(DefaultWeights)), 0};
    EXPECT_THAT([&] { Service.GetTutorialPack(pack, {}, {}); },
                ThrowsMessage<std::logic_error>("OrderedCollectionsContext is not enabled."));
    const PackOpenResult result = Service.GetTutorialPack(pack, {}, Ordered({100, 100}));
    EXPECT_THAT(result.NewStickerIds, ElementsAre("S0.1.0", "S0.1.1", "S0.3.0"));
    EXPECT_EQ(result.DuplicateStarsGained, 0);
    EXPECT_THAT(
        [&] {
            // With S0.1.0 owned, set 0 has two stickers left for three slots. The pack is refused
            // and not topped up from set 1.
            Service.GetTutorialPack(pack, {"S0.1.0"}, Ordered({100, 100}));
        },
        ThrowsMessage<std::logic_error>("Not enough new stickers in set 0 to fill tutorial pack. Needed 3, got 2."));
}

TEST_F(DropService, ManyRollsFollowTheSlotWeights) {
    Add(0, Rarity::OneStar);
    Add(0, Rarity::TwoStar);
    Add(0, Rarity::ThreeStar);
    Add(0, Rarity::FourStar);
    Add(0, Rarity::FiveStar);
    const PackDefinition pack{PackId::Default, std::vector<SlotDefinition>(3, Slot(DefaultWeights)), 0};
    // Three slots in 20000 packs make 60000 rolls. The standard error of a 0.62 share is then
    // about 0.002, so the tolerance of 0.01 leaves room for chance.
    constexpr int Packs = 20000;
    std::map<Rarity, int> seen;
    for (int i = 0; i < Packs; ++i)
        for (const StickerDropEntry& entry : Service.OpenPack(pack, Pools(), OwnAll(), {}).DroppedStickers)
            ++seen[entry.Sticker.Rarity];
    for (const RarityWeight& weight : DefaultWeights) {
        const double share = static_cast<double>(seen[weight.Rarity]) / (3.0 * Packs);
        EXPECT_NEAR(share, weight.Weight / 1000.0, 0.01) << static_cast<int>(weight.Rarity);
    }
}

// The pack with a guarantee of 1 draws among new stickers and the other among all of them, and
// both draws have to respect the set weights.
TEST_F(DropService, ManyRollsFollowTheSetWeightsForNewAndForAnySticker) {
    Add(0, Rarity::OneStar);
    Add(1, Rarity::OneStar);
    const PackDefinition guaranteed{PackId::Default, {Slot({{Rarity::OneStar, 1}})}, 1};
    const PackDefinition plain{PackId::Default, {Slot({{Rarity::OneStar, 1}})}, 0};
    // Set 0 should win 12100 of 12200 draws, about 0.9918, which leaves some 200 of the 24400 to
    // set 1. The tolerance of 0.004 is smaller than the gap of 0.0082 to a share of 1, so a draw
    // that ignored set 1 would fail too.
    constexpr int Packs = 24400;
    for (const PackDefinition* pack : {&guaranteed, &plain}) {
        int first = 0;
        for (int i = 0; i < Packs; ++i)
            first +=
                Service.OpenPack(*pack, Pools(), {}, Ordered({12100, 100})).DroppedStickers[0].Sticker.SetId == "S0";
        EXPECT_NEAR(static_cast<double>(first) / Packs, 12100.0 / 12200, 0.004);
    }
}

} // namespace
} // namespace game
