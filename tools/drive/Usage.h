#pragma once

#include <cstdint>

namespace drive {

/// How many heap allocations the calling thread has made so far.
std::int64_t AllocationCount();

/// The process's resident memory.
std::int64_t ResidentKilobytes();

} // namespace drive
