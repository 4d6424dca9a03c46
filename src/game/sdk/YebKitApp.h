#pragma once

#include <string_view>

#include "game/sdk/config/DeploymentSettings.h"

/// The game's start of the SDK layer.
namespace game::YebKitApp {

inline constexpr bool notificationsEnabled = true;
inline constexpr std::string_view InterstitialPlace = "ad_interstitial";
inline constexpr std::string_view RewardedPlace = "ad_rewarded";

/// Once, before the first scene.
void Init(const DeploymentSettings& deployment);

} // namespace game::YebKitApp
