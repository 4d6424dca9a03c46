#include "drive/Usage.h"

#include <cstdlib>
#include <fstream>
#include <new>

#include <malloc.h>
#include <unistd.h>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// A sanitizer needs its own operator new, and calls this on each allocation instead.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

std::int64_t drive::HeapBytes() {
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
}

#else

std::int64_t drive::HeapBytes() {
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

// The library's array and nothrow forms all go through these.
void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size ? size : 1);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

namespace drive {

std::int64_t AllocationCount() {
    return allocations;
}

std::int64_t ResidentKilobytes() {
    std::int64_t allPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

} // namespace drive
