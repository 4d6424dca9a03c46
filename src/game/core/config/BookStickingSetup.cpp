#include "game/core/config/BookStickingSetup.h"

#include "engine/json/JsonMapping.h"

namespace game {

bool BookBoosterSetup::IsEnabledForContext(BookBoosterContext context) const {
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
    fields("startAmount", StartAmount);
    fields("buyHardPrice", BuyHardPrice);
    fields("buyAmount", BuyAmount);
}

void BookStickingSetup::Describe(JsonFields& fields) {
    fields("enableTweezers", EnableTweezers);
    fields("enableDragStickerFingerOffset", EnableDragStickerFingerOffset);
    fields("enableStickersIndex", EnableStickersIndex);
    fields("enableBlackVisualStickers", EnableBlackVisualStickers);
    fields("batchStickerActivation", BatchStickerActivation);
    fields("enableScrollStickers", EnableScrollStickers);
    fields("enableCompletedPopup", EnableCompletedPopup);
    fields("multiplierCountCompletedReward", MultiplierCountCompletedReward);
    fields("afterStickingReward", AfterStickingReward);
    fields("countPremiumStickersInRewards", CountPremiumStickersInRewards);
    fields("enableRewardInCompletePopup", EnableRewardInCompletePopup);
    fields("hardPerSticker", HardPerSticker);
    fields("enhancedX2CompleteStickerButton", EnhancedX2CompleteStickerButton);
    fields("enableInAppPremiumStickers", EnableInAppPremiumStickers);
    fields("inAppEveryLevel", InAppEveryLevel);
    fields("bookBoosters", BookBoosters);
}

} // namespace game
