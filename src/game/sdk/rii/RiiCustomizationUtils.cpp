/*
 * Applies the configuration's records to nodes, images and labels, and exports the present look
 * back into such records. The Apply functions keep a control's own style where a record has no
 * value. Pictures go through LoadSprite, which answers a packaged reference at once but fetches a
 * web one in a routine, so a sprite can arrive after the Apply call has returned. Reward texts
 * take two steps: a pattern is chosen by the reward's type, then its markers are filled with the
 * amount, the durations and translations.
 */
#include "game/sdk/rii/RiiCustomizationUtils.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/services/NetworkService.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

constexpr double ImageTimeoutSeconds = 10;
/// The look's pictures are icons and banners of well under a megabyte.
constexpr std::size_t LargestImageBytes = 8 << 20;

// The y axis points up, so UpperLeft is (0, 1). An entry's place in the table is also the number
// ParseAlignment accepts, so entries must not be reordered.
struct NamedAnchor {
    std::string_view Name;
    Vec2 Anchor;
};

/// In the order of their numbers.
constexpr NamedAnchor Alignments[] = {
    {"UpperLeft", {0, 1}},     {"UpperCenter", {0.5f, 1}},     {"UpperRight", {1, 1}},
    {"MiddleLeft", {0, 0.5f}}, {"MiddleCenter", {0.5f, 0.5f}}, {"MiddleRight", {1, 0.5f}},
    {"LowerLeft", {0, 0}},     {"LowerCenter", {0.5f, 0}},     {"LowerRight", {1, 0}},
};

// The search resumes behind the inserted value, so a value that contains its own marker is not
// expanded again and the loop ends. The marker must not be empty, since an empty one matches at
// every position.
void Replace(std::string& text, std::string_view marker, std::string_view value) {
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

/// "{$code}" becomes the code's translation, or the code itself.
std::string ResolveMarkers(std::string text) {
    std::string resolved;
    std::size_t from = 0;
    while (true) {
        const std::size_t start = text.find("{$", from);
        const std::size_t end = start == std::string::npos ? std::string::npos : text.find('}', start + 2);
        // Without a further "{$", or with one that is never closed, the rest is copied as it
        // stands. "{$}" has no code between its braces, so it is kept literally and the scan goes
        // on behind it.
        if (end == std::string::npos || end == start + 2) {
            if (end == start + 2) {
                resolved += text.substr(from, end + 1 - from);
                from = end + 1;
                continue;
            }
            return resolved + text.substr(from);
        }
        const std::string code = text.substr(start + 2, end - start - 2);
        // For "Win {$coin}!" start is 4 and end is 10, the code is "coin", and the "!" is added by
        // the final return. The scan continues in the original text, so markers inside a
        // translation are not expanded in this pass, and a translation that names itself cannot
        // loop.
        resolved += text.substr(from, start - from) + RiiCustomizationUtils::GetLocalizedStringOrDefault(code, code);
        from = end + 1;
    }
}

// An empty result means that the record offers no pattern; the overload of FormatRewardText with a
// default record relies on this to move on to that one.
std::string ChoosePattern(const RCRiiRewardItemDTO& reward, const std::optional<RCRiiTextConfigDTO>& record) {
    if (!record)
        return "";
    if (record->patterns)
        for (const RCRiiRewardTextPatternDTO& entry : *record->patterns)
            if (entry.type == reward.RewardType()) {
                // Only the first entry of the reward's type counts. Its translation comes before
                // its pattern, and if both are empty the break leads to the record's general
                // pattern, not to a later entry of the same type.
                std::string chosen =
                    RiiCustomizationUtils::GetLocalizedStringOrDefault(entry.localization_code, entry.text_pattern);
                if (!chosen.empty())
                    return chosen;
                break;
            }
    return RiiCustomizationUtils::GetLocalizedStringOrDefault(record->localization_code, record->text_pattern);
}

// The change is made on a copy that is set back once, so several fields reach the label together.
void SetStyle(Label& label, const std::function<void(TextStyle&)>& change) {
    TextStyle style = label.Style();
    change(style);
    label.SetStyle(style);
}

/// Whether a packaged reference stays among the packaged resources.
bool IsResourcePath(std::string_view path) {
    // An embedded null character is refused because C file functions would end the name there,
    // while the checks below see the whole text.
    if (path.empty() || path.starts_with('/') || path.starts_with('\\') || path.find('\0') != std::string_view::npos)
        return false;
    std::size_t from = 0;
    // Both kinds of slash separate segments, and only a segment that is exactly ".." is refused:
    // "ui/../x" fails, "ui/a..b" passes. The last segment ends at the path's size, which pushes
    // from past it and stops the loop.
    while (from <= path.size()) {
        const std::size_t end = std::min(path.find_first_of("/\\", from), path.size());
        if (path.substr(from, end - from) == "..")
            return false;
        from = end + 1;
    }
    return true;
}

std::optional<FontWeight> PackagedFont(std::string_view path) {
    if (!IsResourcePath(path))
        return std::nullopt;
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name. Case is ignored, so
    // "fonts/Fredoka-Bold" gives Bold; a name with a file extension matches nothing.
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    for (const auto& [suffix, weight] :
         {std::pair{"medium", FontWeight::Medium}, std::pair{"semibold", FontWeight::SemiBold},
          std::pair{"bold", FontWeight::Bold}})
        if (EqualsIgnoringCase(name, std::string("fredoka-") + suffix))
            return weight;
    return std::nullopt;
}

// The limits lie midway between the table's values 0, 0.5 and 1, so no exact comparison of floats
// is needed: (0.5, 1) gives Center and Top.
std::pair<HorizontalAlign, VerticalAlign> TextAlignment(Vec2 anchor) {
    const auto horizontal = anchor.x < 0.25f   ? HorizontalAlign::Left
                            : anchor.x > 0.75f ? HorizontalAlign::Right
                                               : HorizontalAlign::Center;
    const auto vertical = anchor.y > 0.75f   ? VerticalAlign::Top
                          : anchor.y < 0.25f ? VerticalAlign::Bottom
                                             : VerticalAlign::Middle;
    return {horizontal, vertical};
}

// Both parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle after the first co_await.
Routine Download(std::string reference, Callback<Sprite> callback) {
    const NetworkService::Result result =
        co_await NetworkService::GetAsByteArray(reference, ImageTimeoutSeconds, {}, LargestImageBytes);
    Sprite sprite;
    if (result.Error.empty())
        sprite = Sprite::FromEncoded(
            std::span(reinterpret_cast<const std::uint8_t*>(result.Text.data()), result.Text.size()));
    if (!sprite)
        YebKitDebug::LogError(fmt::format("Image load failed: {}\n{}, url: {}", reference,
                                          result.Error.empty() ? "not an image" : result.Error, reference));
    // Runs after a failure too, with an empty sprite, and leaves it to the receiver whether that
    // clears the picture.
    callback(sprite);
}

} // namespace

