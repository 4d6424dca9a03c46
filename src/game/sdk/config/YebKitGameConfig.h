#pragma once

#include <string>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/core/config/ParamsLayers.h"

namespace game {

/// The game's own section of the remote configuration. Read it from YebKit::gameConfig() at the moment of use.
/// A flag is on at exactly 1, except enable_3d_sticker_material and enable_level_reloads_multiplier: on unless 0.
struct YebKitGameConfig {
    /// Layers over the packaged configuration (see ParamsLayers); an empty one leaves it as it is.
    std::string gameplay;
    std::string economy;
    std::string farm;
    std::string events;
    std::string collections;
    std::string remote_params;

    int enable_3d_sticker_material = 1;
    int enable_regular_interstitial = 1;
    /// Seconds.
    float delay_regular_interstitial = 5.0f;
    int enable_level_reload_skip = 0;
    float reload_skip_price_multiplier = 0.25f;
    int enable_repeat_level_reloads = 1;
    int count_level_enable_reload_skip = 2;
    int enable_level_reloads_multiplier = 0;
    float level_reloads_multiplier = 2.0f;
    int level_reloads_startLevel = 5;
    int level_reloads_endLevel = 25;
    int enable_rv_skip_button = 0;
    int enable_ad_break_ui = 0;
    int ad_break_reward_type = 2;
    int ad_break_reward_count = 3;
    /// Seconds.
    int ad_break_delay = 3;
    int add_basket_sticker_count = 8;
    int initial_basket_count = 3;
    int enable_boss_steps_levels = 0;
    int enable_steps_stickers_levels = 0;
    int enable_bubble_rv = 1;
    float sticker_size = 1.0f;
    int max_stickers_in_field = 40;
    int enable_premium_stickers = 1;
    int enable_ropes_levels = 0;

    /// The texts to resolve the configuration from: the packaged one, under these layers.
    ParamsLayers Layers(std::string packaged) const;

    void Describe(JsonFields& fields);
};

} // namespace game
