#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "game/core/save/ResourcesMovementsData.h"

namespace game {

class ItemResourceManager;

/// Sums up the changes of resources by direction, type and cause in the save, and sends the sums every 40 seconds.
class ResourcesAnalytics final : public Component {
public:
    /// From now on it hears of every change from the manager, which need not be initialised yet.
    void Init(ItemResourceManager& resources, ResourcesMovementsData& buffer);

    /// `delta` is the size of the change, and the ledger already has it.
    void OnResourceIncome(ItemResourceType resourceType, int delta, CollectableInitiatorId initiatorId,
                          int addToResult = 0);
    void OnResourceOutcome(ItemResourceType resourceType, int delta, CollectableInitiatorId initiatorId);

    /// Sends the buffer and empties it.
    void SendEvent();
    void ResetData() { _storage->Reset(); }
    std::span<const ResourceMovementData> ResourcesMovementsDatas() const;

    /// Logs whether the buffered changes of each type add up to its ledger.
    void CheckSum() const;
    /// Incomes and outcomes alike.
    int GetDeltaByType(ItemResourceType type) const;

private:
    void Record(bool income, ItemResourceType type, int delta, CollectableInitiatorId initiator, int addToResult);
    int CountOf(ItemResourceType type) const;
    Routine SendRepeatedly();

    Ref<ItemResourceManager> _itemResourceManager;
    ResourcesMovementsData* _storage = nullptr;
    float _repeatTimer = 40;
    RoutineHandle _sendRoutine;
};

} // namespace game
