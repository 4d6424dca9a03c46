#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/base/Allocator.h"

namespace engine {
namespace {

// The decoder's threads give memory back each time they run out of work, and often at the same moment. Under a
// sanitizer, whose allocator leaves the C library's unmade, that once read through a null link and crashed.
TEST(AllocatorTest, ManyThreadsMayGiveBackFreedMemoryAtOnce) {
    std::atomic<bool> go = false;
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            while (!go)
                std::this_thread::yield();
            for (int round = 0; round < 50; ++round) {
                std::vector<char> block(std::size_t(2) << 20, 1);
                GiveBackFreedMemory();
            }
        });
    MapAllocationsFrom(1 << 20);
    go = true;
    threads.clear();
    SUCCEED();
}

} // namespace
} // namespace engine
