/*
 * Looks up an item kind in the database, instantiates its template and prepares the result. The
 * Create methods stop at the bare object, with a look attached for regular stickers and puzzle
 * pieces. SpawnItem goes the whole way: it sets up the logic, subscribes the callbacks, places the
 * object, registers it with the holder and reports new loot boxes, in that order.
 */
#include "game/board/items/ItemFactory.h"

#include "game/board/items/FieldObjectDatabase.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemTypeHelper.h"
#include "game/board/items/Sticker.h"
#include "game/board/rewards/LootBox.h"
#include "game/core/roots/CoreContainer.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/sdk/placements/AdPlaceIds.h"

namespace game {

void StickerCallbacks::SubscribeTo(Sticker& sticker) const {
    sticker.OnCompleted.Subscribe(Completed.GetOwner(), Completed);
    sticker.OnDeactivated.Subscribe(Deactivated.GetOwner(), Deactivated);
    sticker.OnMerged.Subscribe(Merged.GetOwner(), Merged);
}

ItemFactory::ItemFactory(FieldObjectDatabase& database, FieldObjectHolder& fieldObjectHolder, CoreContainer& core)
    : _database(database), _fieldObjectHolder(fieldObjectHolder), _core(core) {}

Ref<FieldObject> ItemFactory::CreateFieldObject(ItemType type) const {
    const FieldObjectData* row = _database->GetFieldObjectByType(type);
    return row && row->Prefab ? &row->Prefab.Instantiate() : nullptr;
}

Ref<BaseStickerVisual> ItemFactory::CreateVisual(ItemType type) const {
    const auto view = GetPrefab(type);
    return view ? &view.Instantiate() : nullptr;
}

// An empty template stands for both an unknown kind and a kind without a look, so one test covers
// the two.
Template<BaseStickerVisual> ItemFactory::GetPrefab(ItemType type) const {
    const FieldObjectData* row = _database->GetFieldObjectByType(type);
    return row ? row->View : Template<BaseStickerVisual>();
}

Ref<Sticker> ItemFactory::CreateRegularSticker(const Template<BaseStickerVisual>& visualPrefab, int stepsCount) const {
    return CreateWithVisual(ItemType::RegularSticker, visualPrefab, stepsCount);
}

Ref<Sticker> ItemFactory::CreatePuzzleSticker(const Template<BaseStickerVisual>& visualPrefab, int stepsCount) const {
    return CreateWithVisual(ItemType::Puzzle, visualPrefab, stepsCount);
}

Ref<Sticker> ItemFactory::CreateSticker(StickerType type, const Template<BaseStickerVisual>& visualPrefab,
                                        int stepsCount) const {
    if (type == StickerType::Regular)
        return CreateRegularSticker(visualPrefab, stepsCount);
    if (type == StickerType::Puzzle)
        return CreatePuzzleSticker(visualPrefab, stepsCount);
    return CreateStickerOf(ItemTypeHelper::ToItemType(type));
}

Ref<Sticker> ItemFactory::CreateStickerOf(ItemType type) const {
    const Ref<FieldObject> object = CreateFieldObject(type);
    if (!object)
        return nullptr;
    const Ref<Sticker> sticker = object->LogicAs<Sticker>();
    // The object already exists by now, so one whose logic is not a sticker is destroyed rather
    // than left behind in the scene.
    if (!sticker)
        object->DestroyFieldObject();
    return sticker;
}

Ref<Sticker> ItemFactory::CreateWithVisual(ItemType type, const Template<BaseStickerVisual>& visualPrefab,
                                           int stepsCount) const {
    // Checked before anything is instantiated, so the exception leaves no half-made sticker.
    if (!visualPrefab)
        throw std::invalid_argument("visualPrefab");
    const Ref<Sticker> sticker = CreateStickerOf(type);
    if (sticker) {
        // The visual must be connected before the next line reaches it through the sticker.
        sticker->ConnectVisual(visualPrefab.Instantiate(sticker));
        sticker->Visual().SetStepsCount(stepsCount);
    }
    return sticker;
}

// The order's own Position and IsBubble are not read here. The place comes from the separate
// argument, and a bubble has to be dealt with by the caller.
Ref<FieldObject> ItemFactory::SpawnItem(const ItemOrder& order, const PositionProperties& position,
                                        const StickerCallbacks& callbacks) const {
    const Ref<FieldObject> object = CreateFieldObject(order.Type);
    if (!object)
        return nullptr;

    const Ref<Sticker> sticker = object->LogicAs<Sticker>();
    const bool isKey = order.Type == ItemType::KeySticker;
    // A key sticker gets its count before the setup, so the setup already finds it. Other stickers
    // get theirs on the visual afterwards, so the order's count has the last word over the setup.
    if (sticker && isKey && order.StepsCount)
        sticker->SetKeyStickerMergeStepsCount(*order.StepsCount);
    if (auto* setupable = dynamic_cast<ISetupableLogic*>(object->Logic()))
        setupable->SetupFromFactory(*_core, order.VisualIndex, std::nullopt);
    if (sticker) {
        // Subscribing after the setup means that nothing the setup raises reaches the callbacks.
        callbacks.SubscribeTo(*sticker);
        if (!isKey && order.StepsCount)
            sticker->Visual().SetStepsCount(*order.StepsCount);
    }
    const Ref<LootBox> box = object->LogicAs<LootBox>();
    if (box)
        box->Init(*_core, order.LootBoxId);

    ConfigureTransform(*object, position);
    // Registered only once it is set up and placed, so the holder never receives an unfinished
    // object from here.
    _fieldObjectHolder->Hold(object);
    if (box && !order.IsStartSpawn) {
        YebKitTrack::TrackEvent("rewarded_pre_offer", AdPlaceIds::GetRewardedLootBoxPlaceByType(order.Type));
        box->Track("created_loot_box");
    }
    return object;
}

void ItemFactory::ConfigureTransform(FieldObject& object, const PositionProperties& position) {
    object.SetPositionProperties(position);
}

} // namespace game
