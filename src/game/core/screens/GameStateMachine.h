#pragma once

#include "game/core/screens/BaseGameState.h"

namespace game {

/// Switches between the game scene's screens. The two books are not registered: each opening brings its own screen.
class GameStateMachine final : public StateMachine<BaseGameState> {
public:
    GameStateMachine(CoreContainer& core, GameManager& context);

    /// Which board the player was on last, to go back to when a book fails to open.
    bool LastBoardWasEvent = false;
};

} // namespace game
