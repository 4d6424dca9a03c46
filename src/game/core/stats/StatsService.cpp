/*
 * Keeps the player's running totals in the save and tells listeners when they change. The adding
 * methods go through AddTo, which stops at the limit of the type instead of wrapping, and then
 * raise their signal. The reading methods here change nothing in the save.
 */
#include "game/core/stats/StatsService.h"

#include "engine/base/Numeric.h"

namespace game {
namespace {

std::int64_t AddTo(std::int64_t& total, std::int64_t count) {
    return total = SaturatingAdd(total, count);
}

} // namespace

void StatsService::AddValueForStat(UserAction action, std::int64_t count) {
    AddTo(_statsProperties.UserActionCounts[action], count);
    OnActionUpdated.Raise(action, count);
}

std::int64_t StatsService::GetAllPlantedStat() const {
    std::int64_t total = 0;
    for (const auto& [type, count] : _statsProperties.PlantCounts)
        AddTo(total, count);
    return total;
}

void StatsService::PlantPlanted(ItemResourceType type, std::int64_t count) {
    // AddTo updates the save before Raise runs, so a handler that asks for the count already sees
    // the new total.
    OnPlantPlanted.Raise(type, AddTo(_statsProperties.PlantCounts[type], count));
}

std::int64_t StatsService::GetMaxLevelPlantStat(FarmResourceType type) const {
    return _statsProperties.MaxPlantLevels.ValueOr(type, 0);
}

void StatsService::TrySetMaxPlantLevel(FarmResourceType type, int level) {
    const int reached = SaturatingAdd(level, 1);
    const int* highest = _statsProperties.MaxPlantLevels.Find(type);
    // An equal level changes nothing either: with 5 stored, level 4 gives 5 and returns, while
    // level 5 stores 6 and raises the signal.
    if (highest && *highest >= reached)
        return;
    _statsProperties.MaxPlantLevels[type] = reached;
    OnMaxPlantLevelUpdated.Raise(type, reached);
}

std::int64_t StatsService::GetResourceSoldCount(ItemResourceType type) const {
    return _statsProperties.SoldResourceCount.ValueOr(type, 0);
}

void StatsService::ResourceSold(ItemResourceType type, std::int64_t count) {
    OnResourceSold.Raise(type, AddTo(_statsProperties.SoldResourceCount[type], count));
}

} // namespace game
