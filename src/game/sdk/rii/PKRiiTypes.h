#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

// "Rii" is the offer of a rewarded video instead of an interstitial. The numbers are the native side's.
namespace game {

/// Empty stands for "no reward" everywhere.
NAMED_ENUM(PKRiiRewardType, std::int32_t, Soft = 0, Hard = 1, Skip = 2, RemoveBanner = 3, RemoveAd = 4, Custom = 5,
           Lootbox = 6, Empty = 7);
/// What a button of a Rii view does.
NAMED_ENUM(AdButtonAction, std::int32_t, None = 0, Watch = 1, Close = 2, PopUp = 3);
/// Which ad a Watch button stands for.
NAMED_ENUM(AdType, std::int32_t, None = 0, Interstitial = 1, Rewarded = 2);
/// The player's answer, sent to the native side.
NAMED_ENUM(PKRiiAction, std::int32_t, Rewarded = 0, Interstitial = 1, Timeout = 2, Expand = 3);
NAMED_ENUM(PKRiiPopupState, std::int32_t, Closed = 0, Minified = 1, Full = 2);
/// How the native side asks the views to start.
NAMED_ENUM(PKRiiUiState, std::int32_t, Icon = 0, Full = 1, SkipNotification = 2);

/// A reward as the native side describes it.
struct RCRiiRewardItemDTO {
    int Type = static_cast<int>(PKRiiRewardType::Empty);
    int Amount = 0;
    /// Seconds.
    int Duration = 0;
    std::string LocalizationCode{};
    int Probability = 0;

    PKRiiRewardType RewardType() const { return static_cast<PKRiiRewardType>(Type); }

    /// None when the text is not a reward item; "null" is not one either.
    static std::optional<RCRiiRewardItemDTO> Parse(std::string_view json);

    void Describe(JsonFields& fields);
};

/// A reward for the game to pay.
struct PKRewardData {
    PKRiiRewardType rewardType = PKRiiRewardType::Empty;
    int amount = 0;
    int duration = 0;
    std::string localizationCode;
};

} // namespace game
