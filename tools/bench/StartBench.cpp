#include <benchmark/benchmark.h>

#include "drive/Staging.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace bench {
namespace {

/// From nothing to a board that takes input: content, configuration, save and all three scenes.
void ColdStart(benchmark::State& state) {
    drive::Driver driver;
    driver.Ready();
    for (auto _ : state) {
        state.PauseTiming();
        driver.Quit();
        state.ResumeTiming();
        driver.Relaunch();
        driver.Ready();
    }
}

/// Between two levels, the write of the save included.
void Restart(benchmark::State& state) {
    drive::Driver driver;
    driver.Ready();
    for (auto _ : state) {
        const int loads = game::CoreContainer::CountSceneLoaded();
        drive::Core().GameManager->RestartGame({});
        driver.WaitUntil([loads] { return game::CoreContainer::CountSceneLoaded() > loads; });
        driver.Ready();
    }
}

BENCHMARK(ColdStart)->Name("Start/Cold")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Restart)->Name("Restart")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace bench
