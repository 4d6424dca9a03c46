#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine::video {

/// Encodes a short MP4 of a colour sweep, for tests and tools that need a real video without shipping one. Throws
/// std::runtime_error when it cannot. Sides must be even.
void WriteClip(const std::string& path, Vec2i size, int frames, int framesPerSecond = 10);

} // namespace engine::video
