/*
 * Selects the sticker collection that is running, opens packs for it and records the progress in
 * the save. Init binds the config and the save, then InitCollection selects a collection, finds
 * its data and builds the pack index and the rarity pools that a roll reads. Merges fill a
 * counter, and OpenPackOrMenu spends that counter, points or a gold pack. OpenPackAndApply rolls
 * first, then writes the stickers and raises OnSetUpdated. With ordered collections on, owned
 * counts per set are kept beside the save and weight the later rolls.
 */
#include "game/collections/CollectionController.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/base/Math.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/collections/album/AlbumMenuPage.h"
#include "game/collections/album/CollectionAlbumBook.h"
#include "game/collections/album/CollectionButtonView.h"
#include "game/collections/catalog/CatalogView.h"
#include "game/collections/packscene/PackSceneView.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

constexpr const char* AlbumButtonSource = "AlbumButton";
constexpr const char* StoreSource = "Store";
constexpr int TutorialPackStage = 1;
constexpr size_t StickerIndexRoom = 512;

int CompletedLevels(const CoreContainer& core) {
    return core.GameManager->LevelsProvider->CompletedAllLevelsCount();
}

} // namespace

void CollectionController::Init(CoreContainer& core) {
    _coreContainer = core;
    _setup = &core.ConfigParams().CollectionsSetup;
    _properties = &core.Save().CollectionsProperties;
    _goldPacksCount = (*core.GameManager->ItemResourceManager)[ItemResourceType::AlbumGoldPack];
    // The config, the save and the gold packs are bound before this check, so Enabled can read the
    // switch even when it is off.
    if (!_setup->EnableCollections)
        return;
    InitCollection(core);
    // Runs even if InitCollection stopped early, for want of levels or of a collection.
    AlbumMenuPage::ConfigureTab(core, *this);
}

void CollectionController::InitCollection(CoreContainer& core) {
    const Ref<CollectionButtonView> button = core.GameManager->UIHolder->CollectionButtonView;
    // Too few levels is no failure: the button is hidden, but _unavailable is not set as it is by
    // the two checks below.
    if (CompletedLevels(core) < _setup->EnableOnLevel) {
        if (button)
            button->Node().SetActive(false);
        return;
    }
    if (!SelectCurrentCollection(DateTime::UtcNow()))
        return Unavailable("No collection can be selected.");
    const auto data = std::ranges::find(CollectionDatas, _currentCollection->Id, &CollectionData::Id);
    // The message is put together from the current collection before Unavailable sets that pointer
    // to null.
    if (data == CollectionDatas.end())
        return Unavailable("CollectionData not found for collection '" + _currentCollection->Id + "'.");
    // This pointer, and the sticker pointers in the pools, refer to elements of CollectionDatas,
    // which must stay in place while they are used.
    _currentCollectionData = &*data;
    _totalStickers = 0;
    for (const CollectionSetData& set : _currentCollectionData->Sets)
        _totalStickers += static_cast<int>(set.Stickers.size());
    _packDropService = std::make_unique<StickerPackDropService>(_rng);
    BuildPacksIndex();
    BuildPoolsCache();
    // Happens once per save, as the stage then leaves 0. The counter is filled so that the first
    // pack needs no merges.
    if (_properties->CollectionTutorialStage == 0) {
        _properties->CollectionTutorialStage = TutorialPackStage;
        _properties->MergesToNextPack = _setup->MergesToNewPack;
    }
    if (button) {
        button->Init(core);
        button->Node().SetActive(_setup->EnableMergePack);
    }
}

// The rest of the album expects a collection whenever it is active, so without one it stays off for this scene.
void CollectionController::Unavailable(const std::string& why) {
    Logger::ErrorBy(*this, why);
    _unavailable = true;
    _currentCollection = nullptr;
    _currentCollectionProperty = nullptr;
    _currentCollectionData = nullptr;
}

bool CollectionController::Enabled() const {
    return _setup && _setup->EnableCollections;
}

// Reads the level count at each call, so the answer follows the player's progress without another
// Init.
bool CollectionController::Active() const {
    return Enabled() && !_unavailable && _coreContainer && CompletedLevels(*_coreContainer) >= _setup->EnableOnLevel;
}

