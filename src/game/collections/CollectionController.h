#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedSet.h"
#include "engine/base/Signal.h"
#include "engine/scene/SceneNode.h"
#include "game/collections/CollectionData.h"
#include "game/collections/CollectionDefinition.h"
#include "game/collections/NimbeRng.h"
#include "game/collections/StickerPackDropService.h"
#include "game/core/resources/CollectableInitiatorId.h"

namespace game {

class CoreContainer;
class ItemResource;
struct CollectionProperty;
struct CollectionsProperties;
struct CollectionsSetup;

/// The core of the album: it picks the current collection, counts merges toward the next free pack, keeps gold-pack
/// points, applies every opened pack to the save and runs the album button's flow. OpenPackAndApply is the only way a
/// pack is opened. Its indexes are built once per game scene.
class CollectionController final : public Component {
public:
    void Init(CoreContainer& core);

    /// The section is there and collections are on.
    bool Enabled() const;
    /// On, reached, and with a collection and its content for this scene.
    bool Active() const;
    /// Finished pictures pay packs on the completed panel in place of the merge counter.
    bool IsStickerBookRewardEnable() const;
    bool IsCollectionComplete() const;
    bool IsGrandPrizeClaimed() const;
    game::CollectionsProperties& CollectionsProperties() const { return *_properties; }
    const game::CollectionsSetup& CollectionsSetup() const { return *_setup; }
    /// For the developer tools.
    std::string OpenedPackText() const;

    /// Once for each completed sticker on the board.
    void OnMerged();
    float GetMergePackProgress(int& current, int& target) const;
    float GetCollectionProgress(int& current, int& total) const;
    /// Clamped to 0..1; 0 when no points are needed.
    float GetGoldPackProgress(int& currentPoints, int& targetPoints) const;
    void AddPoints(int amount);
    /// With enough points, opens a Gold pack and then spends them.
    std::optional<PackOpenResult> PurchaseGoldPull();
    /// Rolls and applies one pack. A roll that throws changes nothing. With `updateStarsView` the stars' shown count
    /// rises at once; otherwise the pack scene raises it as its stars land.
    PackOpenResult OpenPackAndApply(PackId packId, bool updateStarsView, bool tutorial);
    /// The album button: a pack when the counter is full or gold packs are held, then the catalog once none are.
    Routine OpenPackOrMenu();
    /// Starts OpenPackOrMenu on the controller.
    void OnPackButtonClicked();
    /// Rolls without applying.
    PackOpenResult OpenPack(PackId packId);
    PackOpenResult TestOpenPackDefault() { return OpenPackAndApply(PackId::Default, true, false); }
    PackOpenResult TestOpenPackGold() { return OpenPackAndApply(PackId::Gold, true, false); }
    PackOpenResult GetRvPack() { return OpenPackAndApply(PackId::Default, false, false); }
    void DevAlbumMergesComplete();
    void ValidateAndTrackCompleteSets();

    int GetProgressForSet(const CollectionSetData& set) const;
    int GetProgressForSetOnlySticked(const CollectionSetData& set) const;
    /// Null without a current collection.
    const CollectionData* GetCurrentCollectionData() const { return _currentCollectionData; }
    void OpenSet(const CollectionSetData& set);
    void CloseSet();
    bool IsStickerClaimed(const StickerDefinition& sticker) const;
    bool IsStickerSticked(const StickerDefinition& sticker) const;
    /// Null when the set has none.
    const SetSetup* GetSetRewards(std::string_view setId) const;
    /// The claimed indices of the set.
    const OrderedSet<int>& GetSetProperties(std::string_view setId);
    /// Records the claims; the caller pays.
    void ClaimSetRewards(std::string_view setId, const std::set<int>& rewardIndices);
    void SetStickerShowed(const StickerDefinition& sticker);
    int GetNewCountForSet(const CollectionSetData& set) const;
    int GetNewCountForAll() const;
    int GetRecyclePrice() const;
    const std::vector<ItemResourceData>& GetCollectionRewards() const;
    /// Records the claim; the caller pays.
    void ClaimGrandPrize();

    /// Raised after a pack is applied, rewards are recorded or a sticker is stuck.
    Signal<> OnSetUpdated;
    /// Raised after the merge counter changes and after the album button has shown a pack.
    Signal<> OnMergesUpdated;

    /// The authored collections; the scene sets them, and they stay put for the scene's life.
    std::vector<CollectionData> CollectionDatas;

private:
    struct SetOrder {
        float BonusWeight = 0;
        float FadeStartProgress = 0;
        int Total = 0;
        int Owned = 0;
    };

    void InitCollection(CoreContainer& core);
    bool SelectCurrentCollection(DateTime nowUtc);
    const CollectionDefinition* TryGetDefinition(const std::string& id) const;
    bool IsUnlocked(const CollectionDefinition& definition, DateTime nowUtc) const;
    static bool IsExpired(const CollectionProperty& property, const CollectionDefinition& definition, DateTime nowUtc);
    void BuildPacksIndex();
    void BuildPoolsCache();
    void ClearOrderedCaches();
    std::vector<std::pair<const CollectionSetData*, const SetSetup*>> EligibleSets() const;
    bool IsEligible(const StickerDefinition& sticker) const;
    void BuildFlatPoolsOnly();
    void BuildFlatPoolsAndOrderedData();
    static DateTime GetStartUtc(const CollectionProperty& property);
    static TimeSpan GetDuration(const CollectionDefinition& definition);
    void RebuildOrderedOwnedCounts();
    void ApplyOrderedOwnedCounts(const std::vector<std::string>& newStickerIds);
    StickerPackDropService::OrderedCollectionsContext CreateOrderedContext();
    static float GetFadeFactor(float progress, float fadeStart);
    PackOpenResult Roll(const PackDefinition& pack, bool tutorial);
    const PackDefinition& PackOf(PackId packId) const;
    void Unavailable(const std::string& why);

    Ref<CoreContainer> _coreContainer;
    const game::CollectionsSetup* _setup = nullptr;
    game::CollectionsProperties* _properties = nullptr;
    const CollectionDefinition* _currentCollection = nullptr;
    CollectionProperty* _currentCollectionProperty = nullptr;
    const CollectionData* _currentCollectionData = nullptr;
    std::unordered_map<std::string, const CollectionDefinition*> _definitionsById;
    NimbeRng _rng;
    std::unique_ptr<StickerPackDropService> _packDropService;
    std::map<PackId, const PackDefinition*> _packsById;
    StickerPackDropService::Pools _poolsByRarity;
    std::unordered_map<std::string, int> _orderedStickerToSetIndex;
    StickerPackDropService::Buckets _orderedBucketsByRarityIndex;
    std::vector<SetOrder> _orderedSets;
    std::vector<int> _orderedSetWeightsScaledScratch;
    bool _orderedDataBuilt = false;
    /// Set when collections are on but this scene has no collection to show.
    bool _unavailable = false;
    CollectableInitiatorId _initiatorId = CollectableInitiatorType::CollectionController;
    Ref<ItemResource> _goldPacksCount;
    int _totalStickers = 0;
    const std::vector<ItemResourceData> _noRewards;
};

} // namespace game
