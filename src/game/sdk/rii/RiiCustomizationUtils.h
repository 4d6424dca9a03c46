#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/render/Sprite.h"
#include "game/sdk/rii/RiiConfig.h"

namespace engine {
class Image;
class Label;
class RectTransform;
} // namespace engine

namespace game {

/// How the remote records are applied to a Rii view, and how a view's look is written back as records. Every apply
/// helper does nothing without its target or its record.
namespace RiiCustomizationUtils {

void ApplyEnabled(SceneNode* node, const std::optional<bool>& enabled);
/// Anchors, pivot, size and position, in that order, each when given.
void ApplyTransform(RectTransform* rect, const std::optional<RCRiiTransformConfigDTO>& record);
/// Absent changes nothing and empty removes the sprite. A loaded one is set when it is a sprite, or always with
/// `assignNullSprite`. The download, if any, belongs to `owner`.
void ApplyImage(Owner owner, Image* image, const std::optional<std::string>& reference, bool assignNullSprite);
/// On the owner's node: "color" and "image" for its image, "border" for the outline of its text.
void ApplyBackground(SceneNode& owner, const std::optional<RCRiiBackgroundConfigDTO>& record);
/// The words, from "localization_code", else "text", else the default code; then the style.
void ApplyText(Label* text, Label* outline, const std::optional<RCRiiTextConfigDTO>& record,
               const std::string& defaultLocalizationCode);
void ApplyTextStyle(Label* text, Label* outline, const std::optional<RCRiiTextConfigDTO>& record);
/// The fallback for an empty code, and for a code that has no translation.
std::string GetLocalizedStringOrDefault(const std::string& code, const std::string& fallback);

/// An anchor by name ("UpperLeft" .. "LowerRight", any case) or by its number 0 to 8; none for anything else.
std::optional<Vec2> ParseAlignment(std::string_view text);
std::string AlignmentName(Vec2 anchor);

std::string FormatRewardText(const std::optional<RCRiiRewardItemDTO>& reward,
                             const std::optional<RCRiiTextConfigDTO>& record);
std::string FormatRewardText(const std::optional<RCRiiRewardItemDTO>& reward,
                             const std::optional<RCRiiTextConfigDTO>& record,
                             const std::optional<RCRiiTextConfigDTO>& defaultRecord);
std::string FormatRewardText(const std::optional<RCRiiRewardItemDTO>& reward, const std::string& pattern);

std::optional<RCRiiTransformConfigDTO> ExportTransform(const RectTransform* rect);
std::optional<RCRiiBackgroundConfigDTO> ExportBackground(const SceneNode& node);
std::optional<RCRiiTextConfigDTO> ExportText(const Label* text, const Label* outline, bool includeText,
                                             const std::string& code);
std::string ExportImage(const Image* image);

} // namespace RiiCustomizationUtils

/// Image references of the Rii records: blank is no image; "http:" and "https:" are downloaded; "res:" and anything
/// else name a packaged sprite. A path that is absolute or climbs with ".." names nothing.
namespace RIIPopupUtils {

/// Calls back at once, or after the download, with no sprite when there is none. Nothing is cached.
void LoadSprite(Owner runner, const std::string& reference, Callback<Sprite> callback);

} // namespace RIIPopupUtils

namespace RiiEditorAssetPathUtils {

/// Only the authoring tools know where an asset came from, so this is always empty here.
std::string ExportResourcesPath(const Sprite& asset);

} // namespace RiiEditorAssetPathUtils

} // namespace game
