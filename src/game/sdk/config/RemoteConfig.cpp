/*
 * Ties the keys of the remote configuration document to struct fields, and looks up ad places and
 * groups by name. RemoteConfig::Describe is the root: it names the sections, and the Describe of
 * each section's type names the keys inside. The quoted keys are the contract with the document,
 * so a changed one no longer finds its value and the field quietly keeps its default. A new field
 * needs a line here before a document can set it.
 */
#include "game/sdk/config/RemoteConfig.h"

#include "engine/json/JsonMapping.h"

namespace game {
namespace {

/// Far more places and groups than the game has; a document with more is not read.
constexpr std::size_t MaxAdsEntries = 256;

} // namespace

void RCAdsPlaceDTO::Describe(JsonFields& fields) {
    fields("place", place);
    fields("group", group);
    fields("status", status);
    fields("type", type);
}

void RCAdsGroupDTO::Describe(JsonFields& fields) {
    fields("group", group);
    fields("skip_after_start", skip_after_start);
    fields("skip_after_first_app_start", skip_after_first_app_start);
    fields("skip_after_interstitial", skip_after_interstitial);
    fields("skip_after_rewarded", skip_after_rewarded);
    fields("skip_period_duration", skip_period_duration);
    fields("skip_period_limit", skip_period_limit);
    fields("force_impression_every", force_impression_every);
}

void RCAdsSettingsDTO::Describe(JsonFields& fields) {
    fields("maxsdk_enabled", maxsdk_enabled);
    fields("banner_disabled", banner_disabled);
    fields("banner_bg_padding", banner_bg_padding);
    fields("maxsdk_interstitial_id", maxsdk_interstitial_id);
    fields("maxsdk_rewarded_id", maxsdk_rewarded_id);
    fields("pk_interstitial_popup_enabled", pk_interstitial_popup_enabled);
    fields("pk_interstitial_popup_delay", pk_interstitial_popup_delay);
    fields("inplay_id", inplay_id);
    fields("inplay_ads_count", inplay_ads_count);
    fields("inplay_refresh_timeout", inplay_refresh_timeout);
    fields("cross_refresh_timeout", cross_refresh_timeout);
    fields("inplay_coef", inplay_coef);
}

void RCRuntimeDTO::Describe(JsonFields& fields) {
    fields("timestamp", timestamp);
    fields("country", country);
    fields("debug", debug);
    fields("segment", segment);
    fields("hash", hash);
    fields("fps_tag_min_rate", fps_tag_min_rate);
    fields("fps_tag_min_spikes", fps_tag_min_spikes);
    fields("fps_tag_enabled", fps_tag_enabled);
    fields("fps_optimisation_enable", fps_optimisation_enable);
    fields("disable_rc_v2", disable_rc_v2);
    fields("disable_new_interstitial_ads", disable_new_interstitial_ads);
    fields("disable_live_request", disable_live_request);
    fields("pk_performance_service_enabled", pk_performance_service_enabled);
    fields("pk_age_verification_enabled", pk_age_verification_enabled);
    fields("disable_local_notifications", disable_local_notifications);
    fields("pk_ofw_type", pk_ofw_type);
    fields("pk_ofw_reward_popup_disable", pk_ofw_reward_popup_disable);
    fields("yeb_auth", yeb_auth);
    fields("inplay_type", inplay_type);
}

// The base describes itself into the same fields, so its keys sit flat beside rii_config_ui in one
// JSON object. That last value is JSON held as text: it is parsed by RiiUiConfig() and not while
// the document is read.
void RCYebKitGameSettingsDTO::Describe(JsonFields& fields) {
    YebKitGameConfig::Describe(fields);
    fields("rii_config_ui", rii_config_ui);
}

// A list of 256 entries is still read. With 257 the whole document is refused, its runtime and
// game settings included.
void RemoteConfig::Describe(JsonFields& fields) {
    fields.AtMost("ads_places", ads_places, MaxAdsEntries);
    fields.AtMost("ads_groups", ads_groups, MaxAdsEntries);
    fields("ads_settings", ads_settings);
    fields("runtime", runtime);
    fields("game_settings", game_settings);
}

// Compares the exact text, upper and lower case included. The pointer leads into ads_places and
// dies when a new document replaces the configuration, so use it at once and do not keep it across
// a co_await.
const RCAdsPlaceDTO* RemoteConfig::findAdsPlace(std::string_view place) const {
    const auto found = std::ranges::find(ads_places, place, &RCAdsPlaceDTO::place);
    return found != ads_places.end() ? &*found : nullptr;
}

// Nothing here checks that the group named by a place exists, so a caller going from place to
// group has to handle null at both steps. The pointer lives no longer than that of findAdsPlace.
const RCAdsGroupDTO* RemoteConfig::findAdsGroup(std::string_view group) const {
    const auto found = std::ranges::find(ads_groups, group, &RCAdsGroupDTO::group);
    return found != ads_groups.end() ? &*found : nullptr;
}

} // namespace game
