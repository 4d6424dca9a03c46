/*
 * Tags a resource change with its cause, so that the ledger's signals can carry the cause to
 * listeners next to the amount. The struct wraps one enumerator and compares, logs and serialises
 * by it alone.
 */
#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// The names reach analytics as they are spelled here.
NAMED_ENUM(CollectableInitiatorType, std::int32_t, None, Unique, SpawnSticker, IAP, Bubble, GetMoreEnergyPanel,
           SkipReloadLevel, LootBox, Cheats, EnergyProducer, AdBreakPanel, GemsPanel, GetMoreHardPanel,
           LegacyStickerBookContainer, StickerBookContainerNew, NoAdsOfferPanel, ShopLuckyPack, NoAdsShop,
           GameShopButton, ShopCard, ColorSphere, Sticker, WelcomeOffer, SpecialOffer, PowerBoosterButton,
           PowerBoosterPopup, GetMoreBookStickers, TreasureTrailOffer, EventEnergyProducer, KeyStickerCompleted,
           EventBattlePass, EventDeliveryButton, HintController, GetMoreEventEnergyPanel, CompletedStickerBook,
           FarmOrder, SoftPanel, FarmPlantPanel, FarmPlant, LevelController, FarmLevelUp, SellItemPopup, GetMoreSoft,
           WaterMessagePopup, WaterButton, HalloweenFarmPackOfferPopup, QuestPanel, PuzzleReward, PuzzleController,
           RewardedItem, AlbumSetReward, Recyclingopup, PackSceneView, CollectionController);

/// Who caused a resource to change; converts from the bare type.
struct CollectableInitiatorId {
    CollectableInitiatorType Type{};

    constexpr CollectableInitiatorId() = default;
    // Not explicit, so a bare enumerator can be passed where an initiator is expected, as in
    // ItemResource::AddActualAmount.
    constexpr CollectableInitiatorId(CollectableInitiatorType type) : Type(type) {}

    // The same test as ==, in the form of a function that can be passed around.
    static bool Compare(CollectableInitiatorId a, CollectableInitiatorId b) { return a == b; }
    std::string AsLogString() const;
    // Defaulted, so a new field would count in equality, and in Compare, at once; Describe would
    // need it added by hand.
    bool operator==(const CollectableInitiatorId&) const = default;

    void Describe(JsonFields& fields);
};

} // namespace game
