#pragma once

#include "engine/base/Signal.h"
#include "game/core/save/StatsProperties.h"

namespace game {

/// Counts what the player does, for the life of the save; quests measure their progress by it.
class StatsService : public Object {
public:
    explicit StatsService(StatsProperties& statsProperties) : _statsProperties(statsProperties) {}

    /// Enters an action that was never counted into the save, as 0.
    std::int64_t GetValueForStat(UserAction action) { return _statsProperties.UserActionCounts[action]; }
    void AddValueForStat(UserAction action, std::int64_t count);

    std::int64_t GetPlantedStat(ItemResourceType type) const { return _statsProperties.PlantCounts.ValueOr(type, 0); }
    std::int64_t GetAllPlantedStat() const;
    void PlantPlanted(ItemResourceType type, std::int64_t count);

    /// Counted from 1; 0 when the kind was never planted.
    std::int64_t GetMaxLevelPlantStat(FarmResourceType type) const;
    /// Takes the plant's own level, which counts from 0.
    void TrySetMaxPlantLevel(FarmResourceType type, int level);

    std::int64_t GetResourceSoldCount(ItemResourceType type) const;
    void ResourceSold(ItemResourceType type, std::int64_t count);

    /// With the amount just added.
    Signal<UserAction, std::int64_t> OnActionUpdated;
    /// With the new total, or the new highest level.
    Signal<ItemResourceType, std::int64_t> OnPlantPlanted;
    Signal<FarmResourceType, int> OnMaxPlantLevelUpdated;
    Signal<ItemResourceType, std::int64_t> OnResourceSold;

private:
    StatsProperties& _statsProperties;
};

} // namespace game
