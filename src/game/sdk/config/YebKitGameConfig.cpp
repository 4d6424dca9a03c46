/*
 * Reads the game's own section of the remote configuration and hands its text layers on to be
 * resolved. Describe binds each key to its field, and the six layer texts stay unparsed until
 * Layers puts them beside the packaged text. Only two counts are given a lower bound here, so code
 * that uses any other number must cope with zero or a negative one, as AdBreakPanel does with its
 * reward count.
 */
#include "game/sdk/config/YebKitGameConfig.h"

#include "engine/json/JsonMapping.h"

namespace game {

// The initialisers must keep the order in which ParamsLayers declares its members, as C++
// requires. A new layer needs a line here as well as in Describe, or it is read and never applied.
ParamsLayers YebKitGameConfig::Layers(std::string packaged) const {
    return {.Packaged = std::move(packaged),
            .RemoteParams = remote_params,
            .Gameplay = gameplay,
            .Economy = economy,
            .Farm = farm,
            .Events = events,
            .Collections = collections};
}

void YebKitGameConfig::Describe(JsonFields& fields) {
    fields("gameplay", gameplay);
    fields("economy", economy);
    fields("farm", farm);
    fields("events", events);
    fields("collections", collections);
    fields("remote_params", remote_params);
    fields("enable_3d_sticker_material", enable_3d_sticker_material);
    fields("enable_regular_interstitial", enable_regular_interstitial);
    // InterstitialsController::ShowRegularly asks for this again on each round, whereas
    // enable_regular_interstitial is looked at once, in Init.
    fields("delay_regular_interstitial", delay_regular_interstitial);
    fields("enable_level_reload_skip", enable_level_reload_skip);
    fields("reload_skip_price_multiplier", reload_skip_price_multiplier);
    fields("enable_repeat_level_reloads", enable_repeat_level_reloads);
    fields("count_level_enable_reload_skip", count_level_enable_reload_skip);
    fields("enable_level_reloads_multiplier", enable_level_reloads_multiplier);
    fields("level_reloads_multiplier", level_reloads_multiplier);
    fields("level_reloads_startLevel", level_reloads_startLevel);
    fields("level_reloads_endLevel", level_reloads_endLevel);
    fields("enable_rv_skip_button", enable_rv_skip_button);
    fields("enable_ad_break_ui", enable_ad_break_ui);
    fields("ad_break_reward_type", ad_break_reward_type);
    fields("ad_break_reward_count", ad_break_reward_count);
    // Counts only while enable_ad_break_ui is exactly 1; otherwise the countdown is 0.
    fields("ad_break_delay", ad_break_delay);
    fields("add_basket_sticker_count", add_basket_sticker_count);
    // With no sticker in the spawn basket, or no room on the board, no card could ever spawn one.
    fields.AtLeast("initial_basket_count", initial_basket_count, 1);
    fields("enable_boss_steps_levels", enable_boss_steps_levels);
    fields("enable_steps_stickers_levels", enable_steps_stickers_levels);
    fields("enable_bubble_rv", enable_bubble_rv);
    fields("sticker_size", sticker_size);
    fields.AtLeast("max_stickers_in_field", max_stickers_in_field, 1);
    fields("enable_premium_stickers", enable_premium_stickers);
    fields("enable_ropes_levels", enable_ropes_levels);
}

} // namespace game
