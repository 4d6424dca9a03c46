/*
 * Reports a screen's length of stay to analytics, measured from EnterLocation to ExitLocation, and
 * gives screens access to the HUD.
 */
#include "game/core/screens/BaseGameState.h"

#include "engine/base/Numeric.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {

void BaseGameState::ExitLocation() const {
    // If the clock was set back during the stay, say by 30 seconds overall, this reports 0 and not
    // -30.
    const int seconds = std::max(Saturate((DateTime::UtcNow() - _enterTime).TotalSeconds()), 0);
    YebKitTrack::TrackEvent("user_activity", seconds, std::string(StateName()), "");
}

UIHolder& BaseGameState::Hud() const {
    return *Context.UIHolder;
}

} // namespace game
