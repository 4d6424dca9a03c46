#pragma once

#include <iosfwd>

namespace drive {

class Driver;

/// Carries out one command to a line and answers each with a line of JSON, until "quit" or the end of the input; see
/// docs/driver.md. False when the game could not be saved at the end.
bool RunCommands(Driver& driver, std::istream& input, std::ostream& output);

} // namespace drive
