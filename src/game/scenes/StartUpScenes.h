#pragma once

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace game {

void BuildLoaderScene(SceneNode& root);
/// `verbose` is for the logger, which the first preload scene makes.
void BuildPreloadScene(SceneNode& root, bool verbose);

} // namespace game
