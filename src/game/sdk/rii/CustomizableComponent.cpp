/*
 * Lays a remote block configuration over the parts of a popup and writes their current look back
 * as the same kind of record. Apply handles what the components share, then passes the block to
 * the subclass's ApplyInternal, which takes just its own section and leaves the component alone
 * when that is absent. Reward and time arrive separately, through SetReward, SetRewardType and
 * SetRemainingTime. Reward components therefore keep both the last layout and the last reward, and
 * redraw from the two whenever either changes, so the calls may come in either order. ExportConfig
 * goes the other way, from component to record.
 */
#include "game/sdk/rii/CustomizableComponent.h"

#include "engine/base/Numeric.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/rii/RiiCustomizationUtils.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {

using namespace RiiCustomizationUtils;

namespace {

// An unassigned reference becomes a null pointer instead of being dereferenced.
template <class T>
T* Get(const Ref<T>& field) {
    return field ? &*field : nullptr;
}

// The rectangle of the component's own node, or null when either is absent.
RectTransform* RectOn(Component* component) {
    return component ? component->Node().Find<RectTransform>() : nullptr;
}

/// "{0}" and "{1}" with "{{" and "}}" for braces; none for any other brace.
std::optional<std::string> ExpandTimerPattern(std::string_view pattern, std::string_view label,
                                              std::string_view seconds) {
    // With the label "Wait" and 5 seconds, "{0}: {1}s" gives "Wait: 5s", and "{{0}}" gives the
    // literal "{0}".
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        const std::string_view rest = pattern.substr(at);
        // Doubled braces are tested before the placeholders and the lone brace, or an escaped
        // brace would be refused as a stray one. The extra step skips the second brace of the
        // pair.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += c;
            ++at;
        } else if (rest.starts_with("{0}") || rest.starts_with("{1}")) {
            text += rest[1] == '0' ? label : seconds;
            // Two more characters here and one from the loop pass the whole placeholder.
            at += 2;
        } else if (c == '{' || c == '}') {
            return std::nullopt;
        } else {
            text += c;
        }
    }
    return text;
}

// Makes an entry for each value from 0 up to Empty, so a reward type numbered above Empty would
// get no pattern.
std::vector<RCRiiRewardTextPatternDTO> PatternsForEveryType(std::string_view pattern) {
    std::vector<RCRiiRewardTextPatternDTO> patterns;
    for (int type = 0; type <= static_cast<int>(PKRiiRewardType::Empty); ++type)
        patterns.push_back({static_cast<PKRiiRewardType>(type), "", std::string(pattern)});
    return patterns;
}

} // namespace

// Without a block the component keeps its present look. The common part goes first, so what a
// subclass sets in ApplyInternal has the last word on the same node.
void CustomizableComponent::Apply(const std::optional<RCRiiBlockConfigDTO>& block) {
    if (!block)
        return;
    ApplyCommon(*block);
    ApplyInternal(*block);
}

void CustomizableComponent::ApplyCommon(const RCRiiBlockConfigDTO& block) {
    ApplyEnabled(&Node(), block.is_enabled);
    ApplyTransform(Node().Find<RectTransform>(), block.transform);
    ApplyBackground(Node(), block.background);
}

// Text.

void CustomizableText::OnStart() {
    // The text already in the label is the fallback, so a missing translation does not blank it.
    if (!localizationCode.empty() && targetText)
        targetText->SetText(GetLocalizedStringOrDefault(localizationCode, targetText->Text()));
}

void CustomizableText::ApplyInternal(const RCRiiBlockConfigDTO& block) {
    if (block.text)
        ApplyText(Get(targetText), Get(targetOutline), block.text, localizationCode);
}

void CustomizableText::SetText(std::string_view text) {
    if (targetText)
        targetText->SetText(text);
}

std::optional<RCRiiTextConfigDTO> CustomizableText::ExportConfig() const {
    return ExportText(Get(targetText), Get(targetOutline), true, localizationCode);
}

