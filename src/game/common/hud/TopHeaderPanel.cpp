/*
 * Switches the header between its arrangements by showing or hiding its buttons and experience bar
 * and sliding its left edge. Each public method describes its target to Arrange, which replaces
 * any slide still running.
 */
#include "game/common/hud/TopHeaderPanel.h"

#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

namespace game {
namespace {

constexpr float Margin = 15;
constexpr float SlideSeconds = 0.45f;

// Runs from 0 to 1 but overshoots on the way: at t = 0.5 it is already 1.025.
float SoftOutBack(float t) {
    constexpr float Overshoot = 1.2f;
    const float left = t - 1;
    return left * left * ((Overshoot + 1) * left + Overshoot) + 1;
}

} // namespace

void TopHeaderPanel::OpenDefaultState() {
    Arrange({.Home = true, .Settings = true, .Experience = false, .Left = Margin});
    AlignCounters(Anchor::Center);
}

void TopHeaderPanel::OpenFarmState() {
    Arrange({.Home = false, .Settings = true, .Experience = true, .Left = Margin});
    AlignCounters(Anchor::Left);
}

void TopHeaderPanel::OpenSmallState() {
    // The counters keep the alignment of the state before.
    Arrange({.Home = false, .Settings = false, .Experience = false, .Left = 400});
}

void TopHeaderPanel::Arrange(Arrangement to) {
    _homeButton->Node().SetActive(to.Home);
    _settingsButton->Node().SetActive(to.Settings);
    if (Exp)
        Exp->SetActive(to.Experience);

    RectTransform& bar = *_rectTransformPanel;
    // Starts from where the bar is now, so an interrupted slide goes on without a jump. The lerp
    // must be unclamped to let the overshoot through, and the tween linear because the curve is
    // applied here.
    const auto slide = [&bar, from = bar.OffsetMin().x, left = to.Left](float t) {
        bar.SetOffsetMin({LerpUnclamped(from, left, SoftOutBack(t)), bar.OffsetMin().y});
    };
    _panelTween.Kill();
    _panelTween = Tween::Value(bar, 0.0f, 1.0f, SlideSeconds, slide).Ease(Ease::Linear);
}

void TopHeaderPanel::AlignCounters(Vec2 alignment) const {
    ResourcesPanel->Get<LineLayout>().Alignment = alignment;
    MarkForLayout(RectOf(ResourcesPanel));
}

} // namespace game
