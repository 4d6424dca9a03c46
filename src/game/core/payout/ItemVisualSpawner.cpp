/*
 * Turns a reward into flying icons and credits it as they land. Stored resources and farm items
 * get their actual amount at once and their visual amount share by share, so counters rise with
 * the icons. Resources without a stored amount become debts, paid by spawning board items on
 * landing or, at the latest, just before the application saves. Fly launches the icons one after
 * another from a pool of ItemVisual nodes, each heading for a given point or for the target
 * registered for its kind.
 */
#include "game/core/payout/ItemVisualSpawner.h"

#include "game/collections/CollectionData.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/ItemTypeHelper.h"
#include "game/board/items/Sticker.h"
#include "game/core/config/Params.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/MetaScene.h"
#include "game/farm/FarmController.h"
#include "game/farm/FarmItemHandler.h"
#include "game/farm/MetaManager.h"
#include "game/farm/inventory/FarmResourceManager.h"

namespace game {
namespace {

using Resource = ItemResourceType;
using Kind = ItemVisualType;

// A reward of 100 flies as 25 icons worth 4 each, launched over about 0.6 s.
constexpr int MostIcons = 25;
constexpr float SecondsBetweenIcons = 0.025f;

constexpr std::pair<Resource, Kind> Kinds[] = {
    {Resource::Soft, Kind::Soft},
    {Resource::Energy, Kind::Energy},
    {Resource::Hard, Kind::Gem},
    {Resource::PowerBooster, Kind::PowerBooster},
    {Resource::TimeSkipBooster, Kind::SkipTimeBooster},
    {Resource::AutoMergeBooster, Kind::AutoMergeBooster},
    {Resource::ColorSphere, Kind::ColorSphere},
    {Resource::HardLootBox, Kind::HardLootBox},
    {Resource::EnergyLootBox, Kind::EnergyLootBox},
    {Resource::EventEnergy, Kind::EventEnergy},
    {Resource::KeySticker, Kind::KeySticker},
    {Resource::Hint, Kind::Hint},
    {Resource::FarmExperience, Kind::FarmExperience},
    {Resource::Water, Kind::Water},
    {Resource::PuzzleItem, Kind::PuzzleItem},
    {Resource::CollectionStars, Kind::CollectionStars},
    {Resource::AlbumGoldPack, Kind::AlbumGoldPack},
};

} // namespace

void ItemVisualSpawner::Init(CoreContainer& core) {
    _core = core;
    // These pairs are looked up before the fixed Kinds table, so the configuration can override
    // it; pairs with None on either side are skipped.
    for (const BookBoosterSetup& booster : core.ConfigParams().BookStickingSetup.BookBoosters)
        if (booster.ItemResourceType != Resource::None && booster.ItemVisualType != Kind::None)
            _bookBoosterVisualTypes[booster.ItemResourceType] = booster.ItemVisualType;
    core.OnBeforeSaveApplication.Subscribe(*this, &ItemVisualSpawner::SettleAllDebts);
}

void ItemVisualSpawner::CreateItemsVisual(ItemResourceType type, int itemsCount, Vec2 position,
                                          CollectableInitiatorId place, Action onComplete,
                                          std::optional<Vec2> endPosition, float randomRadiusDrop, bool onlyView) {
    if (type == Resource::None)
        return;
    // A negative count becomes 0, which still reaches Fly and runs onComplete once; a None type
    // above returns without running it.
    itemsCount = std::max(itemsCount, 0);
    const ItemResourceManager& resources = *_core->GameManager->ItemResourceManager;
    Callback<int> land;
    if (resources.ContainsKey(type)) {
        ItemResource& resource = resources[type];
        // A caller that passes onlyView gets the visual amount raised but the actual amount left
        // alone.
        if (!onlyView)
            resource.AddActualAmount(itemsCount, place);
        land = {resource, &ItemResource::AddVisualAmount};
    } else {
        // The landing callback shares ownership of the debt, while _debts only observes it, so a
        // debt disappears once its last icon has let go of the callback.
        const auto debt = std::make_shared<Debt>(Debt{type, itemsCount});
        _debts.push_back(debt);
        land = {*this, [this, debt](int share) { Settle(*debt, share); }};
    }
    Start(*this, Fly({ItemResourceTypeToItemVisualType(type),
                      itemsCount,
                      position,
                      endPosition,
                      randomRadiusDrop,
                      {},
                      land,
                      onComplete}));
}

void ItemVisualSpawner::CreateFarmPlantVisual(FarmItemID resource, int farmResourceCount, Vec2 position,
                                              CollectableInitiatorId) {
    const FarmController& farm = *_core->GameManager->MetaManager->FarmController;
    // Nothing is credited or flown when the farm's resource manager is absent or has no entry for
    // the item.
    if (resource.ResourceType == FarmResourceType::None || !farm.FarmResourceManager)
        return;
    FarmItemData* entry = (*farm.FarmResourceManager)[resource];
    if (!entry)
        return;
    // The real amount is credited before any icon flies, so what happens to the animation cannot
    // change it.
    entry->AddActualAmount(farmResourceCount);
    Start(*this, Fly({.Kind = Kind::FarmPlant,
                      .Count = farmResourceCount,
                      .Start = position,
                      .Picture = farm.FarmItemHandler->GetIconSDFSprite(resource),
                      .OnLanded = {*entry, &FarmItemData::AddVisualAmount}}));
}

ItemVisual& ItemVisualSpawner::CreateFarmItemVisual(ItemVisualType type, FarmItemID id, Vec2 position) {
    // Only places the icon and shows it; starting a flight is left to the caller.
    ItemVisual& icon = CreateItemVisual(type, position);
    icon.SetImage(_core->GameManager->MetaManager->FarmController->FarmItemHandler->GetIconSDFSprite(id));
    return icon;
}

void ItemVisualSpawner::MoveItemVisuals(ItemResourceType type, int itemsCount, Vec2 startPos, Vec2 endPos,
                                        Action onComplete) {
    if (type != Resource::None)
        Start(*this, Fly({.Kind = ItemResourceTypeToItemVisualType(type),
                          .Count = itemsCount,
                          .Start = startPos,
                          .End = endPos,
                          .OnComplete = onComplete}));
}

// The flock is taken by value because the routine outlives the call that started it, and a
// reference would dangle after the first wait.
Routine ItemVisualSpawner::Fly(Flock flock) {
    // Each icon's callback holds its own copy of this, since the last icons land after the routine
    // has ended. onComplete runs for every share, so once per icon and not once per flock.
    const auto land = [onLanded = flock.OnLanded, onComplete = flock.OnComplete](int share) {
        if (share > 0)
            onLanded(share);
        onComplete();
    };
    std::optional<Vec2> end = flock.End ? flock.End : GetItemTypeTransform(flock.Kind);
    // With nothing to show or nowhere to go, the whole count is credited at once, so a missing
    // target never costs the player the reward.
    if (flock.Count <= 0 || flock.Kind == Kind::None || !end) {
        land(flock.Count);
        co_return;
    }

    const int icons = std::min(flock.Count, MostIcons);
    for (int i = 0; i < icons; ++i) {
        // Spreads the remainder over the first icons: 60 over 25 icons gives 3 to the first ten
        // and 2 to the other fifteen, 60 in all.
        const int share = flock.Count / icons + (i < flock.Count % icons ? 1 : 0);
        // The target is looked up again for each icon because the screen may change between
        // launches; if it has gone, the last known point is used.
        end = flock.End ? end : GetItemTypeTransform(flock.Kind).value_or(*end);
        ItemVisual& icon = CreateItemVisual(flock.Kind, flock.Start);
        if (flock.Picture)
            icon.SetImage(flock.Picture);
        icon.ItemDropEffect(*end, flock.Radius, {*this, [land, share](ItemVisual&) { land(share); }});
        co_await Seconds(SecondsBetweenIcons);
    }
}

void ItemVisualSpawner::Settle(Debt& debt, int count) const {
    // Capped at what is still owed: after a save has settled a debt of 3, the icons still in
    // flight find 0 left and spawn nothing.
    count = std::min(count, debt.Count);
    debt.Count -= count;
    ItemGetReward(debt.Type, count);
}

// A board item exists nowhere until its icon lands, so one that is still flying would be missing from the save.
void ItemVisualSpawner::SettleAllDebts() {
    // The list is emptied before anything is spawned. Entries that no longer lock belong to debts
    // whose callbacks are gone, and are dropped.
    for (const std::weak_ptr<Debt>& entry : std::exchange(_debts, {}))
        if (const auto debt = entry.lock())
            Settle(*debt, debt->Count);
}

void ItemVisualSpawner::ItemGetReward(ItemResourceType type, int count) const {
    constexpr ItemType BoardItems[] = {ItemType::LootBoxHard, ItemType::LootBoxEnergy, ItemType::ColorSphere};
    // Finds the board item whose resource matches. For any other resource the search reaches the
    // end and the loop never runs.
    const auto item = std::ranges::find(BoardItems, type, ItemTypeHelper::ToItemResourceType);
    for (int i = 0; item != std::end(BoardItems) && i < count; ++i)
        _core->GameManager->ItemManager->SpawnItem({.Type = *item});
}

ItemVisual& ItemVisualSpawner::CreateItemVisual(ItemVisualType type, Vec2 position) {
    ItemVisual& icon = CreatePoolItemVisual(type);
    // The position is set first, since a burst starts from wherever the icon stands.
    icon.Node().SetPosition(position);
    icon.Enable();
    return icon;
}

ItemVisual& ItemVisualSpawner::CreateItemVisual(Sprite sprite, Vec3 worldPosition, float scale) {
    ItemVisual& icon = CreateItemVisual(Kind::Sticker, WorldToScreenPoint(worldPosition));
    icon.SetImage(std::move(sprite));
    icon.Node().SetLocalScale(scale);
    return icon;
}

ItemVisual& ItemVisualSpawner::CreatePoolItemVisual(ItemVisualType type) {
    for (const Ref<ItemVisual>& icon : _itemVisuals) {
        // The kind must match because Build fixes the size and the badge by kind, and an active
        // icon is still in use.
        if (icon->GetItemVisualType() == type && !icon->IsActive()) {
            // A finished flight leaves the icon shrunk and perhaps turned. The picture is not
            // reset, so callers that set their own must do so each time.
            icon->Node().SetAngle(0).SetLocalScale(1);
            return *icon;
        }
    }
    return *_itemVisuals.emplace_back(ItemVisual::Build(Node().AddChild("ItemVisual"), type));
}

ItemVisual& ItemVisualSpawner::CreateStickerItemVisual(const BaseStickerVisual& stickerVisual, Vec3 startPos,
                                                       float scaleFactor) {
    return CreateItemVisual(stickerVisual.GetLastSDFSpritePair(), startPos, scaleFactor);
}

ItemVisual& ItemVisualSpawner::CreateStickerItemVisual(const Sticker& sticker) {
    const float scale = sticker.Visual().CurrentVisualScale() / BaseStickerVisual::UsualVisualScale;
    // A sticker at 0.3 of the usual scale gives an icon at 0.5, and one at twice the usual scale
    // gives 1.
    return CreateStickerItemVisual(sticker.Visual(), sticker.Position(), std::clamp(scale, 0.5f, 1.0f));
}

ItemVisual& ItemVisualSpawner::CreateCollectionStickerItemVisual(const StickerDefinition& droppedSticker, Vec2 startPos,
                                                                 float scaleFactor, Rarity rarity, bool isNew) {
    ItemVisual& icon = CreateItemVisual(Kind::CollectionSticker, startPos);
    icon.SetImage(droppedSticker.StickerSprite);
    icon.SetRarity(rarity, isNew);
    icon.Node().SetLocalScale(scaleFactor);
    return icon;
}

Vec2 ItemVisualSpawner::WorldToScreenPoint(Vec3 worldPosition) const {
    return _core->Camera->WorldToScreen(worldPosition);
}

std::optional<Vec2> ItemVisualSpawner::GetItemTypeTransform(ItemVisualType type) const {
    // These kinds have no registered target, yet get the origin instead of an empty answer, so Fly
    // still launches icons for them.
    if (type == Kind::None || type == Kind::Sticker || type == Kind::CollectionSticker || type == Kind::CollectionStars)
        return Vec2(0);
    const bool inFarm = static_cast<bool>(_core->GameManager->GetCurrentState().As<MetaScene>());
    // In the farm scene its own table wins for the kinds it lists; others fall back to the general
    // one.
    const auto& table = inFarm && FarmTargets.contains(type) ? FarmTargets : Targets;
    // A hint flies to the power booster's target.
    const auto target = table.find(type == Kind::Hint ? Kind::PowerBooster : type);
    if (target == table.end() || !target->second)
        return std::nullopt;
    return ScreenPointOf(target->second);
}

ItemVisualType ItemVisualSpawner::ItemResourceTypeToItemVisualType(ItemResourceType type) const {
    if (const auto booster = _bookBoosterVisualTypes.find(type); booster != _bookBoosterVisualTypes.end())
        return booster->second;
    const auto entry = std::ranges::find(Kinds, type, &std::pair<Resource, Kind>::first);
    // An unlisted resource becomes None, which Fly credits without icons.
    return entry == std::end(Kinds) ? Kind::None : entry->second;
}

} // namespace game
