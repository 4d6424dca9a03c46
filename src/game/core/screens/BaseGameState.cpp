#include "game/core/screens/BaseGameState.h"

#include "game/core/roots/GameManager.h"

namespace game {

void BaseGameState::ExitLocation() const {
    // TODO(core): send "user_activity" with the whole seconds since _enterTime and StateName().
}

UIHolder& BaseGameState::Hud() const {
    return *Context.UIHolder;
}

} // namespace game
