#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include <deque>
#include <vector>

#include "engine/async/Routine.h"
#include "game/core/config/FarmLevelConfig.h"

namespace game {

class CoreContainer;
class FarmController;
class GameManager;
class ItemResource;
struct LevelRewardsProperties;

/// The farm's level: experience from orders buys levels along a power curve, each level pays a reward, and the farm
/// level sizes what completed pictures send to the farm.
class FarmLevelController final : public Component {
public:
    void Init(CoreContainer& core);

    /// The experience needed to leave `level`, at least 1.
    int CostForLevel(int level) const;
    int CostForCurrentLevel() const;
    void UpdateExperience(int exp);
    /// What reaching `level` pays.
    LevelRewardData GetItemRewardList(int level) const;
    /// Rolls a completed picture's farm rewards, returns them and keeps them to be paid at the next start.
    void GetStickingRewardList(std::vector<ItemResourceData>& itemResourceData,
                               std::vector<FarmResourceData>& farmResourceData);
    int CalculateWaterCountOLD() const;
    /// The developer's level completion: the farm keeps the rewards of a completed picture, as the panel would.
    void DevSkipLevel();

    const FarmLevelConfig& Config() const { return *_config; }

private:
    Routine PayUnclaimed();
    void ShowNextLevelUp();
    FarmController& Farm() const;

    Ref<CoreContainer> _core;
    Ref<GameManager> _gameManager;
    const FarmLevelConfig* _config = nullptr;
    Ref<ItemResource> _experience;
    Ref<ItemResource> _level;
    LevelRewardsProperties* _save = nullptr;
    double _a = 0;
    double _b = 0;
    bool _levelingUp = false;
    /// Levels reached whose windows wait for the one before to close.
    std::deque<int> _levelsToShow;
};

} // namespace game
