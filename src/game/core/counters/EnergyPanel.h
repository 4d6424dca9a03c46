#pragma once

#include "game/core/counters/ResourceCounter.h"

namespace game {

class EnergyProducer;
class WaitActivityWrap;

/// The counter of one of the two energies. It owns the producer that refills it, which runs on while it is hidden.
class EnergyPanel final : public ResourceCounter {
public:
    void Init(CoreContainer& core);
    ItemResourceType ItemType() const { return _itemType; }

    /// Marks the icon while the power booster runs.
    void ShowBoosting(bool boosting) const;

    void Update() override;

private:
    friend void LayOut(EnergyPanel& panel, Ui ui, ItemResourceType type);

    void UpdateCount(int amount) override;

    ItemResourceType _itemType = ItemResourceType::Energy;
    Ref<Label> _energyTimeText;
    const char* _energyBlueSprite = nullptr;
    const char* _energyBoostSprite = nullptr;
    Owned<WaitActivityWrap> _timer;
    Owned<EnergyProducer> _energyProducer;
};

} // namespace game
