/*
 * Times CoreBufferedStorage as it persists a late-game save and as it inflates one. Both
 * benchmarks build LateGame ahead of the timed loop, and its constructor ends by persisting once,
 * so Read has a save to load.
 */
#include <benchmark/benchmark.h>

#include "bench/LateGameSave.h"
#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/content/ContentLibrary.h"
#include "engine/storage/Preferences.h"
#include "game/core/config/LocalParamsService.h"
#include "game/core/save/CoreBufferedStorage.h"

namespace bench {
namespace {

using namespace game;

/// A late-game save over preferences in memory, so that the disk is not measured.
class LateGame {
public:
    // The order matters: the clock and preferences are provided first, and the parameters are
    // initialized before Storage, which is set up from them.
    LateGame() {
        Provide<Clock>(_clock);
        Provide<Preferences>(_preferences);
        _params.Initialize({.Packaged = ContentLibrary().ReadText(ParamsLayers::PackagedFile).value()});
        Storage.Init(*_params.Get());
        Storage.Storage() = LateGameSave::Make(*_params.Get());
        Storage.Persist();
    }
    // A destructor's body runs before the members are destroyed, so the globals are reset while
    // the clock and preferences still exist.
    ~LateGame() { ResetGlobals(); }

    CoreBufferedStorage Storage;

private:
    SystemClock _clock;
    Preferences _preferences;
    LocalParamsService _params;
};

void Write(benchmark::State& state) {
    LateGame game;
    for (auto _ : state)
        game.Storage.Persist();
    // Exported after the loop, so that measuring the size is not timed.
    state.counters["bytes"] = static_cast<double>(CoreBufferedStorage::ExportStatic().size());
}

void Read(benchmark::State& state) {
    LateGame game;
    for (auto _ : state)
        game.Storage.Inflate();
}

BENCHMARK(Write)->Name("Save/LateGame")->Unit(benchmark::kMillisecond);
BENCHMARK(Read)->Name("Load/LateGame")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
