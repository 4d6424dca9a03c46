#pragma once

#include <cstdint>

namespace drive {

/// How many heap allocations the calling thread has made so far.
std::int64_t AllocationCount();
/// Allocated and not yet freed.
std::int64_t HeapBytes();

/// The process's resident memory.
std::int64_t ResidentKilobytes();

} // namespace drive
