#pragma once

#include <functional>

/// How other threads get work done on the one thread that may touch the engine.
namespace engine::MainThread {

/// Any thread may post. The actions run first thing in the next frame, in posting order, each as a callback boundary.
/// No lock is held while they run, and what they post waits for the frame after.
void Post(std::function<void()> action);

/// For the frame loop: runs what has been posted; drops it unrun.
void Drain();
void Discard();

} // namespace engine::MainThread
