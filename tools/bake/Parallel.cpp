/*
 * Hands out indexes to several threads through one shared counter and files each failure under its
 * index, so that they come out in order whichever thread is done first.
 */
#include "bake/Parallel.h"

#include "bake/ContentError.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <string>
#include <thread>
#include <vector>

namespace bake {

void ForEachInParallel(size_t count, const std::function<void(size_t)>& job) {
    std::vector<std::string> failures(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (const std::exception& error) {
                failures[index] = error.what();
            }
        }
    };
    {
        // The threads join at the end of this block, so the failures are complete when they are
        // read below.
        std::vector<std::jthread> workers;
        // The calling thread works as well, so one fewer is started. If the number of cores is
        // unknown and given as 0, it does everything alone.
        while (workers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) {
            workers.emplace_back(work);
        }
        work();
    }
    std::erase(failures, "");
    // Only neighbours are compared, so the empty entries had to go first. A mistake that several
    // jobs in a row run into is then told once.
    failures.erase(std::unique(failures.begin(), failures.end()), failures.end());
    if (!failures.empty())
        throw ContentError(fmt::format("{}", fmt::join(failures, "\n")));
}

} // namespace bake
