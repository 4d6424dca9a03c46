/*
 * Counts every merge towards up to three independent drops: items, water and soft currency.
 * CountMerge passes the merge to a gate for each, the gate calls Advance, and Advance tries a drop
 * once the counter reaches the threshold. The counters are references into the save and the setups
 * references into the configuration, so both must outlive the dropper. The thresholds live only in
 * this object.
 */
#include "game/board/items/ItemDropper.h"

#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "game/board/boosters/BoostersManager.h"
#include "game/board/geometry/PositionHelper.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/ItemTypeHelper.h"
#include "game/board/items/Sticker.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/GameEventManager.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"

namespace game {
namespace {

constexpr int FirstWaterThreshold = 16;
constexpr int AnyStep = -1;
constexpr int RandomSteps = 3;

int DrawThreshold(const ItemDropSetup& setup) {
    return Chance().Range(setup.MinMergesCountToSpawnItem, setup.MaxMergesCountToSpawnItem);
}

// An empty list has no weight either. The sum is 64-bit so that large weights do not overflow it.
bool HasWeight(const ItemDropSetup& setup) {
    std::int64_t total = 0;
    for (const ItemDropConfig& row : setup.ItemDropConfigs)
        total += row.Weight;
    return total > 0;
}

} // namespace

ItemDropper::ItemDropper(CoreContainer& core)
    : _core(core), _soft{core.ConfigParams().SoftDropSetup, core.Save().SoftMergeCounter},
      _items{core.ConfigParams().ItemDropSetup, core.Save().MergeCounter}, _water{core.ConfigParams().WaterDropSetup,
                                                                                  core.Save().WaterMergeCounter,
                                                                                  FirstWaterThreshold} {
    // Water is left out and keeps its fixed first threshold until its first drop: with 12 merges
    // in the save, the fourth merge from now is due.
    for (Run* run : {&_soft, &_items})
        run->Threshold = DrawThreshold(run->Setup);
}

void ItemDropper::CountMerge(const Sticker& merged) {
    ConfigItemSpawner(merged);
    ConfigWaterSpawner(merged);
    ConfigSoftSpawner(merged);
}

void ItemDropper::ConfigItemSpawner(const Sticker& merged) {
    using enum ItemType;
    std::vector<ItemType> ignoreList;
    // Kinds that are of no use at the moment are kept out of the draw: boosters that are not
    // enabled, and key stickers while no delivery is running.
    for (const ItemType type : {AutoMergeBoosterSticker, PowerBoosterSticker, SkipTimeBoosterSticker})
        if (!_core->GameManager->BoostersManager->GetBoosterController(ItemTypeHelper::ToItemResourceType(type))
                 ->IsEnableBooster())
            ignoreList.push_back(type);
    if (!_core->GameManager->GameEventManager->GetRunningDelivery())
        ignoreList.push_back(ItemType::KeySticker);

    const bool hasBubble = _core->GameManager->ItemManager->FieldObjectHolder->CountOf(ItemType::Bubble) > 0;
    Advance(_items, merged, ignoreList, _items.Setup.DontSpawnMoreChanOneBubble && hasBubble);
}

void ItemDropper::ConfigWaterSpawner(const Sticker& merged) {
    const bool farmIsOpen = _core->GameManager->MetaManager->FarmController->IsFarmUnlocked;
    // While this gate is shut the merge is not counted for water at all, so the counter resumes
    // where it stopped.
    if (farmIsOpen && _core->ConfigParams().FarmSetup.WaterEnable && HasWeight(_water.Setup))
        Advance(_water, merged);
}

void ItemDropper::ConfigSoftSpawner(const Sticker& merged) {
    const FarmController& farm = *_core->GameManager->MetaManager->FarmController;
    // Wider than the water gate: an enabled farm is enough, even if it is not unlocked yet.
    const bool hasFarm = farm.IsFarmEnable || farm.IsFarmUnlocked;
    if (hasFarm && _core->ConfigParams().FarmSetup.DropSoftItems && HasWeight(_soft.Setup))
        Advance(_soft, merged);
}

// A run whose drop fails stays due, so the next merge tries again.
void ItemDropper::Advance(Run& run, const Sticker& merged, const std::vector<ItemType>& ignoreList,
                          bool ignoreBubbles) {
    // With a threshold of 5, the fifth merge tries a drop; if that fails, the counter stays at 5
    // and the next merge tries at 6. Failures can thus carry the count past the threshold, hence
    // the saturating add.
    run.Counter = SaturatingAdd(run.Counter, 1);
    if (run.Counter < run.Threshold || !TrySpawnDropItem(merged, run.Setup, ignoreList, ignoreBubbles))
        return;
    run.Threshold = DrawThreshold(run.Setup);
    run.Counter = 0;
}

bool ItemDropper::TrySpawnDropItem(const Sticker& merged, const ItemDropSetup& dropSetup,
                                   const std::vector<ItemType>& ignoreList, bool ignoreBubbles) {
    const auto row = ItemDropConfig::GetRandomItemByWeight(dropSetup.ItemDropConfigs, ignoreList, ignoreBubbles);
    // A kind that needs an identity cannot be ordered by type and step alone, so drawing one
    // counts as a failed drop.
    if (!row || ItemTypeHelper::NeedsIdentity(row->ItemType))
        return false;

    const GameManager& game = *_core->GameManager;
    const int step = row->Step == AnyStep ? Chance().Range(0, RandomSteps) : std::min(row->Step, Sticker::MaxStep);
    ItemOrder order{.Type = row->ItemType, .VisualIndex = step, .IsBubble = row->IsBubble};
    if (ItemTypeHelper::IsLootBox(order.Type)) {
        // At most one loot box of a type comes from drops: while one is on the board, the attempt
        // fails and the run stays due.
        if (game.ItemManager->FieldObjectHolder->CountOf(order.Type) > 0)
            return false;
        // Rebuilding the order clears the step and the bubble flag taken from the row.
        order = {.Type = order.Type};
    }

    const Ref<FieldObject> item = game.ItemManager->SpawnItem(order);
    if (!item)
        return false;
    // The order names no position, so the item first appears at a free place and is then sent to
    // the merge.
    game.PositionHelper->MoveItem(*item, merged.Position());
    return true;
}

} // namespace game