bool CollectionController::IsStickerBookRewardEnable() const {
    return Active() && !_setup->EnableMergePack;
}

// A collection with a total of 0 counts as complete as soon as it has a record, since 0 >= 0,
// although GetCollectionProgress reports 0 for it.
bool CollectionController::IsCollectionComplete() const {
    return _currentCollectionProperty &&
           static_cast<int>(_currentCollectionProperty->OwnedStickersIds.size()) >= _totalStickers;
}

bool CollectionController::IsGrandPrizeClaimed() const {
    return _currentCollectionProperty && _currentCollectionProperty->GrandPrizeClaimed;
}

std::string CollectionController::OpenedPackText() const {
    return fmt::format("Default: {0};\n Gold: {1}", _properties->DefaultPackOppenedCount,
                       _properties->GoldPackOppenedCount);
}

// Selection.

bool CollectionController::SelectCurrentCollection(DateTime nowUtc) {
    // The index comes first, because both the loop over the records and IsUnlocked look
    // definitions up in it. It points into the config's list, which must not move.
    _definitionsById.clear();
    if (_setup->Collections.empty())
        return false;
    // Of two definitions with one id the first is the one that counts.
    for (const CollectionDefinition& definition : _setup->Collections)
        if (!definition.Id.empty())
            _definitionsById.try_emplace(definition.Id, &definition);

    CollectionProperty* latest = nullptr;
    const CollectionDefinition* latestDefinition = nullptr;
    // Of the saved records that are active, unlocked and still running, the one that started last
    // wins. On equal start times the earlier record in the list stays, as the comparison is
    // strict. Records whose definition is gone from the config are passed over.
    for (CollectionProperty& property : _properties->Collections) {
        const CollectionDefinition* definition = TryGetDefinition(property.Id);
        if (!definition || !definition->Active || !IsUnlocked(*definition, nowUtc) ||
            IsExpired(property, *definition, nowUtc))
            continue;
        if (!latest || GetStartUtc(property) > GetStartUtc(*latest)) {
            latest = &property;
            latestDefinition = definition;
        }
    }
    if (latest) {
        _currentCollection = latestDefinition;
        _currentCollectionProperty = latest;
        return true;
    }

    // No record is running, so the first definition in config order that is active and unlocked
    // gets its turn.
    const auto first = std::ranges::find_if(_setup->Collections, [&](const CollectionDefinition& definition) {
        return definition.Active && IsUnlocked(definition, nowUtc);
    });
    if (first == _setup->Collections.end())
        return false;
    // The counter starts full, so a newly selected collection offers a pack at once.
    _properties->MergesToNextPack = _setup->MergesToNewPack;
    _currentCollection = &*first;
    _currentCollectionProperty = &_properties->GetOrCreate(first->Id, nowUtc);
    // The loop above skips expired records, so the one found here may be from an earlier run and
    // is then restarted from now.
    if (IsExpired(*_currentCollectionProperty, *first, nowUtc))
        _currentCollectionProperty->Reset(nowUtc);
    return true;
}

const CollectionDefinition* CollectionController::TryGetDefinition(const std::string& id) const {
    if (id.empty())
        return nullptr;
    const auto found = _definitionsById.find(id);
    return found == _definitionsById.end() ? nullptr : found->second;
}

DateTime CollectionController::GetStartUtc(const CollectionProperty& property) {
    return property.StartTime.ToUniversalTime();
}

TimeSpan CollectionController::GetDuration(const CollectionDefinition& definition) {
    return TimeSpan::FromSeconds(definition.Duration);
}

bool CollectionController::IsExpired(const CollectionProperty& property, const CollectionDefinition& definition,
                                     DateTime nowUtc) {
    // Endless collections and those with a duration of 0 or less do not expire. Otherwise the end
    // itself counts as expired: with a duration of 3600, a start at 10:00:00 has expired at
    // 11:00:00.
    if (definition.Endless || definition.Duration <= 0)
        return false;
    return (nowUtc.ToUniversalTime() - GetStartUtc(property)).TotalSeconds() >= GetDuration(definition).TotalSeconds();
}

