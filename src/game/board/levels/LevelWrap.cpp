/*
 * Answers each question about a play-through from its bundle or its save record at the time of
 * asking, so no answer here is a stored copy.
 */
#include "game/board/levels/LevelWrap.h"

#include "game/board/levels/BundleInfo.h"
#include "game/core/save/CoreProperties.h"

namespace game {

LevelWrap::LevelWrap(LevelCyclicId id, const LevelConfig& config, BundleInfo& bundle, LevelProperties* properties,
                     Owned<LevelSceneParametres> sceneParameters, bool locked)
    : Id(id), Config(config), Properties(properties), SceneParameters(std::move(sceneParameters)), Locked(locked),
      _bundleInfo(bundle) {
    // A bundle that is already loaded gets no subscription, so listeners of such a wrap should
    // check IsLoaded instead of waiting for an event.
    if (!bundle.IsLoaded())
        bundle.Subscribe(*this);
}

bool LevelWrap::IsLoaded() const {
    return _bundleInfo->IsLoaded();
}

std::shared_ptr<const Level> LevelWrap::GetLevel() const {
    return _bundleInfo->FindLevel(Id.Id);
}

bool LevelExtensions::IsLevelCompleted(LevelCyclicId id, const CoreProperties& save) {
    // Without a record the level counts as not completed.
    const LevelProperties* record = save.LevelProperties.Find(id);
    return record && record->CompletedLevel && record->CompletedPicture;
}

bool LevelExtensions::IsLevelStarted(LevelCyclicId id, const CoreProperties& save) {
    const LevelProperties* record = save.LevelProperties.Find(id);
    return record && record->IsLevelStarted;
}

} // namespace game
