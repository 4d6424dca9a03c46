#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/sdk/config/YebKitGameConfig.h"
#include "game/sdk/rii/RiiConfig.h"

namespace game {

inline constexpr std::string_view ADS_PLACE_STATUS_OFF = "off";

struct RCAdsPlaceDTO {
    std::string place;
    std::string group;
    std::string status;
    std::string type;

    void Describe(JsonFields& fields);
};

/// How often the places of one group may show an ad, in seconds. Only the native side applies it.
struct RCAdsGroupDTO {
    std::string group;
    int skip_after_start = 0;
    int skip_after_first_app_start = 0;
    int skip_after_interstitial = 0;
    int skip_after_rewarded = 0;
    /// At most skip_period_limit ads in this many seconds.
    int skip_period_duration = 0;
    int skip_period_limit = 0;
    int force_impression_every = 0;

    void Describe(JsonFields& fields);
};

struct RCAdsSettingsDTO {
    int maxsdk_enabled = 0;
    int banner_disabled = 0;
    int banner_bg_padding = 0;
    std::string maxsdk_interstitial_id;
    std::string maxsdk_rewarded_id;
    int pk_interstitial_popup_enabled = 1;
    /// Seconds.
    int pk_interstitial_popup_delay = 5;
    std::string inplay_id;
    int inplay_ads_count = 5;
    int inplay_refresh_timeout = 15;
    int cross_refresh_timeout = 15;
    float inplay_coef = 1.0f;

    void Describe(JsonFields& fields);
};

struct RCRuntimeDTO {
    std::int64_t timestamp = 0;
    std::string country;
    /// 1 or more marks a debug user.
    int debug = 0;
    int segment = 0;
    std::string hash;
    int fps_tag_min_rate = 20;
    int fps_tag_min_spikes = 4;
    int fps_tag_enabled = 1;
    int fps_optimisation_enable = 0;
    int disable_rc_v2 = 0;
    int disable_new_interstitial_ads = 0;
    int disable_live_request = 0;
    int pk_performance_service_enabled = 0;
    int pk_age_verification_enabled = 1;
    int disable_local_notifications = 0;
    int pk_ofw_type = 0;
    int pk_ofw_reward_popup_disable = 0;
    int yeb_auth = 0;
    int inplay_type = 0;

    void Describe(JsonFields& fields);
};

struct RCYebKitGameSettingsDTO : YebKitGameConfig {
    /// The look of the reward-instead-of-interstitial popups, as JSON.
    std::string rii_config_ui;

    /// Read anew at every call, so that each flow sees the current text.
    RCRiiUiConfigDTO RiiUiConfig() const { return RCRiiUiConfigDTO::Parse(rii_config_ui); }

    void Describe(JsonFields& fields);
};

/// The publisher's remote configuration. What a document leaves out or sets to null keeps its default.
struct RemoteConfig {
    std::vector<RCAdsPlaceDTO> ads_places;
    std::vector<RCAdsGroupDTO> ads_groups;
    RCAdsSettingsDTO ads_settings;
    RCRuntimeDTO runtime;
    RCYebKitGameSettingsDTO game_settings;

    /// The first of that name; null when there is none.
    const RCAdsPlaceDTO* findAdsPlace(std::string_view place) const;
    const RCAdsGroupDTO* findAdsGroup(std::string_view group) const;

    void Describe(JsonFields& fields);
};

} // namespace game