bool CollectionController::IsUnlocked(const CollectionDefinition& definition, DateTime nowUtc) const {
    // An empty or unknown predecessor locks nothing, while an endless one locks for good.
    // Otherwise the predecessor must have a saved record that has run out: if it was never
    // started, this collection stays locked.
    const CollectionDefinition* predecessor = TryGetDefinition(definition.ShowAfterCollection);
    if (!predecessor)
        return true;
    if (predecessor->Endless)
        return false;
    const CollectionProperty* record = _properties->TryGetCollection(predecessor->Id);
    return record && IsExpired(*record, *predecessor, nowUtc);
}

// Indexes.

void CollectionController::BuildPacksIndex() {
    _packsById.clear();
    // Of two packs with one id the later replaces the earlier, the opposite of the rule for
    // collections. The pointers refer to the config's list.
    for (const PackDefinition& pack : _setup->Packs)
        _packsById[pack.Id] = &pack;
}

void CollectionController::ClearOrderedCaches() {
    _orderedStickerToSetIndex.clear();
    _orderedBucketsByRarityIndex = {};
    _orderedSets.clear();
    // Until the data is built again, CreateOrderedContext hands out an empty context.
    _orderedDataBuilt = false;
}

// A set drops only with a SetSetup of its id; of two setups with one id the later counts.
std::vector<std::pair<const CollectionSetData*, const SetSetup*>> CollectionController::EligibleSets() const {
    std::unordered_map<std::string, const SetSetup*> setups;
    for (const SetSetup& setup : _currentCollection->SetSetups)
        if (!setup.Id.empty())
            setups[setup.Id] = &setup;
    // The sets keep the order of the data, and the ordered build numbers them by their position
    // here.
    std::vector<std::pair<const CollectionSetData*, const SetSetup*>> sets;
    for (const CollectionSetData& set : _currentCollectionData->Sets)
        if (const auto setup = setups.find(set.SetID); !set.SetID.empty() && setup != setups.end())
            sets.emplace_back(&set, setup->second);
    return sets;
}

bool CollectionController::IsEligible(const StickerDefinition& sticker) const {
    return sticker.CollectionId == _currentCollection->Id;
}

void CollectionController::BuildPoolsCache() {
    _poolsByRarity.clear();
    // Each rarity gets an entry even if no sticker has it, so an empty map in OpenPack means that
    // the pools were not built.
    for (int rarity = 0; rarity < StickerPackDropService::RarityCount; ++rarity)
        _poolsByRarity[Rarity{rarity}];
    ClearOrderedCaches();
    if (!_currentCollection || !_currentCollectionData)
        return;
    _setup->EnableOrderedCollections ? BuildFlatPoolsAndOrderedData() : BuildFlatPoolsOnly();
}

void CollectionController::BuildFlatPoolsOnly() {
    for (const auto& [set, setup] : EligibleSets())
        for (const StickerDefinition& sticker : set->Stickers)
            if (IsEligible(sticker))
                _poolsByRarity[sticker.Rarity].push_back(&sticker);
}

void CollectionController::BuildFlatPoolsAndOrderedData() {
    _orderedStickerToSetIndex.reserve(StickerIndexRoom);
    using ByRarity = std::array<std::vector<const StickerDefinition*>, StickerPackDropService::RarityCount>;
    // Collected by set and then by rarity, and turned round below once all sets are known.
    std::vector<ByRarity> byRarity;
    for (const auto& [set, setup] : EligibleSets()) {
        const int setIndex = static_cast<int>(_orderedSets.size());
        // Both references hold only for this pass, since adding the next set may move the
        // elements. The two lists grow together, so setIndex fits either.
        SetOrder& order = _orderedSets.emplace_back(SetOrder{setup->BonusWeight, setup->FadeStartProgress, 0, 0});
        ByRarity& lists = byRarity.emplace_back();
        for (const StickerDefinition& sticker : set->Stickers) {
            if (!IsEligible(sticker))
                continue;
            _poolsByRarity[sticker.Rarity].push_back(&sticker);
            ++order.Total;
            if (!sticker.Id.empty())
                _orderedStickerToSetIndex[sticker.Id] = setIndex;
            // The rarity comes from data and is checked before it serves as an array index. The
            // flat pool above takes the sticker whatever its value.
            if (const int value = static_cast<int>(sticker.Rarity);
                value >= 0 && value < StickerPackDropService::RarityCount)
                lists[static_cast<size_t>(value)].push_back(&sticker);
        }
    }
    // Regroups by rarity and leaves out empty pairs. If set 0 has no sticker of rarity 2 and set 1
    // has two, the bucket for 2 holds set 1 alone.
    for (size_t rarity = 0; rarity < _orderedBucketsByRarityIndex.size(); ++rarity)
        for (size_t set = 0; set < byRarity.size(); ++set)
            if (!byRarity[set][rarity].empty())
                _orderedBucketsByRarityIndex[rarity].push_back({static_cast<int>(set), byRarity[set][rarity]});
    _orderedDataBuilt = true;
    // Counting needs the finished sticker index and the full list of sets, so it comes last.
    RebuildOrderedOwnedCounts();
}

