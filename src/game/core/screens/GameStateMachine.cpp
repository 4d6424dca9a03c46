/*
 * Registers one long-lived instance of each of four screens under its concrete type, which is how
 * EnterState later finds it, and hands each of them this machine.
 */
#include "game/core/screens/GameStateMachine.h"

#include "game/core/screens/GameState.h"
#include "game/core/screens/MenuState.h"
#include "game/core/screens/MetaScene.h"
#include "game/core/screens/SceneEventState.h"

namespace game {

GameStateMachine::GameStateMachine(CoreContainer& core, GameManager& context) {
    Register(MakeOwned<GameState>(core, context, *this));
    Register(MakeOwned<MenuState>(core, context, *this));
    Register(MakeOwned<SceneEventState>(core, context, *this));
    Register(MakeOwned<MetaScene>(core, context, *this));
}

} // namespace game
