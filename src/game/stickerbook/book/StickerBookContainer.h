#pragma once

#include "game/stickerbook/book/StickerBookContainerBase.h"

namespace game {

class MapRollController;

/// The book of the merge board's levels.
class StickerBookContainer final : public StickerBookContainerBase {
public:
    static StickerBookContainer& Build(SceneNode& node);
};

/// The book of the events' levels. It opens by unrolling the picture like a map, and has no chapter bar.
class StickerEventContainer final : public StickerBookContainerBase {
public:
    static StickerEventContainer& Build(SceneNode& node);

    void OpenStickerBook(BookStateType state, Ref<LevelSceneParametres> levelSceneParametres) override;
    bool StickerPlaced(int stickerIndex) override;

private:
    void SetupChapters() override {}
    Routine Sweep();

    Ref<MapRollController> _mapRollController;
    RoutineHandle _sweep;
};

} // namespace game
