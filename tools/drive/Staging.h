#pragma once

#include <functional>

#include "drive/Driver.h"

namespace game {
class CoreContainer;
struct CoreProperties;
} // namespace game

// Shortcuts to a situation that would take long to play to, for scenarios, benchmarks and the gallery.
namespace drive {

/// The running game scene's root. Throws when there is none.
game::CoreContainer& Core();

/// Starts the game again from its present save as `edit` leaves it, and waits until it is ready.
void RelaunchWithSave(Driver& driver, const std::function<void(game::CoreProperties& save)>& edit);

} // namespace drive