void CollectionController::RebuildOrderedOwnedCounts() {
    if (!_setup->EnableOrderedCollections)
        return;
    // The counts are only added to below, so without this a second rebuild would double them.
    for (SetOrder& set : _orderedSets)
        set.Owned = 0;
    for (const std::string& id : _currentCollectionProperty->OwnedStickersIds)
        ApplyOrderedOwnedCounts({id});
}

// Adds one for each id without checking whether it was counted before, so an id must be passed
// once only. Ids that are empty or not in the index are skipped.
void CollectionController::ApplyOrderedOwnedCounts(const std::vector<std::string>& newStickerIds) {
    for (const std::string& id : newStickerIds) {
        const auto found = id.empty() ? _orderedStickerToSetIndex.end() : _orderedStickerToSetIndex.find(id);
        if (found != _orderedStickerToSetIndex.end() && found->second >= 0 &&
            found->second < static_cast<int>(_orderedSets.size()))
            ++_orderedSets[static_cast<size_t>(found->second)].Owned;
    }
}

// Stays at 1 up to fadeStart, then falls in a straight line to 0 at full progress. With a
// fadeStart of 0.5, a progress of 0.75 gives 0.5. The early returns also keep the divisor from
// being 0.
float CollectionController::GetFadeFactor(float progress, float fadeStart) {
    if (progress >= 1)
        return 0;
    if (progress <= fadeStart || fadeStart == 1)
        return 1;
    return 1 - std::clamp((progress - fadeStart) / (1 - fadeStart), 0.0f, 1.0f);
}

StickerPackDropService::OrderedCollectionsContext CollectionController::CreateOrderedContext() {
    if (!_setup->EnableOrderedCollections || !_orderedDataBuilt)
        return {};
    _orderedSetWeightsScaledScratch.assign(_orderedSets.size(), 0);
    for (size_t i = 0; i < _orderedSets.size(); ++i) {
        const SetOrder& set = _orderedSets[i];
        // A set without eligible stickers is treated as complete, which avoids dividing by 0 and
        // takes its bonus away.
        const float progress =
            set.Total < 1 ? 1.0f
                          : std::clamp(static_cast<float>(set.Owned) / static_cast<float>(set.Total), 0.0f, 1.0f);
        const float fade = GetFadeFactor(progress, std::clamp(set.FadeStartProgress, 0.0f, 1.0f));
        // The bonus comes on top of a base of 1. A BonusWeight of 2 at a fade of 0.5 gives twice
        // the scale, and a completed set still keeps one times the scale.
        const float raw = (fade * std::max(set.BonusWeight, 0.0f) + 1) *
                          static_cast<float>(StickerPackDropService::OrderedSetWeightScale);
        // Rounded and limited as a double, because a value beyond the range of int could not be
        // cast. The floor of 1 keeps each set possible.
        const double rounded = std::nearbyint(static_cast<double>(raw));
        _orderedSetWeightsScaledScratch[i] = std::max(static_cast<int>(std::clamp(rounded, 1.0, 2.0e9)), 1);
    }
    // The context points at members, so the next call overwrites the weights it refers to.
    return {&_orderedBucketsByRarityIndex, &_orderedSetWeightsScaledScratch};
}

// Packs.

const PackDefinition& CollectionController::PackOf(PackId packId) const {
    const auto found = _packsById.find(packId);
    // Throws instead of returning null. OpenPackAndApply asks for the pack before it changes the
    // save, so an unknown id costs nothing.
    if (found == _packsById.end())
        throw std::out_of_range(fmt::format("Pack '{}' not found.", packId));
    return *found->second;
}

