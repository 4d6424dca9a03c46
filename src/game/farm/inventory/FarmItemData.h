#pragma once

#include "engine/base/Signal.h"
#include "game/core/resources/ShownCount.h"
#include "game/farm/FarmItemID.h"

namespace game {

struct FarmResourceProperties;

/// The unplanted seedlings or plants of one kind and level. The ledger is saved in the same call that changes it; the
/// shown count follows as reward icons land.
class FarmItemData final : public Object {
public:
    /// The record must outlive the entry; both live as long as the save document.
    explicit FarmItemData(FarmResourceProperties& record);

    FarmResourceType Type() const { return _type; }
    int Level() const { return _level; }
    FarmItemID ItemID() const { return {_type, _level}; }
    /// Never below 0.
    int ActualCount() const { return _actualCount; }
    /// Between 0 and the ledger.
    int VisualCount() const { return _shown.Value(); }

    void AddActualAmount(int amount);
    void AddVisualAmount(int amount);
    void AddTotalAmount(int amount);

    Signal<int> OnActualCountChanged;
    Signal<int> OnVisualCountChanged;
    Signal<FarmItemData&> OnActualItemChanged;
    Signal<FarmItemData&> OnVisualItemChanged;

private:
    void Save() const;

    FarmResourceProperties* _record;
    FarmResourceType _type;
    int _level;
    int _actualCount;
    ShownCount _shown;
};

} // namespace game
