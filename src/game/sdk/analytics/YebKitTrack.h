#pragma once

#include <string>

#include "game/board/items/ItemType.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

struct PackOpenResult;

/// The game's analytics: one function for each shape of event. Each also writes a line to the verbose log.
namespace YebKitTrack {

using Text = std::string;

void TrackEvent(const Text& eventName);
void TrackEvent(const Text& eventName, const Text& eventExtra1);
void TrackEvent(const Text& eventName, int eventParam1);
/// The two texts are sent as extra1 and extra2.
void TrackEvent(const Text& eventName, int eventParam1, const Text& eventParam2, const Text& eventParam3);
/// Sent as the tag, param1, param2, extra1 and extra2.
void TrackTagEvent(const Text& eventName, const Text& eventParam1, int eventParam2, int eventParam3,
                   const Text& eventParam4, const Text& eventParam5);

void TrackBooster(const Text& eventName, const Text& boosterName);
void TrackStickerBookHint(const Text& eventName);
/// Takes the box's index among the board's objects, and its kind.
void TrackLootBoxEvent(const Text& eventName, int boardIndex, ItemType kind);

void TrackEventCompleted(int levelIndex, const Text& levelName, int score);
void TrackLevelStarted(int levelIndex);
void TrackLevelCompleted(int levelIndex, const Text& levelName, int score);
/// Sends only for the first sticker, every fifth and the last.
void SendEventStickerCompletedProgress(int current, int max, const Text& levelName);

/// Only Hard and Energy are sent, the latter as the SDK's soft currency and with no place. The sign is dropped.
void TrackResourceIncome(ItemResourceType type, int amount, int total, const Text& place);
void TrackResourceOutcome(ItemResourceType type, int amount, int total, const Text& place);

void TrackAlbumPackOpen(const PackOpenResult& result, const Text& source);
void TrackAlbumCategoryComplete(const Text& categoryName, int level);

} // namespace YebKitTrack
} // namespace game
