#include <benchmark/benchmark.h>

#include "drive/Staging.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace bench {
namespace {

/// What a player waits: a window shows each frame for no less than a display's beat, while the driver runs them as
/// fast as it can. Reported beside the benchmark's own time as `pacedSeconds`, with the frames it took.
class Paced {
public:
    explicit Paced(drive::Driver& driver) {
        driver.Options().AfterFrame = [this] {
            const auto now = Clock::now();
            _seconds += std::max(std::chrono::duration<double>(now - _last).count(), drive::Driver::FrameSeconds);
            _last = now;
            ++_frames;
        };
    }

    void Start() { _last = Clock::now(); }

    void Report(benchmark::State& state) const {
        const auto iterations = static_cast<double>(state.iterations());
        state.counters["pacedSeconds"] = _seconds / iterations;
        state.counters["frames"] = _frames / iterations;
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last;
    double _seconds = 0;
    int _frames = 0;
};

/// From nothing to a board that takes input: content, configuration, save and all three scenes.
void ColdStart(benchmark::State& state) {
    drive::Driver driver;
    driver.Ready();
    Paced paced(driver);
    for (auto _ : state) {
        state.PauseTiming();
        driver.Quit();
        state.ResumeTiming();
        paced.Start();
        driver.Relaunch();
        driver.Ready();
    }
    paced.Report(state);
}

/// Between two levels, the write of the save included.
void Restart(benchmark::State& state) {
    drive::Driver driver;
    driver.Ready();
    Paced paced(driver);
    for (auto _ : state) {
        const int loads = game::CoreContainer::CountSceneLoaded();
        paced.Start();
        drive::Core().GameManager->RestartGame({});
        driver.WaitUntil([loads] { return game::CoreContainer::CountSceneLoaded() > loads; });
        driver.Ready();
    }
    paced.Report(state);
}

BENCHMARK(ColdStart)->Name("Start/Cold")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Restart)->Name("Restart")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace bench
