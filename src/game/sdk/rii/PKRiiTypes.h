#pragma once

#include <string>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

// "Rii" is the offer of a rewarded video instead of an interstitial. The numbers are the native side's.
namespace game {

enum class PKRiiRewardType { Soft, Hard, Skip, RemoveBanner, RemoveAd, Custom, Lootbox, Empty };
enum class PKRiiPopupState { Closed, Minified, Full };
enum class PKRiiUiState { Icon, Full, SkipNotification };

/// A reward as the native side describes it.
struct RCRiiRewardItemDTO {
    int Type = static_cast<int>(PKRiiRewardType::Empty);
    int Amount = 0;
    /// Seconds.
    int Duration = 0;
    std::string LocalizationCode{};
    int Probability = 0;

    PKRiiRewardType RewardType() const { return static_cast<PKRiiRewardType>(Type); }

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