CustomizableRewardText::CustomizableRewardText() : textPatterns(PatternsForEveryType("{localization}")) {}

// The base class writes the layout's text first, and Refresh then replaces it with the reward's.
// Until a reward is set, the layout's text stays. The stored record is replaced even when the
// block has no text, so an earlier layout's patterns do not linger.
void CustomizableRewardText::ApplyInternal(const RCRiiBlockConfigDTO& block) {
    CustomizableText::ApplyInternal(block);
    _textConfig = block.text;
    Refresh();
}

// Clearing the reward does not clear the label: Refresh returns early and the last text remains.
void CustomizableRewardText::SetReward(const std::optional<RCRiiRewardItemDTO>& reward) {
    _reward = reward;
    Refresh();
}

void CustomizableRewardText::Refresh() {
    if (!_reward)
        return;
    // The component's own patterns go along as defaults beside the layout's record.
    const RCRiiTextConfigDTO defaults{.text_pattern = textPattern, .patterns = textPatterns};
    SetText(FormatRewardText(_reward, _textConfig, defaults));
}

std::optional<RCRiiTextConfigDTO> CustomizableRewardText::ExportConfig() const {
    // The patterns are added to the exported record by hand, because ExportText is given just the
    // label and knows nothing of them.
    std::optional<RCRiiTextConfigDTO> record = ExportText(Get(targetText), nullptr, true, "");
    if (record) {
        record->text_pattern = textPattern;
        record->patterns = textPatterns;
    }
    return record;
}

// Image.

void CustomizableImage::ApplyInternal(const RCRiiBlockConfigDTO& block) {
    if (!block.image || !targetImage)
        return;
    // Colour and aspect are optional one by one; an unset one leaves the image's present value.
    if (block.image->tint_color.Value)
        targetImage->SetColor(*block.image->tint_color.Value);
    if (block.image->preserve_aspect)
        targetImage->PreserveAspect = *block.image->preserve_aspect;
    ApplyImage(*this, Get(targetImage), block.image->image_url, true);
}

// Reward icon.

void CustomizableRewardIcon::ApplyInternal(const RCRiiBlockConfigDTO& block) {
    ApplyRecord(block.reward_icon);
}

// Passing no record is meaningful: it drops the earlier references and brings back the built-in
// icon.
void CustomizableRewardIcon::ApplyRecord(const std::optional<RCRiiRewardIconConfigDTO>& record) {
    _config = record;
    Refresh();
}

void CustomizableRewardIcon::SetRewardType(PKRiiRewardType type) {
    _rewardType = type;
    Refresh();
}

const Sprite& CustomizableRewardIcon::BuiltIn(PKRiiRewardType type) const {
    using enum PKRiiRewardType;
    switch (type) {
    case Soft: return softIcon;
    case Hard: return hardIcon;
    case Skip: return skipIcon;
    case RemoveBanner: return removeBannerIcon;
    case RemoveAd: return removeAdIcon;
    case Custom: return customIcon;
    case Lootbox: return lootboxIcon;
    // Covers Empty and any value without a case of its own.
    default: return emptyIcon;
    }
}

// Redraws from the reward type and the stored record. An absent reference keeps the built-in icon,
// an empty one hides the image, and any other is loaded and replaces the icon on arrival.
void CustomizableRewardIcon::Refresh() {
    if (!targetImage)
        return;
    const Sprite& builtIn = BuiltIn(_rewardType);
    // The built-in icon is set before any download starts, so there is something to show meanwhile
    // and when the download fails. A type without a built-in sprite disables the image rather than
    // drawing an empty one.
    targetImage->SetSprite(builtIn);
    targetImage->SetEnabled(static_cast<bool>(builtIn));
    if (!_config)
        return;
    const std::optional<std::string>& reference = _config->For(_rewardType);
    if (!reference)
        return;
    if (reference->empty()) {
        targetImage->SetSprite({});
        targetImage->SetEnabled(false);
        return;
    }
    // A download that arrives after a later layout or reward type changed the reference is not shown.
    RIIPopupUtils::LoadSprite(*this, *reference,
                              {*this, [this, wanted = *reference](Sprite sprite) {
                                   // The reference is compared by value with a captured copy,
                                   // since the record it came from may have been replaced during
                                   // the download.
                                   if (sprite && targetImage && _config && _config->For(_rewardType) == wanted) {
                                       targetImage->SetSprite(std::move(sprite));
                                       targetImage->SetEnabled(true);
                                   }
                               }});
}

