#include "game/events/BaseEventController.h"

#include "game/core/config/EventsSetup.h"
#include "game/core/save/EventsProperties.h"

namespace game {

LevelCyclicId BaseEventController::LevelToPlay(const CoreProperties&, const EventConfig& eventConfig,
                                               const EventProperty& eventProperty) const {
    return {eventConfig.LinkedLevel(), eventProperty.Iteration};
}

bool BaseEventController::InProgress() const {
    return _initialized && CurrentActivity && CurrentActivity->GetCurrentState() == WaitActivityWrapState::InProgress;
}

} // namespace game
