/*
 * Ties the pack settings to their JSON names and limits: weights and the new-sticker count have a
 * floor of 0, and both lists are capped at ConfigBounds::Parts.
 */
#include "game/collections/PackDefinition.h"

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {

void RarityWeight::Describe(JsonFields& fields) {
    fields("rarity", Rarity);
    // A weight of 0 fits this bound; BuildSlotWeights later leaves such an entry out.
    fields.AtLeast("weight", Weight, 0);
}

void SlotDefinition::Describe(JsonFields& fields) {
    fields.AtMost("rarityWeights", RarityWeights, ConfigBounds::Parts);
    fields("minRarity", MinRarity);
}

void PackDefinition::Describe(JsonFields& fields) {
    fields("id", Id);
    fields.AtMost("slots", Slots, ConfigBounds::Parts);
    fields.AtLeast("guaranteeNewCount", GuaranteeNewCount, 0);
}

} // namespace game
