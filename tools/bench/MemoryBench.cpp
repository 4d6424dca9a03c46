#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <vector>

#include "drive/Bot.h"
#include "drive/Driver.h"
#include "drive/Usage.h"
#include "host/GameHost.h"
#include "host/Window.h"

namespace bench {
namespace {

/// Levels after which the caches are warm and the album, farm and events have opened.
constexpr int WarmUpLevels = 4;
/// Levels played in all. What a level leaves alive swings resident memory by several megabytes from one level to the
/// next, so flatness is judged by the line that fits all the levels after the warm-up, and that needs a dozen of them.
constexpr int Levels = 16;

double Megabytes(std::int64_t kilobytes) {
    return static_cast<double>(kilobytes) / 1024;
}

/// How much the least-squares line through the points rises from the first to the last.
double Rise(const std::vector<double>& points) {
    const auto count = static_cast<double>(points.size());
    double meanX = (count - 1) / 2, meanY = 0;
    for (const double point : points)
        meanY += point / count;
    double covariance = 0, variance = 0;
    for (std::size_t x = 0; x < points.size(); ++x) {
        covariance += (static_cast<double>(x) - meanX) * (points[x] - meanY);
        variance += (static_cast<double>(x) - meanX) * (static_cast<double>(x) - meanX);
    }
    return variance > 0 ? covariance / variance * (count - 1) : 0;
}

/// Resident memory as the bot completes levels from a fresh save: after each, the most that the process ever had, how
/// much the line through the levels from the warm-up on rises, and how much the heap grew over them.
void OverLevels(benchmark::State& state, const std::function<void(drive::Driver&)>& afterFrame = {}) {
    std::int64_t warmRss = 0, warmHeap = 0, lastRss = 0, lastHeap = 0;
    std::vector<double> warm;
    std::string byLevel;
    for (auto _ : state) {
        drive::Driver driver;
        if (afterFrame)
            driver.Options().AfterFrame = [&] { afterFrame(driver); };
        for (int level = 1; level <= Levels; ++level) {
            drive::PlayLevels(driver, 1);
            lastRss = drive::ResidentKilobytes();
            lastHeap = drive::HeapBytes();
            byLevel += fmt::format("{}{:.0f}", level > 1 ? " " : "", Megabytes(lastRss));
            if (level == WarmUpLevels)
                std::tie(warmRss, warmHeap) = std::tuple(lastRss, lastHeap);
            if (level >= WarmUpLevels)
                warm.push_back(Megabytes(lastRss));
        }
        if (driver.Errors() > 0)
            state.SkipWithError("the game raised errors");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.SetLabel("MB after each level: " + byLevel);
    state.counters["levels"] = Levels;
    state.counters["warmUpLevels"] = WarmUpLevels;
    state.counters["warmMB"] = Megabytes(warmRss);
    state.counters["lastMB"] = Megabytes(lastRss);
    state.counters["trendMB"] = Rise(warm);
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
    state.counters["programs"] = renderer.Holds().Programs;
}

BENCHMARK(Headless)->Name("Memory/Levels")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(InAWindow)->Name("Memory/Window")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench
