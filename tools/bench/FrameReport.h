#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

#include "bench/Pile.h"
#include "drive/Driver.h"

namespace bench {

/// Adds the allocations and draw calls of the next frames to a benchmark's counters. `frame` runs one.
inline void ReportFrames(benchmark::State& state, drive::Driver& driver, const std::function<void()>& frame) {
    std::vector<std::int64_t> allocations;
    int drawCalls = 0;
    for (int count = 0; count < Pile::FramesPerDrop; ++count) {
        frame();
        const drive::Stats stats = driver.Stats();
        allocations.push_back(stats.Allocations);
        drawCalls = std::max(drawCalls, stats.DrawCalls);
    }
    std::ranges::sort(allocations);
    state.counters["medianAllocations"] = allocations[allocations.size() / 2];
    state.counters["allocatingFrames"] = allocations.end() - std::ranges::upper_bound(allocations, 0);
    state.counters["drawCalls"] = drawCalls;
}

} // namespace bench