RCRiiRewardIconConfigDTO CustomizableRewardIcon::ExportConfig() const {
    const auto path = [](const Sprite& sprite) {
        return std::optional(RiiEditorAssetPathUtils::ExportResourcesPath(sprite));
    };
    // The record is filled by position, so this order has to match the order of its fields.
    return {path(softIcon),     path(hardIcon),   path(skipIcon),    path(removeBannerIcon),
            path(removeAdIcon), path(customIcon), path(lootboxIcon), path(emptyIcon)};
}

// Timer.

namespace {

// Sets the label's state, place and style; the words themselves are written by SetRemainingTime.
void ApplyTimerText(Label* text, const std::optional<RCRiiButtonElementConfigDTO>& element) {
    if (!text || !element)
        return;
    ApplyEnabled(&text->Node(), element->is_enabled);
    ApplyTransform(text->Node().Find<RectTransform>(), element->transform);
    ApplyTextStyle(text, text, element->text);
}

void ApplyTimerImage(Image* image, const std::optional<RCRiiButtonElementConfigDTO>& element) {
    if (!image || !element)
        return;
    ApplyEnabled(&image->Node(), element->is_enabled);
    ApplyTransform(image->Node().Find<RectTransform>(), element->transform);
    if (element->background) {
        if (element->background->color.Value)
            image->SetColor(*element->background->color.Value);
        // Both pictures go to the same image, the background's first and the element's own after
        // it.
        ApplyImage(image->Node(), image, element->background->image, false);
    }
    ApplyImage(image->Node(), image, element->image, false);
}

// The image's tint is stored as the background colour, which is where ApplyTimerImage reads it
// from.
RCRiiButtonElementConfigDTO ExportImageElement(const Image& image) {
    return {.image = ExportImage(&image),
            .transform = ExportTransform(image.Node().Find<RectTransform>()),
            .background = RCRiiBackgroundConfigDTO{.color = {image.GetColor()}},
            .is_enabled = image.Node().IsActiveSelf()};
}

} // namespace

void CustomizableTimer::ApplyInternal(const RCRiiBlockConfigDTO& block) {
    if (!block.timer)
        return;
    const RCRiiTimerConfigDTO& timer = *block.timer;
    // An empty field falls back to the component's own setting, not to the previous layout's.
    // Nothing is redrawn here: a new label or pattern shows at the next SetRemainingTime.
    _localizationCode = timer.localization_code.empty() ? localizationCode : timer.localization_code;
    _textPattern = timer.text_pattern.empty() ? textPattern : timer.text_pattern;
    if (timer.text_color.Value && targetText)
        targetText->SetColor(*timer.text_color.Value);
    ApplyTimerText(Get(targetText), timer.textElement);
    // Pointers let one loop serve the three images without copying their records. The plain colour
    // is set before the element, so a background colour in the element wins: a red line_color with
    // a blue lineElement background ends blue.
    for (const auto& [image, color, element] :
         {std::tuple{Get(targetBackground), &timer.background_color, &timer.backgroundElement},
          std::tuple{Get(targetLine), &timer.line_color, &timer.lineElement},
          std::tuple{Get(targetBorder), &timer.border_color, &timer.borderElement}}) {
        if (image && color->Value)
            image->SetColor(*color->Value);
        ApplyTimerImage(image, *element);
    }
}

