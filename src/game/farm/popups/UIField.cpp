/*
 * Shows the water that a plant needs, and floats a short note upward when water is spent while the
 * panel is visible. The notes use a fixed set of texts in rotation, so a burst of them reuses the
 * earliest instead of creating more.
 */
#include "game/farm/popups/UIField.h"

#include "engine/motion/Tween.h"
#include "engine/text/WorldText.h"

namespace game {
namespace {

constexpr float RiseSeconds = 0.9f;
constexpr float Rise = 0.5f;

} // namespace

void UIField::Init() {
    for (const Ref<WorldText>& text : PopupTexts)
        if (text)
            text->Node().SetActive(false);
    _popupIndex = 0;
}

void UIField::ShowWaterNotification(bool state, int waterCount) {
    if (WaterNotification->IsActiveSelf() != state)
        WaterNotification->SetActive(state);
    if (state)
        WaterCountText->SetText("x" + std::to_string(waterCount));
}

void UIField::SpendWater(int toSpend) {
    if (Node().IsActiveInHierarchy() && toSpend > 0)
        ShowText("-" + std::to_string(toSpend));
}

void UIField::ShowText(std::string text) {
    const int count = static_cast<int>(PopupTexts.size());
    // Tries each slot at most once and passes over unset ones. With three texts, _popupIndex 2 and
    // slot 2 unset, the next step gives (2 + 1) % 3 = 0. An empty list never enters the loop, so
    // the modulo never divides by zero.
    for (int step = 0; step < count; ++step) {
        const int index = (_popupIndex + step) % count;
        const Ref<WorldText> popup = PopupTexts[static_cast<std::size_t>(index)];
        if (!popup)
            continue;
        _popupIndex = (index + 1) % count;
        WorldText& label = *popup;
        // A reused text may still be fading, and the old fade's completion would hide the new
        // note. The move belongs to the node and the fade to the label, hence two calls.
        Tween::KillOwnedBy(label.Node());
        Tween::KillOwnedBy(label);
        label.SetText(text);
        label.SetColor(label.GetColor().WithAlpha(1));
        label.Node().SetLocalPosition({0, 0, 0}).SetActive(true);
        Tween::LocalMove(label.Node(), Vec3(0, Rise, 0), RiseSeconds).Ease(Ease::OutQuad);
        Tween::Fade(label, 0, RiseSeconds).Ease(Ease::InQuad).OnComplete({label, [&label] {
                                                                              label.Node().SetActive(false);
                                                                          }});
        return;
    }
}

} // namespace game
