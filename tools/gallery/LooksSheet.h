#pragma once

#include "engine/scene/SceneNode.h"

namespace gallery {

/// Fills the screen with a sticker in every look, seen by a camera of its own.
void BuildLooksSheet(engine::SceneNode& parent);

} // namespace gallery
