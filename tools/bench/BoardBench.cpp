/*
 * Times single frames of a full board, either while the stickers fall or after the pile has had
 * time to settle.
 */
#include <benchmark/benchmark.h>

#include "bench/FullBoard.h"

namespace bench {
namespace {

void Moving(benchmark::State& state, int completedLevels) {
    FullBoard board(completedLevels);
    // Each pass counts as FramesPerDrop iterations, so the time is per frame, and the drop itself
    // stays untimed.
    while (state.KeepRunningBatch(Pile::FramesPerDrop)) {
        state.PauseTiming();
        board.Drop();
        state.ResumeTiming();
        board.Run(Pile::FramesPerDrop);
    }
    // A new drop lets the report count frames of a falling pile, like those the loop timed.
    board.Drop();
    board.Report(state);
}

void AtRest(benchmark::State& state) {
    constexpr int SettlingFrames = 900;
    FullBoard board;
    board.Drop();
    board.Run(SettlingFrames);
    for (auto _ : state)
        board.Run(1);
    board.Report(state);
}

BENCHMARK_CAPTURE(Moving, Full, 0)->Name("Board/Full")->Unit(benchmark::kMicrosecond);
// The seventh level has a rope, and with it come stones and bubbles.
BENCHMARK_CAPTURE(Moving, Obstacles, 6)->Name("Board/Obstacles")->Unit(benchmark::kMicrosecond);
BENCHMARK(AtRest)->Name("Board/Idle")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