namespace RiiCustomizationUtils {

void ApplyEnabled(SceneNode* node, const std::optional<bool>& enabled) {
    if (node && enabled)
        node->SetActive(*enabled);
}

void ApplyTransform(RectTransform* rect, const std::optional<RCRiiTransformConfigDTO>& record) {
    if (!rect || !record)
        return;
    // SetAnchors takes both corners, so the one the record lacks is passed back unchanged. Anchors
    // and pivot precede size and position, which are thus written against the final anchors.
    if (record->anchor_min.Value)
        rect->SetAnchors(*record->anchor_min.Value, rect->AnchorMax());
    if (record->anchor_max.Value)
        rect->SetAnchors(rect->AnchorMin(), *record->anchor_max.Value);
    if (record->pivot.Value)
        rect->SetPivot(*record->pivot.Value);
    if (record->size.Value)
        rect->SetSizeDelta(*record->size.Value);
    if (record->position.Value)
        rect->SetAnchoredPosition(*record->position.Value);
}

void ApplyImage(Owner owner, Image* image, const std::optional<std::string>& reference, bool assignNullSprite) {
    if (!image || !reference)
        return;
    // An empty reference clears the picture at once, whatever assignNullSprite says; that flag
    // only governs a load that yields no sprite.
    if (reference->empty())
        return image->SetSprite({});
    // The image may be gone by the time a web picture arrives, so the callback holds a Ref and
    // tests it before use.
    const Ref<Image> target = *image;
    RIIPopupUtils::LoadSprite(owner, *reference, {owner, [target, assignNullSprite](Sprite sprite) {
                                                      if (target && (sprite || assignNullSprite))
                                                          target->SetSprite(std::move(sprite));
                                                  }});
}

void ApplyBackground(SceneNode& owner, const std::optional<RCRiiBackgroundConfigDTO>& record) {
    if (!record)
        return;
    if (Image* image = owner.Find<Image>()) {
        if (record->color.Value)
            image->SetColor(*record->color.Value);
        // With false, a picture that fails to load leaves the present one in place.
        ApplyImage(owner, image, record->image, false);
    }
    if (Label* outline = owner.Find<Label>(); outline && record->border.Value)
        SetStyle(*outline, [&](TextStyle& style) { style.OutlineColor = *record->border.Value; });
}

void ApplyText(Label* text, Label* outline, const std::optional<RCRiiTextConfigDTO>& record,
               const std::string& defaultLocalizationCode) {
    if (!text || !record)
        return;
    // The first source that is set decides, even if it brings nothing new: a code without a
    // translation keeps the label's present text and does not fall through to the record's text.
    // The default code serves only a record with neither.
    if (!record->localization_code.empty())
        text->SetText(GetLocalizedStringOrDefault(record->localization_code, text->Text()));
    else if (!record->text.empty())
        text->SetText(record->text);
    else if (!defaultLocalizationCode.empty())
        text->SetText(GetLocalizedStringOrDefault(defaultLocalizationCode, text->Text()));
    ApplyTextStyle(text, outline, record);
}

void ApplyTextStyle(Label* text, Label* outline, const std::optional<RCRiiTextConfigDTO>& record) {
    if (!text || !record)
        return;
    SetStyle(*text, [&](TextStyle& style) {
        if (record->font_size && *record->font_size > 0)
            style.Size = static_cast<float>(*record->font_size);
        if (record->font_color.Value)
            style.Color = *record->font_color.Value;
        if (const std::optional<Vec2> anchor = ParseAlignment(record->align))
            std::tie(style.Horizontal, style.Vertical) = TextAlignment(*anchor);
        if (record->max_lines)
            style.Wrap = true;
        if (const std::optional<FontWeight> weight = PackagedFont(record->font))
            style.Weight = *weight;
    });
    // The colour is set on the label as well as in its style; ExportText reads it back from the
    // label.
    if (record->font_color.Value)
        text->SetColor(*record->font_color.Value);
    if (!outline)
        return;
    // The outline may be the same label as the text, so its style is read again here, after the
    // new font size is in place. A border_size of 2 at size 40 becomes a width of 0.05, subject to
    // the upper limit; a negative distance counts by its magnitude.
    SetStyle(*outline, [&](TextStyle& style) {
        if (record->border.Value)
            style.OutlineColor = *record->border.Value;
        // The distance is in pixels; the outline is drawn in ems.
        if (record->border_size && style.Size > 0)
            style.OutlineWidth =
                std::clamp(std::abs(*record->border_size) / style.Size, 0.0f, TextStyle::MaxOutlineWidth);
    });
}

std::string GetLocalizedStringOrDefault(const std::string& code, const std::string& fallback) {
    if (code.empty())
        return fallback;
    std::string localized = YebKit::getLocalizedString(code);
    // An answer equal to the code counts as no translation, so a raw code does not replace the
    // fallback.
    return localized.empty() || localized == code ? fallback : localized;
}

std::optional<Vec2> ParseAlignment(std::string_view text) {
    for (const NamedAnchor& named : Alignments)
        if (EqualsIgnoringCase(text, named.Name))
            return named.Anchor;
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "5" is MiddleRight, while "5px", "9" and an empty text
    // give no value, which leaves the label's alignment alone.
    if (error != std::errc() || end != text.data() + text.size() || number < 0 ||
        number >= static_cast<int>(std::size(Alignments)))
        return std::nullopt;
    return Alignments[number].Anchor;
}

std::string AlignmentName(Vec2 anchor) {
    // Exact comparison works because 0, 0.5 and 1 have exact float forms. An anchor between them,
    // such as (0.3, 1), becomes MiddleCenter.
    for (const NamedAnchor& named : Alignments)
        if (named.Anchor == anchor)
            return std::string(named.Name);
    return "MiddleCenter";
}

std::string FormatRewardText(const std::optional<RCRiiRewardItemDTO>& reward,
                             const std::optional<RCRiiTextConfigDTO>& record) {
    return reward ? FormatRewardText(reward, ChoosePattern(*reward, record)) : "";
}

std::string FormatRewardText(const std::optional<RCRiiRewardItemDTO>& reward,
                             const std::optional<RCRiiTextConfigDTO>& record,
                             const std::optional<RCRiiTextConfigDTO>& defaultRecord) {
    if (!reward)
        return "";
    std::string pattern = ChoosePattern(*reward, record);
    // The default record is consulted only if the first one yields an empty pattern; the two are
    // never merged.
    return FormatRewardText(reward, pattern.empty() ? ChoosePattern(*reward, defaultRecord) : pattern);
}

std::string FormatRewardText(const std::optional<RCRiiRewardItemDTO>& reward, const std::string& pattern) {
    if (!reward)
        return "";
    const std::string amount = std::to_string(reward->Amount);
    // Each unit is the whole duration rounded down, not a remainder: 5400 seconds give "5400",
    // "90" and "1". Without a positive duration the markers are replaced by nothing.
    const bool lasts = reward->Duration > 0;
    const std::string seconds = lasts ? std::to_string(reward->Duration) : "";
    const std::string minutes = lasts ? std::to_string(reward->Duration / 60) : "";
    const std::string hours = lasts ? std::to_string(reward->Duration / 3600) : "";
    const std::string localized =
        reward->LocalizationCode.empty() ? "" : ResolveMarkers(YebKit::getLocalizedString(reward->LocalizationCode));
    // With no pattern the reward's own translation is the text, and the bare amount stands in when
    // that is empty.
    if (pattern.empty())
        return localized.empty() ? amount : localized;
    // Codes are resolved before the placeholders so that a translated pattern can contain them:
    // "{$won}" translated as "+{amount}" gives "+50" for an amount of 50.
    std::string text = ResolveMarkers(pattern);
    Replace(text, "{amount}", amount);
    // Inserted before the durations, so the reward's translation may itself contain duration
    // markers.
    Replace(text, "{localization}", localized);
    Replace(text, "{duration}", seconds);
    Replace(text, "{duration_s}", seconds);
    Replace(text, "{duration_m}", minutes);
    Replace(text, "{duration_h}", hours);
    // The second pass resolves codes that came in with the first pass's translations.
    return ResolveMarkers(text);
}

std::optional<RCRiiTransformConfigDTO> ExportTransform(const RectTransform* rect) {
    if (!rect)
        return std::nullopt;
    // Filled by position in the record's declaration order; all five are vectors, so a swap would
    // still compile.
    return RCRiiTransformConfigDTO{
        {rect->SizeDelta()}, {rect->AnchoredPosition()}, {rect->AnchorMin()}, {rect->AnchorMax()}, {rect->Pivot()}};
}

std::optional<RCRiiBackgroundConfigDTO> ExportBackground(const SceneNode& node) {
    const Image* image = node.Find<Image>();
    const Label* outline = node.Find<Label>();
    if (!image && !outline)
        return std::nullopt;
    // The counterpart of ApplyBackground: picture and colour come from the node's Image, the
    // border from its Label, and either one is enough for a record.
    RCRiiBackgroundConfigDTO record;
    if (image) {
        record.image = ExportImage(image);
        record.color = {image->GetColor()};
    }
    if (outline)
        record.border = {outline->Style().OutlineColor};
    return record;
}

std::optional<RCRiiTextConfigDTO> ExportText(const Label* text, const Label* outline, bool includeText,
                                             const std::string& code) {
    if (!text)
        return std::nullopt;
    const TextStyle& style = text->Style();
    RCRiiTextConfigDTO record;
    record.font_size = RoundToInt(style.Size);
    record.font_color = {text->GetColor()};
    // The reverse of TextAlignment. The values are exactly those of the table, so AlignmentName
    // finds its entry by equality.
    const Vec2 anchor{style.Horizontal == HorizontalAlign::Left    ? 0.0f
                      : style.Horizontal == HorizontalAlign::Right ? 1.0f
                                                                   : 0.5f,
                      style.Vertical == VerticalAlign::Top      ? 1.0f
                      : style.Vertical == VerticalAlign::Bottom ? 0.0f
                                                                : 0.5f};
    record.align = AlignmentName(anchor);
    // These names are the ones PackagedFont recognises, so an exported weight can be applied
    // again.
    record.font = fmt::format("fredoka-{}", style.Weight == FontWeight::Bold       ? "bold"
                                            : style.Weight == FontWeight::SemiBold ? "semibold"
                                                                                   : "medium");
    record.localization_code = code;
    if (includeText)
        record.text = text->Text();
    const Label& outlined = outline ? *outline : *text;
    record.border = {outlined.Style().OutlineColor};
    // Turns ems back into pixels, the reverse of ApplyTextStyle: 0.05 at size 40 is 2.
    record.border_size = outlined.Style().OutlineWidth * outlined.Style().Size;
    return record;
}

std::string ExportImage(const Image* image) {
    return image ? RiiEditorAssetPathUtils::ExportResourcesPath(image->GetSprite()) : "";
}

} // namespace RiiCustomizationUtils

namespace RIIPopupUtils {

void LoadSprite(Owner runner, const std::string& reference, Callback<Sprite> callback) {
    // True for an empty reference as well. The cast is needed because isspace is undefined for
    // negative values, which a plain char can have in UTF-8 text.
    const bool blank =
        std::ranges::all_of(reference, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    if (blank)
        return callback({});
    // Returns at once, and the callback runs when the routine ends; the branches above and below
    // call it before returning, so callers must cope with both.
    if (reference.starts_with("http:") || reference.starts_with("https:"))
        return static_cast<void>(Start(runner, Download(reference, callback)));
    // The prefix is optional: "res:ui/coin" and "ui/coin" name the same sprite.
    const std::string_view path = std::string_view(reference).substr(reference.starts_with("res:") ? 4 : 0);
    callback(IsResourcePath(path) ? Sprite::Find(path) : Sprite());
}

} // namespace RIIPopupUtils

namespace RiiEditorAssetPathUtils {

std::string ExportResourcesPath(const Sprite& /*asset*/) {
    return "";
}

} // namespace RiiEditorAssetPathUtils

} // namespace game
