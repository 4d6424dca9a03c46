#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

class CoreContainer;
class FarmController;
class GameManager;
struct FarmProperties;

/// The farm's owner in the game scene: the farm screen opens and closes the farm through it, and it welcomes the player
/// once the farm unlocks.
class MetaManager final : public Component {
public:
    void Init(CoreContainer& core);

    void Open();
    void Close();

    /// Set by the scene.
    Ref<game::FarmController> FarmController;

private:
    Routine Welcome();

    Ref<CoreContainer> _core;
    Ref<GameManager> _gameManager;
    FarmProperties* _farmProperties = nullptr;
};

} // namespace game
