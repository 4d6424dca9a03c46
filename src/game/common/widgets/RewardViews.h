#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "game/common/UiForward.h"

// Cells that show a reward. Each has a layout of its own for Part<T>; a window may instead fill the references itself.
namespace game {

/// `format` with "{0}" replaced by the value.
std::string Formatted(std::string format, std::string_view value);

/// Counts the label on its node from one number to another.
class NumberAnimator final : public Component {
public:
    /// Does nothing on a hidden node.
    void AnimateNumber(int from, int to);

    std::string TextFormat = "{0}";
    float Duration = 1;

private:
    Routine Count(int from, int to);

    RoutineHandle _counting;
};

/// An icon whose amount counts up.
class NumberAnimatorRewardItemView final : public Component {
public:
    /// An amount of 1 goes without saying.
    void Setup(Sprite sprite, int amount, float scale = 1);
    /// Counts on from the amount that was set up to a multiple of it.
    void SetDouble(float multiplier) const;

    Ref<Image> Icon;
    Ref<NumberAnimator> Text;

private:
    int _lastValue = 0;
};

/// An icon with a text, or with none.
class RewardItemView final : public Component {
public:
    void Setup(Sprite sprite, std::optional<std::string> text, float scale = 1) const;

    Ref<Image> Icon;
    Ref<Label> Text;
};

/// A resource in an offer, with what the price would usually buy and how many times that it is.
class ResourceData final : public Component {
public:
    /// `format` shortens a large count.
    void SetCountText(int count, bool isDiscount = false, int discountAmount = 1, bool format = false) const;
    void SetIcon(Sprite sprite) const;

    bool EnableDiscount = false;
    std::string CountFormat = "+{0}";
    Ref<Image> IconImage;
    Ref<Label> ResourceText;
    /// These three may be absent together.
    Ref<SceneNode> ResourceDiscountPanel;
    Ref<Label> DiscountText;
    Ref<Label> DiscountXText;
};

void LayOut(NumberAnimatorRewardItemView& view, Ui ui);
void LayOut(RewardItemView& view, Ui ui);
void LayOut(ResourceData& view, Ui ui);

} // namespace game
