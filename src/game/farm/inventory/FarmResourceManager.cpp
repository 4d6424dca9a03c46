/*
 * Owns one entry per kind and level over the saved records, and passes the change signals of each
 * entry on through its own two signals. Init has to run before a lookup, because a miss goes to
 * the save for its record.
 */
#include "game/farm/inventory/FarmResourceManager.h"

#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreProperties.h"
#include "game/farm/FarmResourceTypeHelper.h"

namespace game {

void FarmResourceManager::Init(CoreContainer& core) {
    _save = &core.Save().FarmProperties;
    for (FarmResourceProperties& record : _save->Resources) {
        const FarmItemID id{record.Type, record.Level};
        // A linear search is enough to skip a second record of the same pair; that record gets no
        // entry.
        const bool known = std::ranges::any_of(_items, [id](const auto& item) { return item->ItemID() == id; });
        if (!known)
            Add(record);
    }
}

FarmItemData* FarmResourceManager::operator[](FarmItemID id) {
    for (const auto& item : _items)
        if (item->ItemID() == id)
            return item.get();
    // A failure to make the record is logged and turned into null, so callers have to test the
    // pointer before using it.
    try {
        return &Add(_save->GetOrCreate(id.ResourceType, id.Level));
    } catch (const std::exception& exception) {
        Logger::ExceptionOccuredBy(exception, *this, "GetOrCreate");
        return nullptr;
    }
}

FarmItemData& FarmResourceManager::Add(FarmResourceProperties& record) {
    FarmItemData& item = *_items.emplace_back(MakeOwned<FarmItemData>(record));
    // One subscription on the manager thus covers entries that are made later too.
    item.OnActualItemChanged.Subscribe(*this, [this](FarmItemData& changed) { OnActualItemChanged.Raise(changed); });
    item.OnVisualItemChanged.Subscribe(*this, [this](FarmItemData& changed) { OnVisualItemChanged.Raise(changed); });
    return item;
}

std::vector<Ref<FarmItemData>> FarmResourceManager::GetAllPlants() const {
    std::vector<Ref<FarmItemData>> plants;
    // Entries stay in the list at a count of 0, hence the test on the count.
    for (const auto& item : _items)
        if (IsPlant(item->Type()) && item->ActualCount() > 0)
            plants.push_back(*item);
    return plants;
}

bool FarmResourceManager::IsPlant(FarmResourceType type) {
    return FarmResourceTypeHelper::ToResource(type) != ItemResourceType::None;
}

} // namespace game
