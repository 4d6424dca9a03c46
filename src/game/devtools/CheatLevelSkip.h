#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Ref.h"
#include "game/Prelude.h"
#include "game/board/levels/LevelCyclicId.h"

namespace game {

struct CoreProperties;
struct Level;
class LevelsProvider;

/// The developer's level skip: which play-throughs it completes, and how it writes them into the save.
namespace CheatLevelSkip {

struct Entry {
    LevelCyclicId Id;
    std::shared_ptr<const game::Level> Level;
};
using Levels = std::vector<Entry>;

/// The first play-through of the window, or none in the loop that the player has reached.
LevelCyclicId FirstGameLevel(const LevelsProvider& provider);

/// Up to `count` play-throughs that are not completed, in play order from the current loop on, loading the content of
/// each. Only the current loop with `currentLoopOnly`. Throws std::runtime_error when a level cannot be had.
Task<Levels> Collect(Ref<LevelsProvider> provider, const CoreProperties* save, int count, bool currentLoopOnly);

/// Each one completed, merged and stuck, as if it had been played.
void Mark(const Levels& levels, CoreProperties& save);

} // namespace CheatLevelSkip

} // namespace game