// Rounding up keeps 1 on display until the time is really over: 4.2 seconds of 10 shows 5 and
// fills the line to 0.42. Negative time counts as 0, and a total of zero or less leaves the line
// as it was.
void CustomizableTimer::SetRemainingTime(float remaining, float total) {
    if (targetText)
        targetText->SetText(FormatSeconds(CeilToInt(std::max(remaining, 0.0f))));
    if (targetLine && total > 0)
        targetLine->SetFillAmount(Clamp01(remaining / total));
}

// A usable pattern decides the whole text. Without one, or when it is malformed, the label and
// number are joined by a space, as in "Wait 5", so the countdown goes on after the error is
// logged.
std::string CustomizableTimer::FormatSeconds(int seconds) const {
    const std::string label = _localizationCode.empty() ? "" : YebKit::getLocalizedString(_localizationCode);
    const std::string number = std::to_string(seconds);
    if (!_textPattern.empty()) {
        if (std::optional<std::string> text = ExpandTimerPattern(_textPattern, label, number))
            return *text;
        YebKitDebug::LogError(fmt::format("[CustomizableTimer] Invalid text_pattern '{}': {}", _textPattern,
                                          "only {0}, {1}, {{ and }} may stand in braces"));
    }
    return label.empty() ? number : label + " " + number;
}

// Exports the component's own code and pattern, not those the last layout put in force, while
// colours and places are taken from the live objects.
RCRiiTimerConfigDTO CustomizableTimer::ExportConfig() const {
    RCRiiTimerConfigDTO record{.localization_code = localizationCode, .text_pattern = textPattern};
    if (targetText) {
        record.text_color = {targetText->GetColor()};
        record.textElement =
            RCRiiButtonElementConfigDTO{.text = ExportText(Get(targetText), nullptr, false, ""),
                                        .transform = ExportTransform(targetText->Node().Find<RectTransform>()),
                                        .is_enabled = targetText->Node().IsActiveSelf()};
    }
    // The pointers lead into the record, so the assignments below fill its fields directly. An
    // unassigned image leaves its two fields at their defaults.
    for (const auto& [image, color, element] :
         {std::tuple{Get(targetBackground), &record.background_color, &record.backgroundElement},
          std::tuple{Get(targetLine), &record.line_color, &record.lineElement},
          std::tuple{Get(targetBorder), &record.border_color, &record.borderElement}}) {
        if (!image)
            continue;
        *color = {image->GetColor()};
        *element = ExportImageElement(*image);
    }
    return record;
}

// Ad button.

CustomizableAdButton::CustomizableAdButton() {
    using enum PKRiiRewardType;
    const std::pair<PKRiiRewardType, std::pair<const char*, const char*>> defaults[] = {
        {Soft, {"+{amount}", "vazu_soft_reward_popup"}},
        {Hard, {"+{amount}", "vazu_hard_reward_popup"}},
        {Skip, {"+{amount}", "vazu_skip_reward_popup"}},
        {RemoveBanner, {"{duration}", "vazu_banner_reward_popup"}},
        {RemoveAd, {"{duration}", "vazu_noad_reward_popup"}},
        {Custom, {"{localization}", "vazu_custom_reward_popup"}},
        {Lootbox, {"{localization}", "vazu_lootbox_reward_popup"}},
        {Empty, {"{localization}", "vazu_empty_reward_popup"}},
    };
    // The table has the pattern before the key, and the record takes them the other way round,
    // hence second before first.
    for (const auto& [type, pattern] : defaults)
        rewardTextPatterns.push_back({type, pattern.second, pattern.first});
}

void CustomizableAdButton::OnStart() {
    // The members are read at the moment of the click, so a handler, action or ad type set after
    // the start is the one used.
    if (button)
        button->OnClick.Subscribe(*this, [this] { clicked(adButtonAction, adType); });
}

