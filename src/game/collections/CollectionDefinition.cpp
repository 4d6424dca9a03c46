/*
 * Maps the configured collection types to JSON, pairing each key with its member and giving a
 * bound for the lists and most of the numbers. The types nest: a collection describes its set
 * setups, and those their rewards.
 */
#include "game/collections/CollectionDefinition.h"

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {

void SetReward::Describe(JsonFields& fields) {
    fields("progress", Progress);
    fields.AtMost("completeReward", CompleteReward, ConfigBounds::Parts);
}

void SetSetup::Describe(JsonFields& fields) {
    fields("id", Id);
    fields.AtMost("rewards", Rewards, ConfigBounds::Parts);
    fields.AtLeast("bonusWeight", BonusWeight, 0);
    fields("fadeStartProgress", FadeStartProgress);
}

void CollectionDefinition::Describe(JsonFields& fields) {
    fields("id", Id);
    fields.AtMost("setSetups", SetSetups, ConfigBounds::Entries);
    fields("active", Active);
    fields("endless", Endless);
    fields.AtLeast("duration", Duration, 0);
    fields("showAfterCollection", ShowAfterCollection);
    // The minimum is 1 here, above the member's default of 0. Duration may be 0, which means no
    // expiry.
    fields.AtLeast("pointsTillGoldPack", PointsTillGoldPack, 1);
    fields.AtLeast("recyclePrice", RecyclePrice, 0);
    fields.AtMost("completeReward", CompleteReward, ConfigBounds::Parts);
}

} // namespace game
