#include "game/devtools/CreateItemsPanel.h"

#include <fmt/format.h>

#include "engine/ui/Control.h"
#include "game/board/items/ItemManager.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

std::span<const CreateItemsPanel::Entry> CreateItemsPanel::Entries() {
    using enum ItemType;
    static constexpr Entry entries[] = {
        {"Gems 1", "icons/gem", HardSticker, 0},
        {"Gems 2", "icons/gem", HardSticker, 1},
        {"Gems 3", "icons/gem", HardSticker, 2},
        {"Energy 1", "icons/energy", EnergySticker, 0},
        {"Energy 2", "icons/energy", EnergySticker, 1},
        {"Energy 3", "icons/energy", EnergySticker, 2},
        {"Water 1", "icons/water", WaterSticker, 0},
        {"Water 2", "icons/water", WaterSticker, 1},
        {"Coins 1", "icons/coin", SoftSticker, 0},
        {"Power", "icons/power-booster", PowerBoosterSticker, 0},
        {"Magnet", "icons/auto-merge-booster", AutoMergeBoosterSticker, 0},
        {"Time skip", "icons/time-skip-booster", SkipTimeBoosterSticker, 0},
        {"Key", "icons/key-sticker", KeySticker, 0},
        {"Sphere", "icons/color-sphere", ColorSphere, 0, true},
        {"Bubble", "icons/energy", EnergySticker, 1, true},
        {"Gem box", "icons/hard-loot-box", LootBoxHard, 0},
        {"Energy box", "icons/energy-loot-box", LootBoxEnergy, 0},
        {"Water box", "icons/water", LootBoxWater, 0},
    };
    return entries;
}

void CreateItemsPanel::Init(CoreContainer& core) {
    InitOverlayWindow();
    _itemManager = core.GameManager->ItemManager;
    const std::span<const Entry> entries = Entries();
    for (std::size_t i = 0; i < _buttons.size() && i < entries.size(); ++i)
        _buttons[i]->OnClick.Subscribe(*this, [this, entry = &entries[i]] { Spawn(*entry); });
}

void CreateItemsPanel::Spawn(const Entry& entry) const {
    if (!_itemManager->SpawnItem({.Type = entry.Type, .VisualIndex = entry.VisualIndex, .IsBubble = entry.IsBubble}))
        Logger::WarningBy(*this, fmt::format("No {} could be put on the board.", entry.Label));
}

} // namespace game
