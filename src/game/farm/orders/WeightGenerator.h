#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Prelude.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

/// Spreads a total weight over crops in a bell curve about the newest one, leaving each a share of at least minChance.
namespace WeightGenerator {

void ApplyNormalWeightsInPlace(OrderedMap<ItemResourceType, int>& weights, ItemResourceType lastUnlocked,
                               int offsetLeft, float strength, float minChance, int scale);
/// -1 when it is not there.
int IndexOf(const OrderedMap<ItemResourceType, int>& weights, ItemResourceType value);

} // namespace WeightGenerator

/// Picks up to three crops of the candidates by weight, without picking one twice.
class FarmLootPicker {
public:
    explicit FarmLootPicker(const OrderedMap<ItemResourceType, int>& weights) : _globalWeights(weights) {}

    OrderedMap<ItemResourceType, int> PickSpawnItems(const OrderedMap<ItemResourceType, int>& candidates) const;
    static int SamplePickCount();
    static OrderedMap<ItemResourceType, int>
    SampleWithoutReplacement(const OrderedMap<ItemResourceType, int>& candidates,
                             const OrderedMap<ItemResourceType, int>& weights, int k);

private:
    const OrderedMap<ItemResourceType, int>& _globalWeights;
};

} // namespace game
