/*
 * Holds the names of ad places as compile-time texts, with three lookups from an item or resource
 * kind to a rewarded place. RemoteConfig::findAdsPlace compares names exactly, so one changed
 * letter makes a place unknown to the configuration. Rewarded names begin with "ad_rewarded_" and
 * interstitial ones with "ad_interstitial_", which the constants' own names do not always show.
 */
#pragma once

#include "game/board/items/ItemType.h"
#include "game/core/resources/ItemResourceType.h"

/// The names of the places where the game shows an ad. The remote configuration and analytics know them by these.
namespace game::AdPlaceIds {

// GetRewardedBubblePlaceByType chooses among this and the next four; EnergySticker gives this one.
inline constexpr const char* UnlockBubbleEnergyPlaceId = "ad_rewarded_unlock_bubble_energy";
inline constexpr const char* UnlockBubbleHardPlaceId = "ad_rewarded_unlock_bubble_hard";
inline constexpr const char* UnlockBubbleStickerPlaceId = "ad_rewarded_unlock_bubble_sticker";
inline constexpr const char* UnlockBubbleColorSpherePlaceId = "ad_rewarded_unlock_bubble_colorsphere";
inline constexpr const char* UnlockBubbleKeyStickerPlaceId = "ad_rewarded_unlock_bubble_key_sticker";
inline constexpr const char* RewardedHardPlaceId = "ad_rewarded_gems";
inline constexpr const char* RewardedEnergyPlaceId = "ad_rewarded_energy";
inline constexpr const char* SkipReloadPlaceId = "ad_rewarded_skip_reloads";
// The loot box places for water and soft stand further down. A new loot box kind needs a constant
// and also a case in GetRewardedLootBoxPlaceByType, or its place comes out empty.
inline constexpr const char* SkipLootBoxEnergyId = "ad_rewarded_skip_lootbox_energy";
inline constexpr const char* SkipLootBoxHardId = "ad_rewarded_skip_lootbox_hard";
inline constexpr const char* GetMoreBookStickersPlaceId = "ad_rewarded_book_stickers";
inline constexpr const char* DoubleRewardInDeliveryEventPlaceId = "ad_rewarded_delivery_double_reward";
inline constexpr const char* RewardedEventEnergyPlaceId = "ad_rewarded_event_energy";
inline constexpr const char* RewardedCompletedStickerbookPlaceId = "ad_rewarded_completed_stickerbook";
inline constexpr const char* DoublePuzzleCompleteRewardId = "ad_rewarded_puzzle_double_reward";
inline constexpr const char* UnlockRVItemPuzzlePlaceId = "ad_rewarded_item_puzzle";
inline constexpr const char* RewardedSoftPlaceId = "ad_rewarded_soft";
inline constexpr const char* BoostGetResourcesPlaceId = "ad_rewarded_boost_get_resources";
inline constexpr const char* BoostPlantLevelUpPlaceId = "ad_rewarded_boost_plant_levelup";
inline constexpr const char* RewardedWaterPlaceId = "ad_rewarded_water";
inline constexpr const char* SpeedUpPlantId = "ad_rewarded_farm_speedup_plant";
inline constexpr const char* SkipLootBoxWaterId = "ad_rewarded_skip_lootbox_water";
inline constexpr const char* SkipLootBoxSoftId = "ad_rewarded_skip_lootbox_soft";
inline constexpr const char* GetFreePackAfterOpeningId = "ad_rewarded_get_free_pack_after_opening";

inline constexpr const char* RegularPlaceId = "ad_interstitial_regular";
// The text says "stickit" where the constant says sticker book. The text is what counts outside
// the code.
inline constexpr const char* ShowStickerBookPlaceId = "ad_interstitial_stickit";
inline constexpr const char* MergeStickerPlaceId = "ad_interstitial_merge_sticker";
inline constexpr const char* CompletedStickerBookPlaceId = "ad_interstitial_completed_stickerbook";
inline constexpr const char* StartPlayPlaceId = "ad_interstitial_start_play";

// These give the empty text for a kind that has no video.
const char* GetRewardedLootBoxPlaceByType(ItemType type);
// Compare a result by its content, through std::string or std::string_view: == on two const char
// pointers compares addresses.
const char* GetRewardedBubblePlaceByType(ItemType type);
// PuzzleItem gives "ad_rewarded_item_puzzle"; it is the one resource with a place here.
const char* GetRewardedItemPlaceByType(ItemResourceType type);

} // namespace game::AdPlaceIds
