#include "game/collections/CollectionDefinition.h"

#include "engine/json/JsonMapping.h"

namespace game {

void SetReward::Describe(JsonFields& fields) {
    fields("progress", Progress);
    fields("completeReward", CompleteReward);
}

void SetSetup::Describe(JsonFields& fields) {
    fields("id", Id);
    fields("rewards", Rewards);
    fields("bonusWeight", BonusWeight);
    fields("fadeStartProgress", FadeStartProgress);
}

void CollectionDefinition::Describe(JsonFields& fields) {
    fields("id", Id);
    fields("setSetups", SetSetups);
    fields("active", Active);
    fields("endless", Endless);
    fields("duration", Duration);
    fields("showAfterCollection", ShowAfterCollection);
    fields("pointsTillGoldPack", PointsTillGoldPack);
    fields("recyclePrice", RecyclePrice);
    fields("completeReward", CompleteReward);
}

} // namespace game
