/*
 * Maps the remote look of the Rii views between JSON and records. RCRiiUiConfigDTO::Parse takes
 * the whole text, and the Describe tables name the keys of the nested records. Vectors and colours
 * go through the two JsonCodec specialisations to their converters, which decide what counts as no
 * value. The lists are capped at MaxEntries. A JsonError at any depth drops the whole document and
 * leaves the defaults.
 */
#include "game/sdk/rii/RiiConfig.h"

#include "engine/base/Numeric.h"
#include "engine/json/JsonMapping.h"

namespace game {
namespace {

/// No window has more rows, blocks or patterns than this; a document with more is not read.
constexpr std::size_t MaxEntries = 64;

} // namespace

// An empty object is still a value, (0, 0), and will be applied as one; only null leaves the
// view's own. A text, a number or an array is an error here, which costs the whole document.
RiiVector RCRiiVector2JsonConverter::Read(const Json& json) {
    if (json.IsNull())
        return {};
    if (!json.IsObject())
        json_detail::ThrowUnconvertible(json);
    // A coordinate that is null counts as missing, so {"x": 5, "y": null} reads as (5, 0).
    const auto coordinate = [&json](std::string_view name) {
        const Json* value = json.Find(name);
        return value && !value->IsNull() ? static_cast<float>(value->AsDouble()) : 0.0f;
    };
    return {Vec2(coordinate("x"), coordinate("y"))};
}

Json RCRiiVector2JsonConverter::Write(const RiiVector& vector) {
    if (!vector.Value)
        return {};
    return Json(Json::Object{{"x", vector.Value->x}, {"y", vector.Value->y}});
}

// More lenient than the vector converter: a number or an object yields no value instead of an
// error, so a colour of the wrong type does not discard the other settings.
RiiColor RCRiiColorJsonConverter::Read(const Json& json) {
    return {json.IsString() ? Color::Parse(json.AsString()) : std::nullopt};
}

Json RCRiiColorJsonConverter::Write(const RiiColor& color) {
    if (!color.Value)
        return {};
    // Clamped before scaling because two hex digits hold at most 255: 0.5 gives 127.5, rounds to
    // 128 and is written 80, while 1.2 is cut to 1 and written FF.
    const auto part = [](float value) { return static_cast<unsigned>(std::lround(Clamp01(value) * 255)); };
    const Color& c = *color.Value;
    return Json(fmt::format("#{:02X}{:02X}{:02X}{:02X}", part(c.R), part(c.G), part(c.B), part(c.A)));
}

} // namespace game

namespace engine {

// Stands in the engine's namespace, where the primary template lives, and ahead of the Describe
// tables below, because a specialisation must be declared before the first use that would
// instantiate the general template.
template <>
struct JsonCodec<game::RiiVector> {
    static game::RiiVector Read(const Json& json) { return game::RCRiiVector2JsonConverter::Read(json); }
    static Json Write(const game::RiiVector& vector, const JsonRules&) {
        return game::RCRiiVector2JsonConverter::Write(vector);
    }
};

template <>
struct JsonCodec<game::RiiColor> {
    static game::RiiColor Read(const Json& json) { return game::RCRiiColorJsonConverter::Read(json); }
    static Json Write(const game::RiiColor& color, const JsonRules&) {
        return game::RCRiiColorJsonConverter::Write(color);
    }
};

} // namespace engine