void CustomizableAdButton::SetCallback(Handler handler) {
    clicked = std::move(handler);
}

// Without a reward both icons are treated as for Empty, but the reward text keeps its last words,
// because RefreshRewardText needs a reward.
void CustomizableAdButton::SetReward(const std::optional<RCRiiRewardItemDTO>& reward) {
    _reward = reward;
    if (rewardIcon)
        rewardIcon->SetRewardType(reward ? reward->RewardType() : PKRiiRewardType::Empty);
    RefreshRewardText();
    RefreshMiddleIcon();
}

void CustomizableAdButton::ApplyImageElement(Image* image, const std::optional<RCRiiButtonElementConfigDTO>& element) {
    if (!image || !element)
        return;
    ApplyEnabled(&image->Node(), element->is_enabled);
    ApplyTransform(image->Node().Find<RectTransform>(), element->transform);
    ApplyBackground(image->Node(), element->background);
    ApplyImage(*this, image, element->image, false);
}

void CustomizableAdButton::ApplyTextElement(Label* text, Label* outline,
                                            const std::optional<RCRiiButtonElementConfigDTO>& element) {
    if (!text || !element)
        return;
    ApplyEnabled(&text->Node(), element->is_enabled);
    ApplyTransform(text->Node().Find<RectTransform>(), element->transform);
    ApplyBackground(text->Node(), element->background);
    ApplyText(text, outline, element->text, "");
}

// Applies the flat fields first and the element records after them, so an element has the last
// word where both touch the same object. The two refreshes come at the end, since the steps before
// them may overwrite the reward text and the middle icon's visibility.
void CustomizableAdButton::ApplyInternal(const RCRiiBlockConfigDTO& block) {
    if (!block.button)
        return;
    const RCRiiButtonConfigDTO& record = *block.button;
    if (record.interactable && button)
        button->SetInteractable(*record.interactable);
    // Has to be set before RefreshRewardText, which checks the ad type.
    adButtonAction = record.type;
    adType = record.ad_type;
    ApplyImage(*this, Get(iconTop), record.iconTop, false);
    ApplyImage(*this, Get(iconMiddle), record.iconMiddle, false);
    ApplyImage(*this, Get(iconBottom), record.iconBottom, false);
    ApplyText(Get(titleText), Get(titleOutline), record.title, "");
    ApplyText(Get(bodyText), Get(bodyOutline), record.text, "");
    ApplyText(Get(rewardText), Get(rewardOutline), record.textReward, "");
    // Kept for later SetReward calls, which format the new reward with this layout's patterns.
    _rewardTextConfig = record.textReward;
    ApplyImageElement(Get(iconTop), record.iconTopElement);
    ApplyImageElement(Get(iconMiddle), record.iconMiddleElement);
    ApplyImageElement(Get(iconBottom), record.iconBottomElement);
    _iconMiddleConfig = record.iconMiddleElement;
    ApplyTextElement(Get(titleText), Get(titleOutline), record.titleElement);
    ApplyTextElement(Get(bodyText), Get(bodyOutline), record.textElement);
    ApplyTextElement(Get(rewardText), Get(rewardOutline), record.textRewardElement);
    // Each layout sets the reward icon's references anew, so that one without them brings back the built-in icons.
    if (rewardIcon)
        rewardIcon->ApplyRecord(record.rewardIcon);
    // The element's references are applied after the button's own and replace them.
    if (rewardIcon && record.rewardIconElement) {
        const RCRiiRewardIconElementConfigDTO& element = *record.rewardIconElement;
        ApplyEnabled(&rewardIcon->Node(), element.is_enabled);
        ApplyTransform(RectOn(Get(rewardIcon)), element.transform);
        ApplyBackground(rewardIcon->Node(), element.background);
        rewardIcon->ApplyRecord(element.rewardIcon);
    }
    RefreshRewardText();
    RefreshMiddleIcon();
}

