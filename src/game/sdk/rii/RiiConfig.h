#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/rii/PKRiiTypes.h"

// The look of the Rii views as the remote configuration changes it: one JSON text under "rii_config_ui". Every record
// can be empty; an absent or null value leaves the view's own.
namespace game {

/// {"x": 1, "y": 2}; a missing coordinate is 0, and null is no value.
struct RiiVector {
    std::optional<Vec2> Value;
};

/// "#RRGGBB", "#RRGGBBAA", or the short forms; a text that is no colour, or any other value, is no colour.
struct RiiColor {
    std::optional<Color> Value;
};

/// How the records read and write their vectors; no value is null.
struct RCRiiVector2JsonConverter {
    static RiiVector Read(const Json& json);
    static Json Write(const RiiVector& vector);
};

/// How they read and write their colours, as "#RRGGBBAA".
struct RCRiiColorJsonConverter {
    static RiiColor Read(const Json& json);
    static Json Write(const RiiColor& color);
};

struct RCRiiTransformConfigDTO {
    RiiVector size;
    RiiVector position;
    RiiVector anchor_min;
    RiiVector anchor_max;
    RiiVector pivot;

    void Describe(JsonFields& fields);
};

struct RCRiiBackgroundConfigDTO {
    /// An image reference: absent keeps the image, empty removes it.
    std::optional<std::string> image;
    RiiColor color;
    RiiColor border;

    void Describe(JsonFields& fields);
};

struct RCRiiSpacingConfigDTO {
    std::optional<float> horizontal;
    std::optional<float> vertical;

    void Describe(JsonFields& fields);
};

struct RCRiiPaddingConfigDTO {
    std::optional<int> left;
    std::optional<int> right;
    std::optional<int> top;
    std::optional<int> bottom;

    /// Each side from the record, else from the fallback, else 0.
    Insets ToRectOffset(const std::optional<Insets>& fallback = std::nullopt) const;
    static std::optional<RCRiiPaddingConfigDTO> From(const std::optional<Insets>& offset);

    void Describe(JsonFields& fields);
};

struct RCRiiRewardTextPatternDTO {
    PKRiiRewardType type = PKRiiRewardType::Empty;
    std::string localization_code;
    std::string text_pattern;

    void Describe(JsonFields& fields);
};

struct RCRiiTextConfigDTO {
    std::string text;
    /// Wins over text.
    std::string localization_code;
    std::string text_pattern;
    /// Chosen by the reward's type before text_pattern.
    std::optional<std::vector<RCRiiRewardTextPatternDTO>> patterns;
    std::optional<int> font_size;
    RiiColor font_color;
    std::string align;
    std::string font;
    RiiColor border;
    std::optional<float> border_size;
    /// Present: the text wraps and is cut below. The number itself is not used.
    std::optional<int> max_lines;

    void Describe(JsonFields& fields);
};

struct RCRiiImageConfigDTO {
    std::optional<std::string> image_url;
    RiiColor tint_color;
    std::optional<bool> preserve_aspect;

    void Describe(JsonFields& fields);
};

struct RCRiiRewardIconConfigDTO {
    std::optional<std::string> soft_icon;
    std::optional<std::string> hard_icon;
    std::optional<std::string> skip_icon;
    std::optional<std::string> remove_banner_icon;
    std::optional<std::string> remove_ad_icon;
    std::optional<std::string> custom_icon;
    std::optional<std::string> lootbox_icon;
    std::optional<std::string> empty_icon;

    /// The reference for a type; "empty_icon" for one outside Soft to Lootbox.
    const std::optional<std::string>& For(PKRiiRewardType type) const;

    void Describe(JsonFields& fields);
};

struct RCRiiRewardIconElementConfigDTO {
    std::optional<RCRiiRewardIconConfigDTO> rewardIcon;
    std::optional<RCRiiTransformConfigDTO> transform;
    std::optional<RCRiiBackgroundConfigDTO> background;
    std::optional<bool> is_enabled;

    void Describe(JsonFields& fields);
};

struct RCRiiButtonElementConfigDTO {
    std::optional<std::string> image;
    /// Only its style, for timers.
    std::optional<RCRiiTextConfigDTO> text;
    std::optional<RCRiiTransformConfigDTO> transform;
    std::optional<RCRiiBackgroundConfigDTO> background;
    std::optional<bool> is_enabled;
    /// The reward types for which the middle icon shows.
    std::optional<std::vector<PKRiiRewardType>> visibleFor;

