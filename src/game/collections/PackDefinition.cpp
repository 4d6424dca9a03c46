#include "game/collections/PackDefinition.h"

#include "engine/json/JsonMapping.h"

namespace game {

void RarityWeight::Describe(JsonFields& fields) {
    fields("rarity", Rarity);
    fields("weight", Weight);
}

void SlotDefinition::Describe(JsonFields& fields) {
    fields("rarityWeights", RarityWeights);
    fields("minRarity", MinRarity);
}

void PackDefinition::Describe(JsonFields& fields) {
    fields("id", Id);
    fields("slots", Slots);
    fields("guaranteeNewCount", GuaranteeNewCount);
}

} // namespace game
