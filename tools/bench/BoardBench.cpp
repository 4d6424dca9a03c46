#include <benchmark/benchmark.h>

#include "bench/FrameReport.h"
#include "bench/Pile.h"
#include "drive/Staging.h"
#include "engine/app/Engine.h"
#include "game/board/input/DragGameHandler.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "host/GameHost.h"

namespace bench {
namespace {

using namespace game;

/// The real game scene with as many stickers as the floor benchmark has bodies, dropped from the same places.
class FullBoard {
public:
    FullBoard() {
        constexpr double OpeningSeconds = 3;
        _driver.Ready();
        _driver.Host().Loop().SetDrawing(true);
        _driver.Wait(OpeningSeconds);
    }

    void Drop() {
        constexpr int Drawings = 12, Steps = 3;
        constexpr Vec2 Floor{0, -5.7f};
        ItemManager& items = *drive::Core().GameManager->ItemManager;
        for (const Ref<Sticker>& sticker : items.FieldObjectHolder->GetAllStickers())
            sticker->DestroySticker();
        for (int i = 0; const Pile::Body& body : Pile::Bodies()) {
            const StickerId id{StickerType::Regular, {LevelId::Ocean}, i % Drawings, i / Drawings % Steps};
            items.StartSpawnSticker(id, PositionProperties(Vec3(Floor + body.Position, body.Spin)), true);
            ++i;
        }
    }

    /// With no hint, which is not part of a board at rest.
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            drive::Core().DragGameHandler->ResetTutorialTimer();
            _driver.RunFrames();
        }
    }

    /// Over the next frames. A few allocate even at rest, when the SDK sends a report or asks for an ad.
    void Report(benchmark::State& state) {
        ReportFrames(state, _driver, [this] { Run(1); });
    }

private:
    drive::Driver _driver;
};

void Moving(benchmark::State& state) {
    FullBoard board;
    while (state.KeepRunningBatch(Pile::FramesPerDrop)) {
        state.PauseTiming();
        board.Drop();
        state.ResumeTiming();
        board.Run(Pile::FramesPerDrop);
    }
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

BENCHMARK(Moving)->Name("Board/Full")->Unit(benchmark::kMicrosecond);
BENCHMARK(AtRest)->Name("Board/Idle")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