// Changes nothing in the save. It only reads the owned ids, and applying the result is left to
// OpenPackAndApply.
PackOpenResult CollectionController::Roll(const PackDefinition& pack, bool tutorial) {
    const StickerPackDropService::OrderedCollectionsContext context = CreateOrderedContext();
    const auto& owned = _currentCollectionProperty->OwnedStickersIds;
    const StickerPackDropService::OwnedIds ownedIds(owned.begin(), owned.end());
    if (tutorial) {
        try {
            return _packDropService->GetTutorialPack(pack, ownedIds, context);
        } catch (const std::logic_error& failure) {
            // Without ordered drops, or with the first set owned, the first pack is simply a pack.
            Logger::WarningBy(*this, fmt::format("The tutorial pack is a regular one: {}", failure.what()));
        }
    }
    return _packDropService->OpenPack(pack, _poolsByRarity, ownedIds, context);
}

PackOpenResult CollectionController::OpenPackAndApply(PackId packId, bool updateStarsView, bool tutorial) {
    if (!_currentCollectionProperty || !_packDropService)
        throw std::logic_error("Current collection is not initialized.");
    // The roll comes before any write, so if it throws, no sticker, star or counter has changed.
    PackOpenResult result = Roll(PackOf(packId), tutorial);

    for (const std::string& id : result.NewStickerIds)
        _currentCollectionProperty->AddSticker(id);
    // Adding just the new ids keeps the counts in step with the save without a full rebuild.
    if (_setup->EnableOrderedCollections && _orderedDataBuilt)
        ApplyOrderedOwnedCounts(result.NewStickerIds);
    // With stars off, the same amount for duplicates is paid out as Hard, and the collection's
    // record gets none.
    const bool stars = _setup->EnableStars;
    if (stars)
        _currentCollectionProperty->AddDuplicateStars(result.DuplicateStarsGained);
    ItemResource& starsResource =
        (*_coreContainer->GameManager
              ->ItemResourceManager)[stars ? ItemResourceType::CollectionStars : ItemResourceType::Hard];
    if (updateStarsView)
        starsResource.AddTotalAmount(result.DuplicateStarsGained, _initiatorId);
    else
        starsResource.AddActualAmount(result.DuplicateStarsGained, _initiatorId);
    // Raised once the stickers and the payment are in place, so that listeners read the new state.
    OnSetUpdated.Raise();
    ++(packId == PackId::Default ? _properties->DefaultPackOppenedCount : _properties->GoldPackOppenedCount);
    ValidateAndTrackCompleteSets();
    return result;
}

// Returns a roll without applying it: no sticker is added and no counter moves. The checks run
// first, so that an uninitialized collection gives a clear error instead of a null access.
PackOpenResult CollectionController::OpenPack(PackId packId) {
    if (!Enabled())
        throw std::logic_error("Collections are disabled.");
    if (!_currentCollection || !_currentCollectionProperty || !_currentCollectionData || !_packDropService)
        throw std::logic_error("Current collection is not initialized.");
    if (!_packsById.contains(packId))
        throw std::logic_error(fmt::format("Pack '{}' not found.", packId));
    if (_poolsByRarity.empty())
        BuildPoolsCache();
    return Roll(PackOf(packId), false);
}

void CollectionController::ValidateAndTrackCompleteSets() {
    if (!_currentCollectionData)
        return;
    for (const CollectionSetData& set : _currentCollectionData->Sets) {
        // CompletedSets remembers what was reported, so a set is tracked once per record and not
        // after each pack.
        if (_currentCollectionProperty->CompletedSets.Contains(set.SetID))
            continue;
        if (GetProgressForSet(set) >= static_cast<int>(set.Stickers.size())) {
            YebKitTrack::TrackAlbumCategoryComplete(set.SetID, CompletedLevels(*_coreContainer));
            _currentCollectionProperty->CompletedSets.Add(set.SetID);
        }
    }
}

// Counters.

