/*
 * Lists the JSON keys of each identity; the strings are the stored format, so renaming one cuts it
 * off from data already saved, while renaming a member does not.
 */
#include "game/board/items/ItemIds.h"

#include "engine/json/JsonMapping.h"

namespace game {

void BubbleId::Describe(JsonFields& fields) {
    fields("contentType", ContentType);
    fields("stickerId", StickerId);
    // The key reads like a flag, but the value is the remaining time in seconds.
    fields("timerBlocked", TimeLeft);
}

void LockedId::Describe(JsonFields& fields) {
    fields("contentType", ContentType);
    fields("stickerId", StickerId);
}

void LootBoxId::Describe(JsonFields& fields) {
    fields("stickerType", StickerType);
    fields("rewardsLeft", RewardsLeft);
    fields("index", Index);
}

void RewardedVideoItemId::Describe(JsonFields& fields) {
    fields("contentType", ContentType);
    fields("amount", Amount);
    fields("timerBlocked", TimeLeft);
}

void StoneItemId::Describe(JsonFields& fields) {
    fields("contentType", ContentType);
    fields("stickerId", StickerId);
    fields("currentProgress", CurrentProgress);
}

} // namespace game
