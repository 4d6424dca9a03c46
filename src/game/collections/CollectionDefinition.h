#pragma once

#include <string>
#include <vector>

#include "game/core/resources/ItemResourceData.h"

namespace game {

/// What a set pays once a fraction of it is owned.
struct SetReward {
    float Progress = 0.0f;
    std::vector<ItemResourceData> CompleteReward{};

    void Describe(JsonFields& fields);
};

struct SetSetup {
    std::string Id{};
    /// Saves name a claimed reward by its position here.
    std::vector<SetReward> Rewards{};
    /// Extra drop weight while the set is incomplete; it fades to 0 from the owned fraction FadeStartProgress on.
    float BonusWeight = 0.0f;
    float FadeStartProgress = 0.0f;

    void Describe(JsonFields& fields);
};

/// One album collection, as configured.
struct CollectionDefinition {
    std::string Id{};
    std::vector<SetSetup> SetSetups{};
    bool Active = false;
    bool Endless = false;
    /// Seconds; 0 or less never expires.
    int Duration = 0;
    /// The collection that must have expired first.
    std::string ShowAfterCollection{};
    int PointsTillGoldPack = 0;
    int RecyclePrice = 0;
    std::vector<ItemResourceData> CompleteReward{};

    void Describe(JsonFields& fields);
};

} // namespace game
