#include <benchmark/benchmark.h>

#include "bench/FrameReport.h"
#include "drive/Staging.h"
#include "engine/ui/ScrollView.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "host/GameHost.h"

namespace bench {
namespace {

using namespace game;

/// A frame of the level menu as it glides from end to end at `speed` logical pixels a second, once it has been to both.
void Glide(benchmark::State& state, float speed) {
    drive::Driver driver;
    drive::RelaunchWithLevelsCompleted(driver, 6);
    driver.Press("Home");
    driver.Wait(2);
    ScrollView& list =
        *drive::Core().GameManager->UIHolder->MenuPanel->Node().FindInChildren<CatalogueScroll>()->ScrollRect;
    driver.Host().Loop().SetDrawing(true);
    const auto frame = [&] {
        const float position = list.NormalizedPosition().y;
        speed = position <= 0 ? -std::abs(speed) : position >= 1 ? std::abs(speed) : speed;
        list.Velocity = {0, speed};
        driver.RunFrames();
    };
    // A sweep to either end first, untimed: the first opening of a remote bundle in a run checks its digest, which is
    // the cost of loading it, not of a frame.
    for (int turns = 0; speed != 0 && turns < 2;) {
        const float before = speed;
        frame();
        turns += speed != before;
    }
    for (auto _ : state)
        frame();
    ReportFrames(state, driver, frame);
}

BENCHMARK_CAPTURE(Glide, Scroll, 3000.0f)->Name("Menu/Scroll")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Glide, Idle, 0.0f)->Name("Menu/Idle")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
