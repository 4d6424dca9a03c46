#include "engine/base/Allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ENGINE_FOREIGN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ENGINE_FOREIGN_ALLOCATOR 1
#endif
#endif

// With the C library's own allocator these tune it. Under a sanitizer that allocator never starts: its arenas are
// left unmade, and trimming them from two threads at once reads through a null link.
#if defined(__GLIBC__) && !defined(ENGINE_FOREIGN_ALLOCATOR)
#define ENGINE_TUNES_ALLOCATOR 1
#endif

namespace engine {

void GiveBackFreedMemory() {
#ifdef ENGINE_TUNES_ALLOCATOR
    malloc_trim(0);
#endif
}

void MapAllocationsFrom([[maybe_unused]] std::size_t bytes) {
#ifdef ENGINE_TUNES_ALLOCATOR
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
#endif
}

} // namespace engine