// The reward is written just on a rewarded button; with another ad type the label keeps what the
// layout gave it.
void CustomizableAdButton::RefreshRewardText() {
    if (!rewardText || !_reward || adType != AdType::Rewarded)
        return;
    const RCRiiTextConfigDTO defaults{.text_pattern = rewardTextPattern, .patterns = rewardTextPatterns};
    rewardText->SetText(FormatRewardText(_reward, _rewardTextConfig, defaults));
}

void CustomizableAdButton::RefreshMiddleIcon() {
    if (!iconMiddle)
        return;
    // A list in the layout replaces the component's own, even when it is empty. An empty list
    // means no rule by reward, and the icon stays as the layout left it.
    const std::vector<PKRiiRewardType>& shownFor =
        _iconMiddleConfig && _iconMiddleConfig->visibleFor ? *_iconMiddleConfig->visibleFor : iconMiddleVisibleFor;
    if (shownFor.empty())
        return;
    // An unset flag does not equal false, so just an explicit switch-off overrules the list.
    if (_iconMiddleConfig && _iconMiddleConfig->is_enabled == false) {
        iconMiddle->Node().SetActive(false);
        return;
    }
    // With a list of Hard and Lootbox, a Hard reward shows the icon, and no reward counts as Empty
    // and hides it.
    const PKRiiRewardType type = _reward ? _reward->RewardType() : PKRiiRewardType::Empty;
    iconMiddle->Node().SetActive(std::ranges::count(shownFor, type) > 0);
}

// Gathers the flat fields and the element records from the live objects; an unassigned part gives
// no element. The action and ad type are the current ones, so a layout applied earlier shows in
// them.
RCRiiButtonConfigDTO CustomizableAdButton::ExportConfig() const {
    const auto imageElement = [](const Ref<Image>& image) -> std::optional<RCRiiButtonElementConfigDTO> {
        return image ? std::optional(ExportImageElement(*image)) : std::nullopt;
    };
    const auto textElement = [](const Ref<Label>& text) -> std::optional<RCRiiButtonElementConfigDTO> {
        if (!text)
            return std::nullopt;
        return RCRiiButtonElementConfigDTO{.text = ExportText(Get(text), nullptr, true, ""),
                                           .transform = ExportTransform(text->Node().Find<RectTransform>()),
                                           .is_enabled = text->Node().IsActiveSelf()};
    };
    RCRiiButtonConfigDTO record;
    record.iconTop = ExportImage(Get(iconTop));
    record.iconMiddle = ExportImage(Get(iconMiddle));
    record.iconBottom = ExportImage(Get(iconBottom));
    record.title = ExportText(Get(titleText), Get(titleOutline), true, "");
    record.text = ExportText(Get(bodyText), Get(bodyOutline), true, "");
    // Holds the patterns alone; the look of the reward label goes into textRewardElement.
    record.textReward = RCRiiTextConfigDTO{.text_pattern = rewardTextPattern, .patterns = rewardTextPatterns};
    if (rewardIcon)
        record.rewardIconElement =
            RCRiiRewardIconElementConfigDTO{rewardIcon->ExportConfig(), ExportTransform(RectOn(Get(rewardIcon))),
                                            ExportBackground(rewardIcon->Node()), rewardIcon->Node().IsActiveSelf()};
    record.iconTopElement = imageElement(iconTop);
    record.iconMiddleElement = imageElement(iconMiddle);
    // An empty list is left out, so that applying the record falls back to the component's own
    // list.
    if (record.iconMiddleElement && !iconMiddleVisibleFor.empty())
        record.iconMiddleElement->visibleFor = iconMiddleVisibleFor;
    record.iconBottomElement = imageElement(iconBottom);
    record.titleElement = textElement(titleText);
    record.textElement = textElement(bodyText);
    record.textRewardElement = textElement(rewardText);
    if (button)
        record.interactable = button->IsInteractable();
    record.type = adButtonAction;
    record.ad_type = adType;
    return record;
}

} // namespace game
