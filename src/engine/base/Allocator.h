#pragma once

#include <cstddef>

namespace engine {

/// Gives the pages that freed memory left in the allocator's arenas back to the system. It may be called from any
/// thread. Where the allocator is not the C library's own (a sanitizer's, say, which keeps arenas of its own), it does
/// nothing.
void GiveBackFreedMemory();

/// Allocations of at least `bytes` get pages of their own, which go back to the system as soon as they are freed.
void MapAllocationsFrom(std::size_t bytes);

} // namespace engine
