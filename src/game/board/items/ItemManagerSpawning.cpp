/*
 * Makes the objects that enter the board, whether bought, given, restored from the save or ordered
 * by other code. Stickers are created first, by way of their level, the puzzle event or the
 * factory, and then pass through Enter, which places, identifies, subscribes and holds them; Toss
 * goes before it for those that appear at a random angle and spin. Other items go through the
 * factory with the same callbacks. Identities and positions read from the save are checked before
 * use, and a bad one costs a log line rather than the launch. The private spawning steps do not
 * recount the board, which is left to their callers.
 */
#include <span>

#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/boosters/BoostersManager.h"
#include "game/board/bubbles/Bubble.h"
#include "game/board/bubbles/BubbleManager.h"
#include "game/board/geometry/PositionHelper.h"
#include "game/board/input/DragGameHandler.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/ItemTypeHelper.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/rewards/RewardedVideoItem.h"
#include "game/board/stones/StoneItemManager.h"
#include "game/board/visuals/StickerPrefab.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/GameEventManager.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"
#include "game/events/puzzle/PuzzleController.h"
#include "game/sdk/YebKit.h"
#include "game/shop/offers/OffersManager.h"

namespace game {
namespace {

// With the interval below, the gift takes two seconds: 20 turns of 0.1 s.
constexpr int FirstStickers = 20;
constexpr float FirstStickersInterval = 0.1f;
// Shared by puzzle pieces, new or restored, and by PuzzleItem stickers, whose visual is given the
// count after creation.
constexpr int PuzzleSteps = 3;
// A stone costs this much even while the power booster raises the price of a sticker.
constexpr int StonePrice = 1;
/// Degrees a second, either way.
constexpr int GreatestSpin = 250;
// Drawn on either side of zero, this many degrees cover a full turn.
constexpr float HalfTurn = 180;
/// No saved coordinate or angle is sound beyond this.
constexpr float GreatestCoordinate = 1e4f;
// Names the reason for the change of the wallet, for stickers and stones alike.
constexpr CollectableInitiatorId SpawnStickerId = CollectableInitiatorType::SpawnSticker;

// The visual comes from the level's art at this index, and the number of steps from what the level
// currently asks of that sticker, so neither has to be carried in the sticker's identity.
Ref<Sticker> CreateLevelSticker(const ItemFactory& factory, const LevelSceneParametres& level, int index) {
    const LevelSticker& art = level.Level->StickerVisuals.at(index);
    return factory.CreateRegularSticker(RegularStickerPrefab(art.Colored, art.Line).Visual,
                                        level.GetCurrentStickerSteps(index));
}

/// Why a level cannot take a sticker back; empty when it can.
std::string ObjectionTo(const StickerId& id, const LevelSceneParametres& level) {
    if (level.AllStickersAreMerged())
        return "CompletedStickersCount >= AllStickersCount";
    // This has to come before the checks below, which use the index to reach into the level's
    // lists. With 10 unique stickers, index 9 goes on and index 10 is refused. Negative ones are
    // already turned away by StartSpawnSticker.
    if (id.StickerIndex >= level.UniqueStickersOnLevelCount)
        return "StickerIndex >= AllStickersCount";
    if (level.CompletedStickers().Contains(id.StickerIndex))
        return "Sticker already completed";
    if (!level.Level->StickerVisuals[id.StickerIndex].Colored)
        return fmt::format("StickerVisualPrefab is null for {}", id.StickerIndex);
    // It would count for the whole sticker and never find a partner.
    if (id.StickerSpriteIndex >= level.GetCurrentStickerSteps(id.StickerIndex))
        return fmt::format("Sticker {} has no step {}", id.StickerIndex, id.StickerSpriteIndex);
    return {};
}

} // namespace

// The smaller of the two numbers is returned, so the caller never takes more elements than the
// list has: 100 listed gives 100 without a word, 300 gives 256 and an error.
std::size_t ItemManager::RestoredCount(const Component& owner, std::size_t listed, std::string_view what) {
    if (listed > MostRestoredObjects)
        Logger::ErrorBy(owner, fmt::format("The save lists {} {}; those past the first {} are left out", listed, what,
                                           MostRestoredObjects));
    return std::min(listed, MostRestoredObjects);
}

void ItemManager::RestoreBoard() {
    const GameFieldProperties& field = _coreContainer->Save().GameField;
    const LevelsProvider& levels = *_gameManager->LevelsProvider;
    // The gift is for a first launch with no sticker saved, at most one level completed and a
    // level to play. It runs as a routine over time, while the rest of the restore goes on; the
    // loop over saved stickers then has nothing to do.
    if (levels.IsFirstGameOpen && levels.CompletedUniqLevelsCount() <= 1 && field.StickersInField.empty() &&
        levels.CurrentLevel())
        Start(*this, GiveFirstStickers(levels.CurrentLevel()->Id()));

    // Any other sticker that cannot be made leaves the save at the next save point.
    const auto awaitsItsLevel = [&](const StickerId& id) {
        // A regular sticker is worth keeping while its level is absent and its event is still
        // awaited. One whose level is present was refused for a reason that waiting would not
        // change, such as being completed already.
        return id.StickerType == StickerType::Regular && !levels.FindParameters(id.Id) &&
               _gameManager->GameEventManager->AwaitsItsEvent(id);
    };
    // Each kind is held to the bound on its own, so that a list that fills it leaves the others whole. Of the other
    // items only the color spheres are read again, and the stones and ropes that the list also holds, each as many as
    // their own bound lets in, count for nothing.
    std::vector<OtherItemProperties> spheres;
    std::ranges::copy_if(field.OtherItemsInField, std::back_inserter(spheres),
                         [](const OtherItemProperties& item) { return item.ItemType == ItemType::ColorSphere; });

    // The attempt comes first, so a sticker is kept aside only after it could not be made. Passing
    // false lets a level with ropes replace the saved position.
    for (const StickerProperties& sticker : Restored(*this, field.StickersInField, "stickers"))
        if (!StartSpawnSticker(sticker.StickerId, sticker.Position, false) && awaitsItsLevel(sticker.StickerId))
            FieldObjectHolder->KeepForItsLevel(sticker);
    for (const auto& [id, position] : Restored(*this, field.LootBoxesInField, "loot boxes")) {
        // The saved type is checked here because SpawnItem would go on to make other kinds of item
        // from it as well.
        if (ItemTypeHelper::IsLootBox(id.StickerType))
            SpawnItem({.Type = id.StickerType, .LootBoxId = id, .IsStartSpawn = true, .Position = position});
        else
            Logger::ErrorBy(*this, fmt::format("{} is not a loot box", id.StickerType));
    }
    for (const RewardedItemProperties& item : Restored(*this, field.RewardedItemsInField, "rewarded items"))
        SpawnRVItem(item.RewardedVideoItemId, item.Position);
    for (const OtherItemProperties& item : Restored(*this, spheres, "color spheres"))
        SpawnItem({.Type = item.ItemType, .Position = item.Position});
}

// SpawnSticker is asked for a free sticker, yet it still refuses on a full board or when the
// wallet is below the price. Such a turn is used up without a retry, so fewer than FirstStickers
// may arrive. The recount follows each turn, as SpawnSticker does none.
Routine ItemManager::GiveFirstStickers(LevelCyclicId levelId) {
    for (int i = 0; i < FirstStickers; ++i) {
        SpawnSticker({levelId});
        RecalculateRuntimeData();
        co_await Seconds(FirstStickersInterval);
    }
}

bool ItemManager::StartSpawnSticker(const StickerId& stickerId, const PositionProperties& position, bool savePosition) {
    const int step = stickerId.StickerSpriteIndex;
    // These bounds hold for stickers of any type and come before anything looks up art by the
    // index. Steps run from 0 to MaxStep inclusive.
    if (stickerId.StickerIndex < 0 || step < 0 || step > Sticker::MaxStep) {
        Logger::ErrorBy(*this, fmt::format("There is no sticker {} at step {}", stickerId.StickerIndex, step));
        return false;
    }
    const Ref<Sticker> sticker = CreateStickerFor(stickerId);
    if (!sticker)
        return false;
    // The drop from above needs three things at once: a caller that does not insist on the
    // position, active ropes, and the remote setting. Otherwise the given position is used, once
    // Trusted has passed it.
    const bool dropIn =
        !savePosition && _gameManager->LevelsProvider->IsRopesActive && YebKit::gameConfig().enable_ropes_levels == 1;
    Enter(*sticker, stickerId, dropIn ? FreePosition() : Trusted(position));
    return true;
}

void ItemManager::SpawnStickerOnPosition(const StickerId& stickerId, const PositionProperties& lockedPosition) {
    StartSpawnSticker(stickerId, lockedPosition, true);
    RecalculateRuntimeData();
}

Ref<Sticker> ItemManager::CreateStickerFor(const StickerId& id) const {
    if (id.StickerType == StickerType::Regular)
        return CreateLevelStickerFor(id);

    // A puzzle piece needs its picture found first; the other kinds are made by the factory from
    // the type alone.
    const Ref<Sticker> sticker = id.StickerType == StickerType::Puzzle
                                     ? CreatePuzzleStickerFor(id)
                                     : _gameManager->Factory->CreateSticker(id.StickerType);
    if (!sticker)
        Logger::ErrorBy(*this, fmt::format("Sticker Item is null for {}", id.StickerIndex));
    else if (id.StickerType == StickerType::PuzzleItem)
        sticker->Visual().SetStepsCount(PuzzleSteps);
    else if (const auto steps = KeyStickerStepsCount(); steps && id.StickerType == StickerType::KeySticker)
        sticker->SetKeyStickerMergeStepsCount(*steps);
    return sticker;
}

// A saved piece comes back only while its picture is one of the puzzle event's.
Ref<Sticker> ItemManager::CreatePuzzleStickerFor(const StickerId& id) const {
    const Ref<BaseOfferController> offer = _gameManager->UIHolder->OffersManager->PuzzleController;
    const auto puzzle = offer.As<PuzzleController>();
    // The offer may be held as another kind of controller, in which case the cast is empty and no
    // piece can be made.
    if (!puzzle)
        return nullptr;
    const auto& configs = puzzle->Configs();
    const auto config = std::ranges::find(configs, id.PuzzleId, &PuzzleConfig::PuzzleId);
    // The index comes from the save while the pictures come from the configuration, which may hold
    // fewer by now. With 9 pictures, 0 to 8 are accepted.
    if (config == configs.end() || id.StickerIndex < 0 || id.StickerIndex >= std::ssize(config->PuzzleStickers))
        return nullptr;
    const Template<BaseStickerVisual>& visual = config->PuzzleStickers[static_cast<std::size_t>(id.StickerIndex)];
    return visual ? _gameManager->Factory->CreatePuzzleSticker(visual, PuzzleSteps) : nullptr;
}

Ref<Sticker> ItemManager::CreateLevelStickerFor(const StickerId& id) const {
    // The provider is asked directly instead of through FindLevel, so an absent level is a warning
    // and not an error: RestoreBoard may still keep the sticker for that level.
    const Ref<LevelSceneParametres> level = _gameManager->LevelsProvider->FindParameters(id.Id);
    if (!level) {
        Logger::WarningBy(*this, fmt::format("Could not find scene parameter for {}, level = {} {}", id.StickerType,
                                             id.LevelId(), id.Loop()));
        return nullptr;
    }
    if (const std::string objection = ObjectionTo(id, *level); !objection.empty()) {
        Logger::ErrorBy(*this, objection);
        return nullptr;
    }
    return CreateLevelSticker(*_gameManager->Factory, *level, id.StickerIndex);
}

int ItemManager::SpawnStickerPrice() const {
    // A boosted spawn costs the booster's own amount, any other costs 1.
    const PowerBoosterController& power = *_gameManager->BoostersManager->PowerBoosterController;
    return power.IsBoosting() ? power.EnergyDecreaseAmount() : 1;
}

void ItemManager::SpawnStickerAndRecalc(LevelCyclicId levelId, bool spendEnergy, bool incrementToReload,
                                        std::optional<EventName> parentEvent, int step,
                                        ItemResourceType purchaseResourceType) {
    // The recount runs even when SpawnSticker has refused and the board is as it was.
    SpawnSticker(
        {levelId, spendEnergy, incrementToReload, parentEvent.value_or(EventName::None), step, purchaseResourceType});
    RecalculateRuntimeData();
}

// Checks come first, then the choice of art, then either a stone or a sticker, and payment follows
// the object, so a refused spawn costs nothing. The price and the boosted state are both read
// before the booster's counter moves, so that one spawn keeps to one state.
void ItemManager::SpawnSticker(const PaidSpawn& spawn) {
    const Ref<LevelSceneParametres> level = FindLevel(spawn.LevelId);
    ItemResource& wallet = (*_gameManager->ItemResourceManager)[spawn.Resource];
    const int price = SpawnStickerPrice();
    if (!level || wallet.ActualCount() < price || FieldObjectHolder->IsMaxStickersInField())
        return;

    const BoostersManager& boosters = *_gameManager->BoostersManager;
    const bool isPowered = boosters.PowerBoosterController->IsBoosting();
    int step = 0;
    // The call picks the art and writes the step to start from. The boost adds one to the step
    // asked for: a request for step 1 asks for 2 while boosted.
    const LevelSticker* art = level->GetWeightedAvailableSticker(step, spawn.Step + (isPowered ? 1 : 0));
    if (!art)
        return;
    const int index = level->GetStickerPrefabIndex(*art);
    // A due stone takes the place of the sticker and ends the spawn, so neither booster counts it.
    if (IsStoneDue(*level, index))
        return SpawnStone(*level, *art, spawn);

    const Ref<Sticker> sticker = CreateLevelSticker(*_gameManager->Factory, *level, index);
    // The step is held to the sprites there are: with 3 sprites a 4 becomes 2. The outer max
    // covers a visual with none, where the upper bound is -1 and the result 0.
    step = std::max(std::min(step, sticker->Visual().CountStickerSprites() - 1), 0);
    Toss(*sticker, {StickerType::Regular, spawn.LevelId, index, step, spawn.ParentEvent});
    if (spawn.IncrementToReload)
        level->IncrementStickerToReload();
    if (spawn.SpendEnergy)
        wallet.AddTotalAmount(-price, SpawnStickerId);
    if (isPowered) {
        boosters.PowerBoosterController->SpawnParticleInSticker(*sticker);
        boosters.PowerBoosterController->AddCounter();
    }
    boosters.MergeBoosterController->AddCounter(*sticker);
    level->StickerSpawned();
    _coreContainer->DragGameHandler->ResetTutorialTimer();
}

bool ItemManager::IsStoneDue(const LevelSceneParametres& level, int index) const {
    // The first free sticker comes before the stones are set up.
    if (!_gameManager->StoneItemManager->IsInitialized())
        return false;
    const StoneSetup& setup = _coreContainer->ConfigParams().StoneSetup;
    // The offset keeps stones away from a level's last stickers. With 10 unique stickers and an
    // offset of 3, index 7 gives 10 and may be a stone, while index 8 gives 11 and may not.
    // SaturatingAdd keeps a very large configured offset from wrapping round to a small sum. The
    // last test is strict, so the board never goes past MaxStonesOnField here.
    return setup.EnableStones && level.IsStickerStone() &&
           SaturatingAdd(index, setup.StopSpawnStonesStickersIdOffset) <= level.UniqueStickersOnLevelCount &&
           FieldObjectHolder->CountOf(ItemType::Stone) < setup.MaxStonesOnField;
}

void ItemManager::SpawnStone(LevelSceneParametres& level, const LevelSticker& art, const PaidSpawn& spawn) {
    _gameManager->StoneItemManager->SpawnStone(art.Line, {StickerType::Regular, level.Id(), art.Index}, {},
                                               RegularStickerPrefab(art.Colored, art.Line).CurrentVisualScale, 0);
    // Counted as a stone; the level's StickerSpawned is not called on this path.
    level.StoneSpawned();
    if (spawn.IncrementToReload)
        level.IncrementStickerToReload();
    if (spawn.SpendEnergy)
        (*_gameManager->ItemResourceManager)[ItemResourceType::Energy].AddTotalAmount(-StonePrice, SpawnStickerId);
}

void ItemManager::SpawnPuzzle(PuzzleId puzzleId, int index, const Template<BaseStickerVisual>& visual) {
    // The puzzle id and index are what CreatePuzzleStickerFor uses to find the same picture again
    // when the piece is restored.
    Toss(*_gameManager->Factory->CreatePuzzleSticker(visual, PuzzleSteps),
         {.StickerType = StickerType::Puzzle, .StickerIndex = index, .PuzzleId = puzzleId});
}

// Bubbles are handed to their manager before the identity check, so that check does not apply to
// them. For the rest, a type that needs an identity is refused with an empty result, since an
// order cannot supply one.
Ref<FieldObject> ItemManager::SpawnItem(ItemOrder order) {
    if (order.IsBubble) {
        const Ref<Bubble> bubble = _gameManager->BubbleManager->SpawnBubble(order.Type, order.VisualIndex);
        return bubble ? bubble->FieldObject : nullptr;
    }
    if (ItemTypeHelper::NeedsIdentity(order.Type))
        return nullptr;
    // A count set by the caller wins; an empty one is filled from the delivery event and may stay
    // empty.
    if (order.Type == ItemType::KeySticker && !order.StepsCount)
        order.StepsCount = KeyStickerStepsCount();
    return _gameManager->Factory->SpawnItem(order, order.Position ? Trusted(*order.Position) : FreePosition(),
                                            _callbacks);
}

Ref<FieldObject> ItemManager::SpawnRVItem(const RewardedVideoItemId& id,
                                          std::optional<PositionProperties> spawnPosition) {
    const Ref<FieldObject> object = _gameManager->Factory->SpawnItem(
        {.Type = ItemType::RewardVideoItem}, spawnPosition ? Trusted(*spawnPosition) : FreePosition(), _callbacks);
    // The factory builds the item from its type alone, so its id is given afterwards, before the
    // caller sees it.
    object->LogicAs<RewardedVideoItem>()->Init(*_coreContainer, id);
    return object;
}

void ItemManager::Toss(Sticker& sticker, const StickerId& id) {
    const Vec3 position = _gameManager->PositionHelper->GetNonOverlappingSpawnPosition();
    // The spin is set on the body before Enter, so the sticker is already turning when the holder
    // takes it.
    sticker.FieldObject->Rigidbody2D()->SetAngularVelocity(Chance().Range(-GreatestSpin, GreatestSpin));
    Enter(sticker, id, {position.x, position.y, Chance().Range(-HalfTurn, HalfTurn)});
}

// Shared by tossed and restored stickers. The holder comes last, so that whatever lists the board,
// such as RecalculateRuntimeData, finds a sticker that is already placed, has its id and reports
// through the callbacks.
void ItemManager::Enter(Sticker& sticker, const StickerId& id, const PositionProperties& position) {
    PositionHelper::ConfigureTransform(*sticker.FieldObject, position);
    sticker.Init(*_coreContainer, id);
    _callbacks.SubscribeTo(sticker);
    FieldObjectHolder->Hold(sticker.FieldObject);
}

PositionProperties ItemManager::FreePosition() const {
    return PositionPropertiesHelpers::ToPositionProperties(
        _gameManager->PositionHelper->GetNonOverlappingSpawnPosition());
}

PositionProperties ItemManager::Trusted(const PositionProperties& position) const {
    // Written as "within the bound" so that a NaN fails too, since its comparisons are false;
    // infinity fails as too large. 10000 passes and 10001 does not. One bad value replaces the
    // whole position, angle included.
    const auto isSound = [](float value) { return std::abs(value) <= GreatestCoordinate; };
    if (isSound(position.XPosition) && isSound(position.YPosition) && isSound(position.ZRotation))
        return position;
    Logger::WarningBy(*this, "An item's position is unusable, so it gets a free one");
    return FreePosition();
}

std::optional<int> ItemManager::KeyStickerStepsCount() const {
    // The running delivery has the first word. An empty optional compares as less than 0, so a
    // missing count and a count of zero both fall through to the configuration.
    if (const Ref<BaseDeliveryMapEventController> delivery = _gameManager->GameEventManager->GetRunningDelivery())
        if (const std::optional<int> steps = delivery->KeyStickerDropStepsCount(); steps > 0)
            return steps;
    const std::vector<EventConfig>& events = _coreContainer->ConfigParams().EventsSetup.Events;
    // The first enabled row settles the matter, with V2 asked first. If that row holds 0, the
    // result is empty and DeliveryMapEvent is not consulted.
    for (const EventName name : {EventName::DeliveryMapEventV2, EventName::DeliveryMapEvent}) {
        const auto row = std::ranges::find_if(
            events, [name](const EventConfig& event) { return event.Enable && event.EventName == name; });
        if (row != events.end())
            return row->KeyStickerStepsCount > 0 ? row->KeyStickerStepsCount : std::nullopt;
    }
    return std::nullopt;
}

} // namespace game
