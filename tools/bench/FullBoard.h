#pragma once

#include <benchmark/benchmark.h>

#include "bench/FrameReport.h"
#include "bench/Pile.h"
#include "drive/Staging.h"
#include "engine/app/Engine.h"
#include "game/board/input/DragGameHandler.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/stones/StoneItemManager.h"
#include "game/board/visuals/StickerPrefab.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "host/GameHost.h"

namespace bench {

using namespace game;

/// The real game scene with as many stickers as the floor benchmark has bodies, dropped from the same places.
class FullBoard {
public:
    explicit FullBoard(int completedLevels = 0) {
        constexpr double OpeningSeconds = 3;
        _driver.Ready();
        if (completedLevels > 0)
            drive::RelaunchWithLevelsCompleted(_driver, completedLevels);
        _driver.Host().Loop().SetDrawing(true);
        _driver.Wait(OpeningSeconds);
    }

    void Drop() {
        constexpr int Drawings = 12, Steps = 3;
        constexpr Vec2 Floor{0, -5.7f}, Rope{0, -0.6f};
        const GameManager& game = *drive::Core().GameManager;
        ItemManager& items = *game.ItemManager;
        const LevelSceneParametres& level = *game.LevelsProvider->CurrentLevel();
        const bool withObstacles = items.FieldObjectHolder->CountOf(ItemType::Rope) > 0;
        for (const Ref<FieldObject>& object : std::vector(items.FieldObjectHolder->AllFieldObjects()))
            if (object->ItemType != ItemType::Rope)
                object->DestroyFieldObject();
        for (int i = 0; const Pile::Body& body : Pile::Bodies()) {
            const StickerId id{StickerType::Regular, level.Id(), i % Drawings, i / Drawings % Steps};
            const PositionProperties place(Vec3((withObstacles ? Rope : Floor) + body.Position, body.Spin));
            if (withObstacles && i % 8 == 0)
                game.StoneItemManager->SpawnStone(level.Level->StickerVisuals[id.StickerIndex].Line, id, place,
                                                  BoardArtScale, 0);
            else if (withObstacles && i % 20 == 1)
                items.SpawnItem({.Type = ItemType::EnergySticker, .IsBubble = true})->SetPositionProperties(place);
            else
                items.StartSpawnSticker(id, place, true);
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

    drive::Driver& Driver() { return _driver; }

private:
    drive::Driver _driver;
};

} // namespace bench
