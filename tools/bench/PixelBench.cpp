#include <benchmark/benchmark.h>

#include "bench/FullBoard.h"
#include "engine/base/Screen.h"
#include "engine/render/Renderer.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "host/Desktop.h"
#include "host/Window.h"
#include "host/native/NativeSettings.h"

namespace bench {
namespace {

using namespace engine;

/// Each figure is the least over this many rounds of this many frames, since the machine's noise only ever adds.
constexpr int Rounds = 4;
constexpr int FramesPerRound = 3;

/// The frame that a screen shows once it has settled, drawn again and again at the logical size, with its looks and as
/// its floor, in turns. Under software GL on one thread (LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=0) the processor time
/// of the process is what its pixels cost.
void Pixels(benchmark::State& state, void (*reach)(FullBoard& board)) {
    std::unique_ptr<host::Window> window;
    try {
        window = std::make_unique<host::Window>(host::Window::Kind::Offscreen, Vec2i(16));
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    Renderer renderer;
    FullBoard board;
    drive::Driver& driver = board.Driver();
    reach(board);
    window->MakeCurrent();
    const DrawList& list = driver.Host().Loop().Draw();
    const Vec2i size = Screen::Size();

    double looks = 1e9, floor = 1e9, writes = 0;
    for (auto _ : state) {
        // The first frame of each decodes images and builds the shader's code.
        writes = renderer.Measure(list, size, Shading::Writes);
        renderer.Measure(list, size, Shading::Floor);
        renderer.Measure(list, size, Shading::Looks);
        for (int round = 0; round < Rounds; ++round) {
            for (const Shading shading : {Shading::Looks, Shading::Floor}) {
                const double start = host::ProcessSeconds();
                for (int frame = 0; frame < FramesPerRound; ++frame)
                    renderer.Measure(list, size, shading);
                double& least = shading == Shading::Looks ? looks : floor;
                least = std::min(least, (host::ProcessSeconds() - start) / FramesPerRound);
            }
        }
    }
    if (driver.Errors() > 0)
        state.SkipWithError("the game raised errors");
    state.counters["looksMs"] = looks * 1000;
    state.counters["floorMs"] = floor * 1000;
    state.counters["writesPerPixel"] = writes;
    state.counters["drawCalls"] = renderer.DrawCalls();
}

void Settle(drive::Driver& driver, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
        drive::Core().DragGameHandler->ResetTutorialTimer();
        driver.Wait(0.1);
    }
}

void Tap(drive::Driver& driver, double settle = 1.2) {
    driver.Tap({540, 1200});
    driver.Wait(settle);
}

const struct {
    const char* Name;
    void (*Reach)(FullBoard& board);
} Screens[] = {
    // The first board, as a new player sees it, and full of stickers.
    {"Board", [](FullBoard& board) { Settle(board.Driver(), 4); }},
    {"Board/Full",
     [](FullBoard& board) {
         board.Drop();
         board.Run(900);
     }},
    {"Book",
     [](FullBoard& board) {
         drive::Driver& driver = board.Driver();
         drive::RelaunchReadyToStick(driver);
         driver.Native().Ads.Fill = false;
         GameManager& game = *drive::Core().GameManager;
         game.OpenStickerBook(game.LevelsProvider->CurrentLevel(), BookStateType::StickingStickers);
         driver.Wait(4);
     }},
    {"Farm",
     [](FullBoard& board) {
         drive::Driver& driver = board.Driver();
         drive::RelaunchWithLevelsCompleted(driver, 4);
         driver.Press("Farm");
         driver.Wait(2);
     }},
    {"Menu",
     [](FullBoard& board) {
         drive::Driver& driver = board.Driver();
         drive::RelaunchWithLevelsCompleted(driver, 6);
         driver.Press("Home");
         driver.Wait(2);
     }},
    {"Album",
     [](FullBoard& board) {
         drive::Driver& driver = board.Driver();
         drive::RelaunchWithLevelsCompleted(driver, 4);
         driver.Wait(1);
         driver.Press("Sticker Album");
         driver.Wait(1.5);
         Tap(driver, 1.55);
         for (int i = 0; i < 4; ++i)
             Tap(driver);
         driver.WaitUntil([&] { return driver.See().HasWindow("CollectionTutorialPopup"); }, 6);
         driver.Wait(3.5);
         driver.Press("Close");
         driver.Wait(1.5);
     }},
    {"Shop",
     [](FullBoard& board) {
         drive::Driver& driver = board.Driver();
         drive::RelaunchWithLevelsCompleted(driver, 9);
         driver.Wait(2);
         driver.Press("Shop");
         driver.Wait(1.5);
     }},
};

[[maybe_unused]] const bool Registered = [] {
    for (const auto& screen : Screens)
        benchmark::RegisterBenchmark((std::string("Pixels/") + screen.Name).c_str(), Pixels, screen.Reach)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace bench
