#pragma once

#include <map>

#include "game/core/payout/ItemVisual.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/ItemResourceType.h"
#include "game/farm/FarmItemID.h"

namespace game {

class BaseStickerVisual;
struct StickerDefinition;
class Sticker;
/// Pays every reward: the ledger rises at once, and icons fly to the counter and raise it as they land.
/// Positions are screen points unless they are called world positions; see ScreenPointOf.
class ItemVisualSpawner final : public Component {
public:
    /// How far icons burst from where they start, in logical pixels.
    static constexpr float DropRadius = 300;

    void Init(CoreContainer& core);

    /// `onComplete` runs for each icon that lands, or once at once when none flies. Loot boxes and colour spheres
    /// appear on the board. With `onlyView` the ledger is left alone. Type None does nothing at all.
    void CreateItemsVisual(ItemResourceType type, int itemsCount, Vec2 position, CollectableInitiatorId place,
                           Action onComplete = {}, std::optional<Vec2> endPosition = {},
                           float randomRadiusDrop = DropRadius, bool onlyView = false);
    void CreateFarmPlantVisual(FarmItemID resource, int farmResourceCount, Vec2 position, CollectableInitiatorId place);
    /// The same flight, changing no count.
    void MoveItemVisuals(ItemResourceType type, int itemsCount, Vec2 startPos, Vec2 endPos, Action onComplete = {});

    // Single icons, shown and at rest, for the caller to send on a flight.

    ItemVisual& CreateItemVisual(ItemVisualType type, Vec2 position);
    ItemVisual& CreateItemVisual(Sprite sprite, Vec3 worldPosition, float scale = 0.5f);
    ItemVisual& CreateStickerItemVisual(const BaseStickerVisual& stickerVisual, Vec3 startPos, float scaleFactor);
    ItemVisual& CreateStickerItemVisual(const Sticker& sticker);

    /// An album sticker with its rarity's stars, and whether it is new; at a screen point, not projected.
    ItemVisual& CreateCollectionStickerItemVisual(const StickerDefinition& droppedSticker, Vec2 startPos,
                                                  float scaleFactor, Rarity rarity, bool isNew);

    /// With a plant's picture.
    ItemVisual& CreateFarmItemVisual(ItemVisualType type, FarmItemID id, Vec2 position);

    /// Through the board's camera.
    Vec2 WorldToScreenPoint(Vec3 worldPosition) const;
    /// Where icons of a kind land now; none when nothing on the screen takes them.
    std::optional<Vec2> GetItemTypeTransform(ItemVisualType type) const;
    ItemVisualType ItemResourceTypeToItemVisualType(ItemResourceType type) const;
    ItemVisual& CreatePoolItemVisual(ItemVisualType type);
    /// Puts a reward that is a board item on the board.
    void ItemGetReward(ItemResourceType type, int count) const;

    /// The nodes that icons fly to, in the UI or on the board; each feature adds its own when the scene is built.
    /// While the farm is the screen, the second table comes first.
    std::map<ItemVisualType, Ref<SceneNode>> Targets;
    std::map<ItemVisualType, Ref<SceneNode>> FarmTargets;

private:
    struct Flock {
        ItemVisualType Kind;
        int Count;
        Vec2 Start;
        std::optional<Vec2> End;
        float Radius = DropRadius;
        /// In place of the kind's own.
        Sprite Picture;
        /// With each icon's share of the count.
        Callback<int> OnLanded;
        Action OnComplete;
    };

    /// Board items that are still in the air.
    struct Debt {
        ItemResourceType Type;
        int Count;
    };

    Routine Fly(Flock flock);
    void Settle(Debt& debt, int count) const;
    void SettleAllDebts();

    Ref<CoreContainer> _core;
    std::vector<Ref<ItemVisual>> _itemVisuals;
    std::map<ItemResourceType, ItemVisualType> _bookBoosterVisualTypes;
    std::vector<std::weak_ptr<Debt>> _debts;
};

} // namespace game
