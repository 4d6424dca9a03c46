#pragma once

#include <functional>

namespace drive {

class Driver;

struct View;

/// Plays, by touch and by what it sees, until `done` holds. Throws DriveError when it is stuck.
void PlayUntil(Driver& driver, const std::function<bool(const View&)>& done);

/// Plays until `levels` more regular levels are complete. Throws DriveError when it is stuck.
void PlayLevels(Driver& driver, int levels);

/// Seeded random taps, drags, second fingers, pauses and clock jumps. It ends with no finger down and no pause.
void PlayLikeAMonkey(Driver& driver, int actions);

} // namespace drive
