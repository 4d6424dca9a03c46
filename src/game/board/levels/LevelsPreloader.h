#pragma once

#include <set>

#include "engine/async/Routine.h"
#include "game/board/levels/BundleInfo.h"
#include "game/board/levels/LevelCyclicId.h"
#include "game/core/startup/ProgressTracker.h"

namespace game {

struct CoreProperties;
struct LevelConfig;
struct LevelsSetup;

/// Works out the order of the levels and the player's progress before each game scene, and fetches the content that
/// comes next. What it holds changes only in Preload.
class LevelsPreloader final : public Object {
public:
    /// The setup and the save must outlive it.
    LevelsPreloader(const LevelsSetup& levelsSetup, const CoreProperties& save, BundlesHandler bundlesHandler);
    LevelsPreloader(const LevelsPreloader&) = delete;

    /// Ends when the playable levels have their content; the rest goes on loading in the background.
    Task<> Preload();
    /// Points a remote location at the configured endpoint.
    std::string TransformInternalId(const std::string& location) const;
    /// The next play-throughs that are not completed, in play order; fewer only when there is no level.
    std::vector<LevelCyclicId> Upcoming(int count) const;

    ProgressTracker Progress;
    std::map<LevelId, Ref<BundleInfo>> BundlesByLevel;

    /// The enabled levels that have content: the regular ones in play order, the special ones as configured.
    std::vector<const LevelConfig*> OrderedConfigs;
    std::map<LevelId, const LevelConfig*> ConfigsByLevel;
    std::vector<const LevelConfig*> SpecialConfigs;
    std::map<LevelId, const LevelConfig*> SpecialConfigsByLevel;
    /// The loop of each level's first completed record.
    std::map<LevelId, int> CompletedLevelLoop;
    int CurrentMaxLoop = 0;
    std::set<LevelId> CompletedLevels;
    /// Regular levels completed at least once: the measure behind every unlock.
    int CompletedUniqLevelsCount = 0;
    /// Completed play-throughs of all levels.
    int CompletedAllLevelsCount = 0;
    /// How many levels can be played at once.
    int AvailableLevelsCount = 0;

private:
    using Bundles = std::vector<Ref<BundleInfo>>;

    void ListLevels();
    void CountCompleted();
    void OrderLevels();
    std::vector<std::shared_ptr<const Level>> OpenWindow() const;
    void AddIfMissing(Bundles& bundles, LevelId level) const;
    Task<> LoadHighPriority(Bundles bundles);
    Routine LoadLowPriority(Bundles bundles);

    const LevelsSetup& _levelsSetup;
    const CoreProperties& _save;
    BundlesHandler _bundlesHandler;
    /// Keeps the play window's art decoded across a restart.
    std::vector<std::shared_ptr<const Level>> _window;
    RoutineHandle _backgroundLoad;
};

} // namespace game
