#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include "drive/Bot.h"
#include "drive/Driver.h"
#include "drive/Usage.h"
#include "host/GameHost.h"
#include "host/Window.h"

namespace bench {
namespace {

/// Levels after which the caches are warm and the album, farm and events have opened.
constexpr int WarmUpLevels = 4;

double Megabytes(std::int64_t kilobytes) {
    return static_cast<double>(kilobytes) / 1024;
}

/// Resident memory as the bot completes levels from a fresh save: after each, the most that the process ever had, and
/// how much the heap grew from the warm-up to the end.
void OverLevels(benchmark::State& state, const std::function<void(drive::Driver&)>& afterFrame = {}) {
    const int levels = static_cast<int>(state.range(0));
    std::int64_t warmRss = 0, warmHeap = 0, lastRss = 0, lastHeap = 0;
    std::string byLevel;
    for (auto _ : state) {
        drive::Driver driver;
        if (afterFrame)
            driver.Options().AfterFrame = [&] { afterFrame(driver); };
        for (int level = 1; level <= levels; ++level) {
            drive::PlayLevels(driver, 1);
            lastRss = drive::ResidentKilobytes();
            lastHeap = drive::HeapBytes();
            byLevel += fmt::format("{}{:.0f}", level > 1 ? " " : "", Megabytes(lastRss));
            if (level == WarmUpLevels)
                std::tie(warmRss, warmHeap) = std::tuple(lastRss, lastHeap);
        }
        if (driver.Errors() > 0)
            state.SkipWithError("the game raised errors");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.SetLabel("MB after each level: " + byLevel);
    state.counters["levels"] = levels;
    state.counters["warmUpLevels"] = WarmUpLevels;
    state.counters["warmMB"] = Megabytes(warmRss);
    state.counters["lastMB"] = Megabytes(lastRss);
    state.counters["peakMB"] = Megabytes(usage.ru_maxrss);
    state.counters["heapGrowthMB"] = static_cast<double>(lastHeap - warmHeap) / (1 << 20);
}

void Headless(benchmark::State& state) {
    OverLevels(state);
}

/// The same with frames drawn in a window as the desktop would, on a display with software GL such as Xvfb's. Images
/// are decoded and evicted as they are drawn, so a frame drawn each second touches what all would.
void InAWindow(benchmark::State& state) {
    constexpr int FramesPerPicture = 60;
    std::unique_ptr<host::Window> window;
    try {
        window = std::make_unique<host::Window>(host::Window::Kind::OnScreen);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    engine::Renderer renderer;
    int frames = 0;
    OverLevels(state, [&](drive::Driver& driver) {
        if (++frames % FramesPerPicture == 0) {
            renderer.Render(driver.Host().Loop().Draw(), window->Viewport());
            window->Present();
        }
    });
}

BENCHMARK(Headless)->Name("Memory/Levels")->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(InAWindow)->Name("Memory/Window")->Arg(8)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
