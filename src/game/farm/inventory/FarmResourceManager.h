#pragma once

#include <vector>

#include "game/farm/inventory/FarmItemData.h"

namespace game {

class CoreContainer;
struct FarmProperties;

/// The farm's storage of seedlings and plants that wait for a free cell, keyed by kind and level.
class FarmResourceManager final : public Object {
public:
    /// Loads the saved entries. Of two records of one kind and level, the first is the one used.
    void Init(CoreContainer& core);

    /// Creates the entry, and its saved record, the first time a pair is asked for; null when that fails.
    FarmItemData* operator[](FarmItemID id);
    /// The plants held, in the order that the entries were made.
    std::vector<Ref<FarmItemData>> GetAllPlants() const;
    static bool IsPlant(FarmResourceType type);

    Signal<FarmItemData&> OnActualItemChanged;
    Signal<FarmItemData&> OnVisualItemChanged;

private:
    FarmItemData& Add(FarmResourceProperties& record);

    FarmProperties* _save = nullptr;
    std::vector<Owned<FarmItemData>> _items;
};

} // namespace game
