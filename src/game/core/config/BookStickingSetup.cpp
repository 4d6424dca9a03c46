/*
 * Maps the sticker book's settings to their JSON keys and decides where a booster may be used.
 * BookStickingSetup describes its own fields and then its list of boosters, each of which
 * describes itself through BookBoosterSetup. The bounds are stated next to the keys, so a number
 * below its minimum or an overlong list does not fit the section.
 */
#include "game/core/config/BookStickingSetup.h"

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {

bool BookBoosterSetup::IsEnabledForContext(BookBoosterContext context) const {
    // The general switch overrules both others: with Enabled false, the booster is off in either
    // book. A context other than EventStickerBook falls under the default switch.
    return Enabled &&
           (context == BookBoosterContext::EventStickerBook ? EnabledInEventSticking : EnabledInDefaultSticking);
}

void BookBoosterSetup::Describe(JsonFields& fields) {
    fields("boosterId", BoosterId);
    fields("itemResourceType", ItemResourceType);
    fields("itemVisualType", ItemVisualType);
    fields("enabled", Enabled);
    fields("enabledInDefaultSticking", EnabledInDefaultSticking);
    fields("enabledInEventSticking", EnabledInEventSticking);
    fields("unlockLevel", UnlockLevel);
    // Zero is accepted for all three amounts; only negative numbers are ruled out.
    fields.AtLeast("startAmount", StartAmount, 0);
    fields.AtLeast("buyHardPrice", BuyHardPrice, 0);
    fields.AtLeast("buyAmount", BuyAmount, 0);
}

void BookStickingSetup::Describe(JsonFields& fields) {
    fields("enableTweezers", EnableTweezers);
    fields("enableDragStickerFingerOffset", EnableDragStickerFingerOffset);
    fields("enableStickersIndex", EnableStickersIndex);
    fields("enableBlackVisualStickers", EnableBlackVisualStickers);
    fields("batchStickerActivation", BatchStickerActivation);
    fields("enableScrollStickers", EnableScrollStickers);
    fields("enableCompletedPopup", EnableCompletedPopup);
    fields.AtLeast("multiplierCountCompletedReward", MultiplierCountCompletedReward, 0);
    fields("afterStickingReward", AfterStickingReward);
    fields("countPremiumStickersInRewards", CountPremiumStickersInRewards);
    fields("enableRewardInCompletePopup", EnableRewardInCompletePopup);
    fields.AtLeast("hardPerSticker", HardPerSticker, 0);
    fields("enhancedX2CompleteStickerButton", EnhancedX2CompleteStickerButton);
    fields("enableInAppPremiumStickers", EnableInAppPremiumStickers);
    fields.AtLeast("inAppEveryLevel", InAppEveryLevel, 0);
    // At most 64 boosters fit, the limit for what one entry lists.
    fields.AtMost("bookBoosters", BookBoosters, ConfigBounds::Parts);
}

} // namespace game
