#pragma once

#include <optional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/rii/RiiConfig.h"

namespace game {

/// A block of a Rii view whose look the remote configuration may change.
class CustomizableComponent : public Component {
public:
    /// The common settings, then the kind's own.
    void Apply(const std::optional<RCRiiBlockConfigDTO>& block);
    /// "is_enabled", "transform" and "background".
    void ApplyCommon(const RCRiiBlockConfigDTO& block);
    virtual void ApplyInternal(const RCRiiBlockConfigDTO& block) = 0;
};

class CustomizableText : public CustomizableComponent {
public:
    Ref<Label> targetText;
    /// The text whose outline "border" colours; usually targetText itself.
    Ref<Label> targetOutline;
    std::string localizationCode;

    void OnStart() override;
    void ApplyInternal(const RCRiiBlockConfigDTO& block) override;
    void SetText(std::string_view text);
    virtual std::optional<RCRiiTextConfigDTO> ExportConfig() const;
};

/// A text that tells of the reward.
class CustomizableRewardText final : public CustomizableText {
public:
    CustomizableRewardText();

    std::string textPattern = "{localization}";
    std::vector<RCRiiRewardTextPatternDTO> textPatterns;

    void ApplyInternal(const RCRiiBlockConfigDTO& block) override;
    void SetReward(const std::optional<RCRiiRewardItemDTO>& reward);
    std::optional<RCRiiTextConfigDTO> ExportConfig() const override;

private:
    void Refresh();

    std::optional<RCRiiRewardItemDTO> _reward;
    std::optional<RCRiiTextConfigDTO> _textConfig;
};

class CustomizableImage final : public CustomizableComponent {
public:
    Ref<Image> targetImage;

    void ApplyInternal(const RCRiiBlockConfigDTO& block) override;
};

/// The picture of a reward's type.
class CustomizableRewardIcon final : public CustomizableComponent {
public:
    Ref<Image> targetImage;
    Sprite softIcon, hardIcon, skipIcon, removeBannerIcon, removeAdIcon, customIcon, lootboxIcon, emptyIcon;

    void ApplyInternal(const RCRiiBlockConfigDTO& block) override;
    void ApplyRecord(const std::optional<RCRiiRewardIconConfigDTO>& record);
    void SetRewardType(PKRiiRewardType type);
    PKRiiRewardType GetCurrentRewardType() const { return _rewardType; }
    RCRiiRewardIconConfigDTO ExportConfig() const;

private:
    void Refresh();
    const Sprite& BuiltIn(PKRiiRewardType type) const;

    PKRiiRewardType _rewardType = PKRiiRewardType::Empty;
    std::optional<RCRiiRewardIconConfigDTO> _config;
};

/// Seconds left, with an optional label and a line that empties.
class CustomizableTimer final : public CustomizableComponent {
public:
    Ref<Label> targetText;
    Ref<Image> targetBackground;
    Ref<Image> targetLine;
    Ref<Image> targetBorder;
    std::string localizationCode;
    std::string textPattern = "{0} {1}";

    void ApplyInternal(const RCRiiBlockConfigDTO& block) override;
    void SetRemainingTime(float remaining, float total = 0);
    /// The whole seconds, as the timer writes them.
    std::string FormatSeconds(int seconds) const;
    RCRiiTimerConfigDTO ExportConfig() const;

private:
    std::string _localizationCode;
    std::string _textPattern;
};

/// A button of a Rii view: what it does, and how it shows the reward.
class CustomizableAdButton final : public CustomizableComponent {
public:
    using Handler = Callback<AdButtonAction, AdType>;

    CustomizableAdButton();

    Ref<Button> button;
    Ref<Image> iconTop, iconMiddle, iconBottom;
    std::vector<PKRiiRewardType> iconMiddleVisibleFor;
    Ref<Label> titleText, bodyText, rewardText;
    Ref<Label> titleOutline, bodyOutline, rewardOutline;
    std::string rewardTextPattern = "+{amount}";
    std::vector<RCRiiRewardTextPatternDTO> rewardTextPatterns;
    Ref<CustomizableRewardIcon> rewardIcon;
    AdButtonAction adButtonAction = AdButtonAction::None;
    AdType adType = AdType::None;
    /// Carried, and not read.
    bool applyReward = true;

    void OnStart() override;
    void ApplyInternal(const RCRiiBlockConfigDTO& block) override;
    void SetCallback(Handler handler);
    void SetReward(const std::optional<RCRiiRewardItemDTO>& reward);
    RCRiiButtonConfigDTO ExportConfig() const;

private:
    void ApplyImageElement(Image* image, const std::optional<RCRiiButtonElementConfigDTO>& element);
    void ApplyTextElement(Label* text, Label* outline, const std::optional<RCRiiButtonElementConfigDTO>& element);
    void RefreshRewardText();
    void RefreshMiddleIcon();

    Handler clicked;
    std::optional<RCRiiRewardItemDTO> _reward;
    std::optional<RCRiiTextConfigDTO> _rewardTextConfig;
    std::optional<RCRiiButtonElementConfigDTO> _iconMiddleConfig;
};

} // namespace game
