#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/core/resources/ItemResource.h"

namespace game {

struct CoreProperties;
struct Params;

/// Everything that the player holds, built from the save for each game scene; every ledger change goes straight back.
class ItemResourceManager : public Object {
public:
    /// Both must outlive the manager.
    void Init(CoreProperties& save, const Params& params);

    /// Throws std::out_of_range for a type that is not held, such as a board item.
    ItemResource& operator[](ItemResourceType type) const;
    bool ContainsKey(ItemResourceType type) const { return _resources.Contains(type); }

    /// These are 0 for all but the two energies.
    int GetCapacity(ItemResourceType type) const;
    float GetRechargeTime(ItemResourceType type) const;

    static bool IsFarmResource(ItemResourceType type);
    std::vector<Ref<ItemResource>> GetAllFarmResources() const;

    /// For analytics: the size of each requested change, once the ledger has it. A change of 0 is an outcome.
    Signal<ItemResourceType, int, CollectableInitiatorId> OnResourceIncome;
    Signal<ItemResourceType, int, CollectableInitiatorId> OnResourceOutcome;
    /// A crop's shown count has changed.
    Signal<ItemResource&> OnVisualFarmItemChanged;

private:
    void LoadBookBoosterResources();
    void Hold(ItemResourceType type);
    int SavedCount(ItemResourceType type) const;
    void WriteBack(ItemResource& resource);
    void ReportMovement(ItemResourceType type, int amount, CollectableInitiatorId initiator);

    CoreProperties* _save = nullptr;
    const Params* _params = nullptr;
    OrderedMap<ItemResourceType, Owned<ItemResource>> _resources;
};

} // namespace game
