#pragma once

#include <cstddef>
#include <functional>

namespace bake {

// Runs job(0) to job(count - 1) on every core. All of them run even when some throw, and the failures are then
// thrown as one ContentError, in order, so that an author sees every mistake at once.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& job);

} // namespace bake
