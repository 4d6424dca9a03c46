#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "engine/scene/Template.h"
#include "game/board/items/ItemIds.h"
#include "game/core/save/PositionProperties.h"

namespace game {

class BaseStickerVisual;
class CoreContainer;
class FieldObject;
class FieldObjectDatabase;
class FieldObjectHolder;
class Sticker;

/// An item to put on the board.
struct ItemOrder {
    ItemType Type = ItemType::None;
    /// The step of a resource sticker; below 0 draws one of the first two.
    int VisualIndex = 0;
    bool IsBubble = false;
    std::optional<game::LootBoxId> LootBoxId{};
    /// It comes from the save, so it is not reported as new.
    bool IsStartSpawn = false;
    /// None is a free place above the board.
    std::optional<PositionProperties> Position{};
    std::optional<int> StepsCount{};
};

/// Who hears what becomes of a sticker.
struct StickerCallbacks {
    Callback<Sticker&> Completed;
    Callback<Sticker&> Deactivated;
    Callback<Sticker&> Merged;

    void SubscribeTo(Sticker& sticker) const;
};

/// Makes board objects from the database's templates. Each call answers none for a kind without a template.
class ItemFactory final : public Object {
public:
    ItemFactory(FieldObjectDatabase& database, FieldObjectHolder& fieldObjectHolder, CoreContainer& core);

    Ref<FieldObject> CreateFieldObject(ItemType type) const;
    Ref<BaseStickerVisual> CreateVisual(ItemType type) const;
    Template<BaseStickerVisual> GetPrefab(ItemType type) const;

    // These are neither initialised nor registered.
    Ref<Sticker> CreateRegularSticker(const Template<BaseStickerVisual>& visualPrefab, int stepsCount) const;
    Ref<Sticker> CreatePuzzleSticker(const Template<BaseStickerVisual>& visualPrefab, int stepsCount) const;
    /// Only regular stickers and puzzle pieces take the visual and the count, and throw without the visual.
    Ref<Sticker> CreateSticker(StickerType type, const Template<BaseStickerVisual>& visualPrefab = {},
                               int stepsCount = 0) const;

    /// Makes, sets up, places and registers an object.
    Ref<FieldObject> SpawnItem(const ItemOrder& order, const PositionProperties& position,
                               const StickerCallbacks& callbacks) const;
    static void ConfigureTransform(FieldObject& object, const PositionProperties& position);

private:
    Ref<Sticker> CreateStickerOf(ItemType type) const;
    Ref<Sticker> CreateWithVisual(ItemType type, const Template<BaseStickerVisual>& visualPrefab, int stepsCount) const;

    Ref<FieldObjectDatabase> _database;
    Ref<FieldObjectHolder> _fieldObjectHolder;
    Ref<CoreContainer> _core;
};

} // namespace game
