#pragma once

#include "engine/scene/Scenes.h"
#include "host/Options.h"

namespace host {

/// Runs the game, or another application in its place, in a window until it is closed. Throws with one line when it
/// cannot start, or cannot save at the end.
void PlayOnDesktop(Options options, std::optional<engine::Application> other = {});

/// Processor seconds that the whole process has used, all its threads together: what its work cost, however busy the
/// machine is with other things.
double ProcessSeconds();

} // namespace host
