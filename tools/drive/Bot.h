#pragma once

namespace drive {

class Driver;

/// Plays until `levels` more regular levels are complete. Throws DriveError when it is stuck.
void PlayLevels(Driver& driver, int levels);

/// Seeded random taps, drags, second fingers, pauses and clock jumps. It ends with no finger down and no pause.
void PlayLikeAMonkey(Driver& driver, int actions);

} // namespace drive