namespace game {

// In these tables the string is the key in the remote JSON and the member is only its storage. A
// member can be renamed freely; a changed string no longer matches existing documents.
void RCRiiTransformConfigDTO::Describe(JsonFields& fields) {
    fields("size", size);
    fields("position", position);
    fields("anchor_min", anchor_min);
    fields("anchor_max", anchor_max);
    fields("pivot", pivot);
}

void RCRiiBackgroundConfigDTO::Describe(JsonFields& fields) {
    fields("image", image);
    fields("color", color);
    fields("border", border);
}

void RCRiiSpacingConfigDTO::Describe(JsonFields& fields) {
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

// A side set to 0 is a value and beats the fallback. With only left = 10 and a fallback of 4 on
// each side, the result is 10 on the left and 4 elsewhere.
Insets RCRiiPaddingConfigDTO::ToRectOffset(const std::optional<Insets>& fallback) const {
    const Insets base = fallback.value_or(Insets());
    const auto side = [](const std::optional<int>& value, float otherwise) {
        return value ? static_cast<float>(*value) : otherwise;
    };
    // The order here is left, top, right, bottom, while the record declares left, right, top,
    // bottom; the two lists cannot be copied into each other.
    return {side(left, base.Left), side(top, base.Top), side(right, base.Right), side(bottom, base.Bottom)};
}

std::optional<RCRiiPaddingConfigDTO> RCRiiPaddingConfigDTO::From(const std::optional<Insets>& offset) {
    if (!offset)
        return std::nullopt;
    // Filled by position, so it depends on the record's declaration order. All four members have
    // the same type, and reordering them would swap sides without a compile error.
    return RCRiiPaddingConfigDTO{RoundToInt(offset->Left), RoundToInt(offset->Right), RoundToInt(offset->Top),
                                 RoundToInt(offset->Bottom)};
}

void RCRiiPaddingConfigDTO::Describe(JsonFields& fields) {
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
}

void RCRiiRewardTextPatternDTO::Describe(JsonFields& fields) {
    fields("type", type);
    fields("localization_code", localization_code);
    fields("text_pattern", text_pattern);
}

void RCRiiTextConfigDTO::Describe(JsonFields& fields) {
    fields("text", text);
    fields("localization_code", localization_code);
    fields("text_pattern", text_pattern);
    fields.AtMost("patterns", patterns, MaxEntries);
    fields("font_size", font_size);
    fields("font_color", font_color);
    fields("align", align);
    fields("font", font);
    fields("border", border);
    fields("border_size", border_size);
    fields("max_lines", max_lines);
}

void RCRiiImageConfigDTO::Describe(JsonFields& fields) {
    fields("image_url", image_url);
    fields("tint_color", tint_color);
    fields("preserve_aspect", preserve_aspect);
}

// The result refers into this record and must not outlive it. Reward types are cast unchecked from
// the native side's number, so the default case also takes values outside the enumeration, such as
// 42.
const std::optional<std::string>& RCRiiRewardIconConfigDTO::For(PKRiiRewardType type) const {
    using enum PKRiiRewardType;
    switch (type) {
    case Soft: return soft_icon;
    case Hard: return hard_icon;
    case Skip: return skip_icon;
    case RemoveBanner: return remove_banner_icon;
    case RemoveAd: return remove_ad_icon;
    case Custom: return custom_icon;
    case Lootbox: return lootbox_icon;
    default: return empty_icon;
    }
}

void RCRiiRewardIconConfigDTO::Describe(JsonFields& fields) {
    fields("soft_icon", soft_icon);
    fields("hard_icon", hard_icon);
    fields("skip_icon", skip_icon);
    fields("remove_banner_icon", remove_banner_icon);
    fields("remove_ad_icon", remove_ad_icon);
    fields("custom_icon", custom_icon);
    fields("lootbox_icon", lootbox_icon);
    fields("empty_icon", empty_icon);
}

void RCRiiRewardIconElementConfigDTO::Describe(JsonFields& fields) {
    fields("rewardIcon", rewardIcon);
    fields("transform", transform);
    fields("background", background);
    fields("is_enabled", is_enabled);
}

void RCRiiButtonElementConfigDTO::Describe(JsonFields& fields) {
    fields("image", image);
    fields("text", text);
    fields("transform", transform);
    fields("background", background);
    fields("is_enabled", is_enabled);
    fields.AtMost("visibleFor", visibleFor, MaxEntries);
}

// A part can be described by a plain key such as "iconTop" and by an element key such as
// "iconTopElement". Both are read independently, and neither fills in the other. The keys mix two
// spellings, "iconTop" beside "ad_type", and have to stay as they are.
void RCRiiButtonConfigDTO::Describe(JsonFields& fields) {
    fields("iconTop", iconTop);
    fields("iconMiddle", iconMiddle);
    fields("iconBottom", iconBottom);
    fields("title", title);
    fields("text", text);
    fields("textReward", textReward);
    fields("rewardIcon", rewardIcon);
    fields("rewardIconElement", rewardIconElement);
    fields("iconTopElement", iconTopElement);
    fields("iconMiddleElement", iconMiddleElement);
    fields("iconBottomElement", iconBottomElement);
    fields("titleElement", titleElement);
    fields("textElement", textElement);
    fields("textRewardElement", textRewardElement);
    fields("interactable", interactable);
    fields("type", type);
    fields("ad_type", ad_type);
}

void RCRiiTimerConfigDTO::Describe(JsonFields& fields) {
    fields("duration_sec", duration_sec);
    fields("format", format);
    fields("localization_code", localization_code);
    fields("text_pattern", text_pattern);
    fields("text_color", text_color);
    fields("background_color", background_color);
    fields("line_color", line_color);
    fields("border_color", border_color);
    fields("textElement", textElement);
    fields("backgroundElement", backgroundElement);
    fields("lineElement", lineElement);
    fields("borderElement", borderElement);
}

// Nothing here picks a member by "type": one block can carry text, image, button and timer records
// at once, each present or absent by itself.
void RCRiiBlockConfigDTO::Describe(JsonFields& fields) {
    fields("id", id);
    fields("type", type);
    fields("position", position);
    fields("is_enabled", is_enabled);
    fields("transform", transform);
    fields("background", background);
    fields("text", text);
    fields("image", image);
    fields("button", button);
    fields("timer", timer);
    fields("reward_icon", reward_icon);
}

// "spacing" and "blocks" are not optional members, so a row without them holds an empty spacing
// and an empty list, and code can walk the blocks without a presence test.
void RCRiiRowConfigDTO::Describe(JsonFields& fields) {
    fields("id", id);
    fields("position", position);
    fields("is_enabled", is_enabled);
    fields("height", height);
    fields("transform", transform);
    fields("spacing", spacing);
    fields("padding", padding);
    fields("align", align);
    fields("layout_enabled", layout_enabled);
    fields("child_control_width", child_control_width);
    fields("child_control_height", child_control_height);
    fields.AtMost("blocks", blocks, MaxEntries);
}

void RCRiiUiCustomizationDTO::Describe(JsonFields& fields) {
    fields.AtMost("rows", rows, MaxEntries);
    fields("spacing", spacing);
    fields("background", background);
    fields("transform", transform);
    fields("align", align);
    fields("layout_enabled", layout_enabled);
    fields("common", common);
}

RCRiiUiConfigDTO RCRiiUiConfigDTO::Parse(std::string_view text) {
    try {
        const Json document = Json::Parse(text);
        // Valid JSON need not be an object: a bare null or [] parses without error but holds no
        // settings, hence the check before the mapping.
        return document.IsObject() ? FromJson<RCRiiUiConfigDTO>(document) : RCRiiUiConfigDTO();
    } catch (const JsonError&) {
        // A fresh record, not a partly filled one: a wrong type inside "icon" also drops a good
        // "popup", so the views never get half a document.
        return {};
    }
}

// The four views are separate records; a document that names only "popup" leaves the other three
// empty.
void RCRiiUiConfigDTO::Describe(JsonFields& fields) {
    fields("pause_game_when_popup_full", pause_game_when_popup_full);
    fields("popup", popup);
    fields("icon", icon);
    fields("notif", notif);
    fields("skip_notif", skip_notif);
}

} // namespace game
