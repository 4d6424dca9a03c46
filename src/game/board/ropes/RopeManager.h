#pragma once

#include <vector>

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace game {

class CoreContainer;
class FieldObjectHolder;
class LevelSceneParametres;
struct RopeConfig;
class RopeController;
struct RopeProperties;

/// Hangs, saves and restores the ropes. The first is the current one, which merges wear and which limits the board.
class RopeManager final : public Component {
public:
    /// With ropes switched off it does nothing, and leaves the saved ones alone.
    void Init(CoreContainer& core);
    /// Those that this play-through has not had yet.
    void SpawnRopes(LevelSceneParametres& level);
    void OnMerge();
    /// Makes the board's maximum the current rope's, or else the usual one. Event stickers come on top.
    void ApplyStickerLimit() const;

private:
    FieldObjectHolder& Board() const;
    const RopeConfig* ConfigOf(const RopeProperties& rope) const;
    void Hang(const RopeProperties& properties, const RopeConfig& config);
    void ActivateCurrent() const;
    void Save();

    Ref<CoreContainer> _core;
    std::vector<Ref<RopeController>> _ropes;
};

} // namespace game
