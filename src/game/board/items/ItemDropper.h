#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "game/Prelude.h"
#include "game/board/items/ItemType.h"

namespace game {

class CoreContainer;
struct ItemDropSetup;
class Sticker;

/// Counts merges, and every so many throws an item, water or coins out of one. The counts are saved; how many merges
/// the next drop takes is drawn anew for each scene.
class ItemDropper {
public:
    explicit ItemDropper(CoreContainer& core);

    void CountMerge(const Sticker& merged);

private:
    struct Run {
        const ItemDropSetup& Setup;
        int& Counter;
        int Threshold = 0;
    };

    void ConfigItemSpawner(const Sticker& merged);
    void ConfigWaterSpawner(const Sticker& merged);
    void ConfigSoftSpawner(const Sticker& merged);
    void Advance(Run& run, const Sticker& merged, const std::vector<ItemType>& ignoreList = {},
                 bool ignoreBubbles = false);
    bool TrySpawnDropItem(const Sticker& merged, const ItemDropSetup& dropSetup,
                          const std::vector<ItemType>& ignoreList, bool ignoreBubbles);

    Ref<CoreContainer> _core;
    Run _soft;
    Run _items;
    Run _water;
};

} // namespace game
