#pragma once

#include "game/board/levels/EventHost.h"
#include "game/board/levels/LevelCyclicId.h"

namespace game {

class BundleInfo;
struct CoreProperties;
struct Level;
struct LevelConfig;
struct LevelProperties;
class LevelSceneParametres;

/// One entry of the catalogue or the play window: all that belongs to a play-through. It tells its listeners when the
/// level's content has arrived.
class LevelWrap final : public Object, public IEventHost<LevelWrap>, public IEventListener<BundleInfo> {
public:
    LevelWrap(LevelCyclicId id, const LevelConfig& config, BundleInfo& bundle, LevelProperties* properties,
              Owned<LevelSceneParametres> sceneParameters, bool locked);

    bool IsLoaded() const;
    /// Null until the level's bundle is loaded. The wrap does not keep it in memory; the caller does.
    std::shared_ptr<const Level> GetLevel() const;

    void OnEventHappened(BundleInfo&) override { TellListeners(*this); }

    const LevelCyclicId Id;
    const LevelConfig& Config;
    /// Null when the save had no record of it.
    LevelProperties* const Properties;
    /// Only for a level that can be played now.
    const Owned<LevelSceneParametres> SceneParameters;
    const bool Locked;

private:
    Ref<BundleInfo> _bundleInfo;
};

/// One entry of the level menu's list.
struct LevelContext {
    Ref<LevelWrap> Wrap;
    int Index = 0;
};

namespace LevelExtensions {

/// Every sticker is merged and in the picture.
bool IsLevelCompleted(LevelCyclicId id, const CoreProperties& save);
bool IsLevelStarted(LevelCyclicId id, const CoreProperties& save);

} // namespace LevelExtensions
} // namespace game
