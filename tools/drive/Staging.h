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

/// Closes the offers' popups that greet a launch, as a player would, until none has opened for a few frames.
void DismissGreetingOffers(Driver& driver);

/// Starts the game again with the first `count` levels of the play order completed, the board empty, stones, boosters
/// and the delivery event already explained and the greeting offers dismissed, after which `edit` may change more.
void RelaunchWithLevelsCompleted(Driver& driver, int count,
                                 const std::function<void(game::CoreProperties& save)>& edit = {});

/// The same, with every sticker of the next level merged and none stuck, so that the first card opens the book.
void RelaunchReadyToStick(Driver& driver, int completedCount = 0,
                          const std::function<void(game::CoreProperties& save)>& edit = {});

/// A late save, `count` levels in, whose boosters and farm have never been explained: the board load opens a window for
/// each of them, over the offer that greets the launch.
void RelaunchWithWindowsToExplain(Driver& driver, int count);

} // namespace drive