    void Describe(JsonFields& fields);
};

struct RCRiiButtonConfigDTO {
    std::optional<std::string> iconTop;
    std::optional<std::string> iconMiddle;
    std::optional<std::string> iconBottom;
    std::optional<RCRiiTextConfigDTO> title;
    std::optional<RCRiiTextConfigDTO> text;
    std::optional<RCRiiTextConfigDTO> textReward;
    std::optional<RCRiiRewardIconConfigDTO> rewardIcon;
    std::optional<RCRiiRewardIconElementConfigDTO> rewardIconElement;
    std::optional<RCRiiButtonElementConfigDTO> iconTopElement;
    std::optional<RCRiiButtonElementConfigDTO> iconMiddleElement;
    std::optional<RCRiiButtonElementConfigDTO> iconBottomElement;
    std::optional<RCRiiButtonElementConfigDTO> titleElement;
    std::optional<RCRiiButtonElementConfigDTO> textElement;
    std::optional<RCRiiButtonElementConfigDTO> textRewardElement;
    std::optional<bool> interactable;
    /// Replaces the button's own whenever the record is applied, so a record without it makes the button inert.
    AdButtonAction type = AdButtonAction::None;
    AdType ad_type = AdType::None;

    void Describe(JsonFields& fields);
};

struct RCRiiTimerConfigDTO {
    /// Carried: the countdown's length comes from the native side.
    std::optional<int> duration_sec;
    std::string format;
    std::string localization_code;
    /// {0} is the label and {1} the seconds.
    std::string text_pattern;
    RiiColor text_color;
    RiiColor background_color;
    RiiColor line_color;
    RiiColor border_color;
    std::optional<RCRiiButtonElementConfigDTO> textElement;
    std::optional<RCRiiButtonElementConfigDTO> backgroundElement;
    std::optional<RCRiiButtonElementConfigDTO> lineElement;
    std::optional<RCRiiButtonElementConfigDTO> borderElement;

    void Describe(JsonFields& fields);
};

struct RCRiiBlockConfigDTO {
    /// "Name[index]" among the row's children; without one the block matches nothing.
    std::optional<std::string> id;
    std::string type;
    /// Order of application, and the new sibling index.
    std::optional<int> position;
    std::optional<bool> is_enabled;
    std::optional<RCRiiTransformConfigDTO> transform;
    std::optional<RCRiiBackgroundConfigDTO> background;
    std::optional<RCRiiTextConfigDTO> text;
    std::optional<RCRiiImageConfigDTO> image;
    std::optional<RCRiiButtonConfigDTO> button;
    std::optional<RCRiiTimerConfigDTO> timer;
    std::optional<RCRiiRewardIconConfigDTO> reward_icon;

    void Describe(JsonFields& fields);
};

struct RCRiiRowConfigDTO {
    /// "Name[index]" among the container's children.
    std::optional<std::string> id;
    std::optional<int> position;
    std::optional<bool> is_enabled;
    std::optional<float> height;
    std::optional<RCRiiTransformConfigDTO> transform;
    RCRiiSpacingConfigDTO spacing;
    std::optional<RCRiiPaddingConfigDTO> padding;
    std::string align;
    std::optional<bool> layout_enabled;
    std::optional<bool> child_control_width;
    std::optional<bool> child_control_height;
    std::vector<RCRiiBlockConfigDTO> blocks;

    void Describe(JsonFields& fields);
};

/// One view: its container, and the rows in it.
struct RCRiiUiCustomizationDTO {
    std::vector<RCRiiRowConfigDTO> rows;
    RCRiiSpacingConfigDTO spacing;
    std::optional<RCRiiBackgroundConfigDTO> background;
    std::optional<RCRiiTransformConfigDTO> transform;
    std::string align;
    std::optional<bool> layout_enabled;
    /// Applied to every matched block before its own.
    RCRiiBlockConfigDTO common;

    const std::vector<RCRiiRowConfigDTO>& GetRows() const { return rows; }

    void Describe(JsonFields& fields);
};

struct RCRiiUiConfigDTO {
    /// Exactly 1: game time stands still while the popup is full.
    int pause_game_when_popup_full = 1;
    RCRiiUiCustomizationDTO popup;
    RCRiiUiCustomizationDTO icon;
    RCRiiUiCustomizationDTO notif;
    RCRiiUiCustomizationDTO skip_notif;

    /// The defaults for an empty text, one that is not JSON, null, or a value of the wrong type anywhere.
    static RCRiiUiConfigDTO Parse(std::string_view text);

    void Describe(JsonFields& fields);
};

} // namespace game
