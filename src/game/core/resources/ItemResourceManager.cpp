/*
 * Builds one ItemResource for each held type from the save and keeps the two in step. Init fills
 * the table through Hold, which loads the count and then subscribes to the resource's signals.
 * From then on a change made on the resource itself comes back here, is reported as income or
 * outcome, and is written to the save. Counts live either in a member of their own or in the
 * shared ItemResourceCounts table, and OwnMemberOf decides which for both loading and writing.
 */
#include "game/core/resources/ItemResourceManager.h"

#include <array>
#include <stdexcept>

#include "engine/base/Numeric.h"
#include "game/core/config/Params.h"
#include "game/core/save/CoreProperties.h"

namespace game {
namespace {

using enum ItemResourceType;

// Held in each scene whatever the configuration says; other types join only through the book
// boosters.
constexpr std::array AlwaysHeld = {
    Energy,       Hard,       PowerBooster,   AutoMergeBooster, TimeSkipBooster, EventEnergy, Hint,
    KeySticker,   Soft,       FarmExperience, FarmLevel,        Water,           Tomato,      Wheat,
    Pumpkin,      Strawberry, Eggplant,       FlowerWhite,      Carrot,          PuzzleItem,  CollectionStars,
    AlbumGoldPack};

constexpr int FirstSoftCount = 10;
constexpr int FirstFarmLevel = 1;

// Null for the resources that share ItemResourceCounts.
int* OwnMemberOf(CoreProperties& save, ItemResourceType type) {
    // SavedCount and WriteBack both use this choice, so a type moved to or from its own member is
    // then looked for in the new place, and a count saved in the old one is not found.
    switch (type) {
    case Energy: return &save.EnergyCount;
    case Hard: return &save.GemCount;
    case PowerBooster: return &save.PowerBoosterProperties.CountBoosters;
    case AutoMergeBooster: return &save.AutoMergeBoosterProperties.CountBoosters;
    case TimeSkipBooster: return &save.TimeSkipBoosterProperties.CountBoosters;
    case EventEnergy: return &save.EventEnergyCount;
    case Hint: return &save.HintsCount;
    default: return nullptr;
    }
}

// Used only when the shared table has no entry for the type; a saved 0 stays 0.
int FirstCountOf(const Params& params, ItemResourceType type) {
    switch (type) {
    case Soft: return FirstSoftCount;
    case FarmLevel: return FirstFarmLevel;
    case Water: return params.FarmSetup.WaterSetup.InitialWaterCount;
    default: return 0;
    }
}

} // namespace

void ItemResourceManager::Init(CoreProperties& save, const Params& params) {
    // Both pointers are set before the first Hold, which reads saved counts and first counts
    // through them.
    _save = &save;
    _params = &params;
    _resources.clear();
    for (const ItemResourceType type : AlwaysHeld)
        Hold(type);
    LoadBookBoosterResources();
}

void ItemResourceManager::LoadBookBoosterResources() {
    for (const BookBoosterSetup& booster : _params->BookStickingSetup.BookBoosters) {
        // Boosters may share a type with each other or with AlwaysHeld. A second Hold would
        // subscribe again, and each change would be reported twice.
        if (booster.ItemResourceType != ItemResourceType::None && !ContainsKey(booster.ItemResourceType))
            Hold(booster.ItemResourceType);
    }
}

void ItemResourceManager::Hold(ItemResourceType type) {
    ItemResource& resource = *_resources.GetOrAdd(type, MakeOwned<ItemResource>(type, SavedCount(type)));
    // This signal is raised before OnActualItemChanged, so listeners to income and outcome see the
    // new ledger but still the old count in the save.
    resource.OnAmountRequested.Subscribe(
        *this, [this, type](int amount, CollectableInitiatorId initiator) { ReportMovement(type, amount, initiator); });
    // Subscribed after the count is loaded, so loading itself writes nothing to the save.
    resource.OnActualItemChanged.Subscribe(*this, &ItemResourceManager::WriteBack);
    if (IsFarmResource(type))
        resource.OnVisualItemChanged.Subscribe(*this,
                                               [this](ItemResource& crop) { OnVisualFarmItemChanged.Raise(crop); });
}

int ItemResourceManager::SavedCount(ItemResourceType type) const {
    const int* member = OwnMemberOf(*_save, type);
    return member ? *member : _save->ItemResourceCounts.ValueOr(type, FirstCountOf(*_params, type));
}

void ItemResourceManager::WriteBack(ItemResource& resource) {
    // A type without its own member gets its table entry here, on its first change; until then its
    // first count is worked out anew at each load.
    int* member = OwnMemberOf(*_save, resource.Type());
    (member ? *member : _save->ItemResourceCounts[resource.Type()]) = resource.ActualCount();
}

void ItemResourceManager::ReportMovement(ItemResourceType type, int amount, CollectableInitiatorId initiator) {
    if (amount > 0)
        OnResourceIncome.Raise(type, amount, initiator);
    else
        OnResourceOutcome.Raise(type, SaturatingMultiply(amount, -1), initiator);
}

// Const covers the table only; the resource returned can be changed, and its signals still reach
// the save.
ItemResource& ItemResourceManager::operator[](ItemResourceType type) const {
    const Owned<ItemResource>* resource = _resources.Find(type);
    if (!resource)
        throw std::out_of_range(fmt::format("The resource {} is not held", type));
    return **resource;
}

int ItemResourceManager::GetCapacity(ItemResourceType type) const {
    const ItemResourcesSetup& setup = _params->ItemResourcesSetup;
    return type == Energy ? setup.EnergyCapacity : type == EventEnergy ? setup.EventEnergyCapacity : 0;
}

float ItemResourceManager::GetRechargeTime(ItemResourceType type) const {
    const ItemResourcesSetup& setup = _params->ItemResourcesSetup;
    return static_cast<float>(type == Energy        ? setup.EnergyRechargeTime
                              : type == EventEnergy ? setup.EventEnergyRechargeTime
                                                    : 0);
}

bool ItemResourceManager::IsFarmResource(ItemResourceType type) {
    // Rests on the enum's order: crops must stay together, with Tomato first and Carrot last, and
    // a type placed between them counts as a crop.
    return type >= Tomato && type <= Carrot;
}

// The references point to the manager's own resources, so a later change of a count shows through
// them.
std::vector<Ref<ItemResource>> ItemResourceManager::GetAllFarmResources() const {
    std::vector<Ref<ItemResource>> crops;
    for (const auto& [type, resource] : _resources) {
        if (IsFarmResource(type))
            crops.emplace_back(*resource);
    }
    return crops;
}

} // namespace game