void CollectionController::OnMerged() {
    if (!Active())
        return;
    int owned = 0;
    int total = 0;
    // A finished collection gathers no more merges.
    if (GetCollectionProgress(owned, total) >= 1)
        return;
    // The counter runs up to MergesToNewPack, not down to 0. With a goal of 10, 9 becomes 10 and
    // 10 stays; a saved 14 drops to 10.
    _properties->MergesToNextPack = std::max(std::min(_properties->MergesToNextPack + 1, _setup->MergesToNewPack), 0);
    OnMergesUpdated.Raise();
}

float CollectionController::GetMergePackProgress(int& current, int& target) const {
    current = _properties->MergesToNextPack;
    target = _setup->MergesToNewPack;
    // A goal of 0 gives no progress, so merges alone then never earn a pack.
    return target == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(target);
}

float CollectionController::GetCollectionProgress(int& current, int& total) const {
    current = _currentCollectionProperty ? static_cast<int>(_currentCollectionProperty->OwnedStickersIds.size()) : 0;
    total = _totalStickers;
    return total == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(total);
}

float CollectionController::GetGoldPackProgress(int& currentPoints, int& targetPoints) const {
    currentPoints = _currentCollectionProperty ? _currentCollectionProperty->PackCollectionCount : 0;
    targetPoints = _currentCollection ? _currentCollection->PointsTillGoldPack : 0;
    if (targetPoints == 0)
        return 0;
    // Surplus points are cut off here, but the out parameter still reports them in full.
    return std::clamp(static_cast<float>(currentPoints) / static_cast<float>(targetPoints), 0.0f, 1.0f);
}

// Negative amounts spend points. The addition saturates, so a large amount cannot wrap round.
void CollectionController::AddPoints(int amount) {
    if (_currentCollectionProperty)
        _currentCollectionProperty->PackCollectionCount =
            SaturatingAdd(_currentCollectionProperty->PackCollectionCount, amount);
}

std::optional<PackOpenResult> CollectionController::PurchaseGoldPull() {
    int points = 0;
    int target = 0;
    if (GetGoldPackProgress(points, target) < 1)
        return std::nullopt;
    PackOpenResult result = OpenPackAndApply(PackId::Gold, false, false);
    // Paid after the pack has been applied. The surplus is kept: 12 points with a target of 10
    // leave 2.
    AddPoints(-target);
    return result;
}

void CollectionController::DevAlbumMergesComplete() {
    _properties->MergesToNextPack = _setup->MergesToNewPack;
    OnMergesUpdated.Raise();
}

void CollectionController::OnPackButtonClicked() {
    Start(*this, OpenPackOrMenu());
}

// A roll that throws leaves the counter, the points and the gold packs as they were: each is spent after its pack.
Routine CollectionController::OpenPackOrMenu() {
    // Read once, because the spend below can use up the last gold pack, and the merge counter must
    // not be cleared on that account.
    const bool noItems = _goldPacksCount->ActualCount() <= 0;
    int merges = 0;
    int target = 0;
    if (GetMergePackProgress(merges, target) >= 1 || !noItems) {
        std::optional<PackOpenResult> result;
        std::string source = AlbumButtonSource;
        try {
            // Points go first, then a gold pack if there is one, and the merge counter last. A
            // pull paid with points while gold packs are in stock spends neither those packs nor
            // the counter.
            result = PurchaseGoldPull();
            if (!result && noItems) {
                const bool tutorial = _properties->CollectionTutorialStage == TutorialPackStage;
                result = OpenPackAndApply(PackId::Default, false, tutorial);
                // Only a default pack earns a point towards the next gold pull.
                AddPoints(1);
            } else if (!result) {
                result = OpenPackAndApply(PackId::Gold, false, false);
                _goldPacksCount->AddTotalAmount(-1, _initiatorId);
                source = StoreSource;
            }
            if (noItems)
                _properties->MergesToNextPack = 0;
        } catch (const std::exception& failure) {
            Logger::ExceptionOccuredBy(failure, *this, "opening a pack");
        }
        if (result) {
            YebKitTrack::TrackAlbumPackOpen(*result, source);
            const Ref<PackSceneView> scene = _coreContainer->GameManager->PackSceneView;
            // Counted after the spend, so that the last gold pack is followed by the free one.
            scene->Show(*result, _goldPacksCount->ActualCount() > 0);
            OnMergesUpdated.Raise();
            // The wait also ends when the scene is destroyed, or the routine would hang on a claim
            // that cannot come.
            co_await Until([scene] { return !scene || scene->Claimed; });
        }
    }
    // Asked again after the wait, since the count may have changed. Without gold packs the
    // catalogue opens, whether or not a pack was opened before.
    if (_goldPacksCount->ActualCount() <= 0)
        _coreContainer->GameManager->UIHolder->PopupManager->CatalogView->Open();
}

