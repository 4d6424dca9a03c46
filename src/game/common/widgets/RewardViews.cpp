/*
 * Fills reward cells with an icon and an amount, which either appears at once or counts up on its
 * label. The counting cell remembers the amount it was set up with, so that a multiplier can count
 * on from there. A new count stops the one before it, so that two never write to the same label.
 */
#include "game/common/widgets/RewardViews.h"

#include "engine/base/Numeric.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/format/TimeFormatter.h"

namespace game {
namespace {

void ShowIcon(Image& icon, Sprite sprite, float scale) {
    icon.SetSprite(std::move(sprite));
    icon.Node().SetLocalScale(scale);
}

} // namespace

std::string Formatted(std::string format, std::string_view value) {
    constexpr std::string_view Hole = "{0}";
    // Only the first hole is filled, and a format without one is returned unchanged.
    const std::size_t place = format.find(Hole);
    return place == format.npos ? format : format.replace(place, Hole.size(), value);
}

void NumberAnimator::AnimateNumber(int from, int to) {
    _counting.Stop();
    _counting = StartRoutine(Count(from, to));
}

Routine NumberAnimator::Count(int from, int to) {
    const auto show = [this](int value) { Node().Get<Label>().SetText(Formatted(TextFormat, std::to_string(value))); };
    for (float time = 0; time < Duration;) {
        time += Time::Delta();
        show(RoundToInt(Lerp<double>(from, to, time / Duration)));
        co_await NextFrame();
    }
    // Ends on the exact number whatever the frame times were; with a Duration of 0 this is the
    // only step.
    show(to);
}

void NumberAnimatorRewardItemView::Setup(Sprite sprite, int amount, float scale) {
    ShowIcon(*Icon, std::move(sprite), scale);
    // Switched before the count starts, because the animator does nothing while its node is
    // hidden.
    Text->Node().SetActive(amount > 1);
    Text->AnimateNumber(0, amount);
    _lastValue = amount;
}

void NumberAnimatorRewardItemView::SetDouble(float multiplier) const {
    // Setup hid an amount of 1, so the label must be shown before it can count on.
    if (_lastValue == 1)
        Text->Node().SetActive(true);
    Text->AnimateNumber(_lastValue, Saturate(_lastValue * multiplier));
}

void RewardItemView::Setup(Sprite sprite, std::optional<std::string> text, float scale) const {
    ShowIcon(*Icon, std::move(sprite), scale);
    Text->Node().SetActive(text.has_value());
    Text->SetText(text.value_or(""));
}

void ResourceData::SetCountText(int count, bool isDiscount, int discountAmount, bool format) const {
    ResourceText->SetText(format ? "+" + TimeFormatter::NumberFormatter(count)
                                 : Formatted(CountFormat, std::to_string(count)));
    if (!ResourceDiscountPanel)
        return;
    ResourceDiscountPanel->SetActive((EnableDiscount || isDiscount) && discountAmount > 0);
    if (ResourceDiscountPanel->IsActiveSelf()) {
        // The panel is active only when discountAmount is above 0, so this never divides by zero.
        // A count of 300 at 3 shows 100 and x3.
        DiscountText->SetText(std::to_string(count / discountAmount));
        DiscountXText->SetText(fmt::format("x{0}", discountAmount));
    }
}

void ResourceData::SetIcon(Sprite sprite) const {
    IconImage->SetSprite(std::move(sprite));
}

} // namespace game
