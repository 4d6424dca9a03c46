#pragma once

#include <vector>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/core/resources/ItemResourceType.h"
#include "game/core/resources/ItemVisualType.h"
#include "game/stickerbook/boosters/BookBoosterId.h"

namespace game {

/// One booster of the sticker book.
struct BookBoosterSetup {
    BookBoosterId BoosterId{};
    game::ItemResourceType ItemResourceType{};
    game::ItemVisualType ItemVisualType{};
    bool Enabled = false;
    bool EnabledInDefaultSticking = false;
    bool EnabledInEventSticking = false;
    /// Distinct completed levels.
    int UnlockLevel = 0;
    /// Given when it unlocks.
    int StartAmount = 0;
    int BuyHardPrice = 0;
    int BuyAmount = 0;

    bool IsEnabledForContext(BookBoosterContext context) const;

    void Describe(JsonFields& fields);
};

/// The sticker book's switches, rewards and boosters.
struct BookStickingSetup {
    bool EnableTweezers = false;
    bool EnableDragStickerFingerOffset = false;
    bool EnableStickersIndex = false;
    bool EnableBlackVisualStickers = false;
    bool BatchStickerActivation = false;
    bool EnableScrollStickers = false;
    bool EnableCompletedPopup = false;
    /// What a watched video multiplies the picture's reward by.
    float MultiplierCountCompletedReward = 0.0f;
    /// Pays for the stickers when the picture is complete instead of one by one.
    bool AfterStickingReward = false;
    bool CountPremiumStickersInRewards = false;
    bool EnableRewardInCompletePopup = false;
    float HardPerSticker = 0.0f;
    bool EnhancedX2CompleteStickerButton = false;
    bool EnableInAppPremiumStickers = false;
    int InAppEveryLevel = 0;
    std::vector<BookBoosterSetup> BookBoosters{};

    void Describe(JsonFields& fields);
};

} // namespace game