// Sets.

int CollectionController::GetProgressForSet(const CollectionSetData& set) const {
    // Counts through the set's own list, so owned stickers of other sets do not matter. Without a
    // record the answer is 0.
    return _currentCollectionProperty
               ? static_cast<int>(std::ranges::count_if(
                     set.Stickers, [this](const StickerDefinition& each) { return IsStickerClaimed(each); }))
               : 0;
}

int CollectionController::GetProgressForSetOnlySticked(const CollectionSetData& set) const {
    return _currentCollectionProperty
               ? static_cast<int>(std::ranges::count_if(
                     set.Stickers, [this](const StickerDefinition& each) { return IsStickerSticked(each); }))
               : 0;
}

void CollectionController::OpenSet(const CollectionSetData& set) {
    const Ref<CollectionAlbumBook> book = _coreContainer->GameManager->CollectionAlbumBook;
    book->Node().SetActive(true);
    book->OpenSet(set);
}

void CollectionController::CloseSet() {
    _coreContainer->GameManager->CollectionAlbumBook->Node().SetActive(false);
}

bool CollectionController::IsStickerClaimed(const StickerDefinition& sticker) const {
    return _currentCollectionProperty && _currentCollectionProperty->HasSticker(sticker.Id);
}

bool CollectionController::IsStickerSticked(const StickerDefinition& sticker) const {
    return _currentCollectionProperty && _currentCollectionProperty->HasStickerSticked(sticker.Id);
}

const SetSetup* CollectionController::GetSetRewards(std::string_view setId) const {
    if (!_currentCollection)
        return nullptr;
    const auto found = std::ranges::find(_currentCollection->SetSetups, setId, &SetSetup::Id);
    return found == _currentCollection->SetSetups.end() ? nullptr : &*found;
}

// Needs a current collection. Reading can add a record for the set, which is why the method is not
// const.
const OrderedSet<int>& CollectionController::GetSetProperties(std::string_view setId) {
    return _currentCollectionProperty->GetOrCreateSetReward(setId).CollectedRewards;
}

void CollectionController::ClaimSetRewards(std::string_view setId, const std::set<int>& rewardIndices) {
    for (const int index : rewardIndices)
        _currentCollectionProperty->SetRewardClaimed(setId, index);
    // Raised once for the whole group, after the last reward is marked.
    OnSetUpdated.Raise();
}

void CollectionController::SetStickerShowed(const StickerDefinition& sticker) {
    _currentCollectionProperty->StickSticker(sticker.Id);
    OnSetUpdated.Raise();
}

int CollectionController::GetNewCountForSet(const CollectionSetData& set) const {
    // New stickers are those owned but not yet stuck in: 5 owned and 3 stuck give 2. The floor
    // keeps the number from going below 0.
    return std::max(GetProgressForSet(set) - GetProgressForSetOnlySticked(set), 0);
}

int CollectionController::GetNewCountForAll() const {
    if (!_currentCollectionProperty)
        return 0;
    // Compares the two saved lists as a whole, without going through the sets.
    return static_cast<int>(_currentCollectionProperty->OwnedStickersIds.size()) -
           static_cast<int>(_currentCollectionProperty->StickedStickersIds.size());
}

int CollectionController::GetRecyclePrice() const {
    return _currentCollection ? _currentCollection->RecyclePrice : 0;
}

const std::vector<ItemResourceData>& CollectionController::GetCollectionRewards() const {
    // The empty list is a member, because a reference to a temporary would dangle.
    return _currentCollection ? _currentCollection->CompleteReward : _noRewards;
}

void CollectionController::ClaimGrandPrize() {
    // Only sets the flag; the rewards themselves are not granted here.
    if (_currentCollectionProperty)
        _currentCollectionProperty->GrandPrizeClaimed = true;
}

} // namespace game
