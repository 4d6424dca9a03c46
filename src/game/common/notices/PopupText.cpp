/*
 * Play starts Rise, which moves the text each frame from StartOffset to EndOffset, both relative
 * to the base position, while it fades out. At the end it reports through _onFinished.
 */
#include "game/common/notices/PopupText.h"

#include "engine/base/Time.h"
#include "game/common/kit/Kit.h"

namespace game {
namespace {

constexpr float Duration = 1.2f;
constexpr Vec2 StartOffset{0, 20};
constexpr Vec2 EndOffset{0, 60};

} // namespace

void PopupText::SetAnchoredBasePosition(Vec2 localPoint) {
    _basePos = localPoint;
    RectOf(*this).SetAnchoredPosition(localPoint + StartOffset);
}

void PopupText::Play(std::string_view message) {
    _label->SetText(message);
    // Otherwise a second Play would leave two routines moving the same text.
    StopAllRoutines();
    StartRoutine(Rise());
}

void PopupText::ResetForPool() {
    StopAllRoutines();
    _group->SetAlpha(0);
}

Routine PopupText::Rise() {
    for (float elapsed = 0; elapsed < Duration;) {
        elapsed += Time::UnscaledDelta();
        // The last step may overshoot: 1.25 of 1.2 seconds is clamped to 1, so the text ends
        // exactly at EndOffset.
        const float share = Eased(Ease::InOutSine, Clamp01(elapsed / Duration));
        _group->SetAlpha(1 - share);
        // The base is read anew each frame, so a position set after Play still counts.
        RectOf(*this).SetAnchoredPosition(_basePos + Lerp(StartOffset, EndOffset, share));
        co_await NextFrame();
    }
    _onFinished(*this);
}

void LayOut(PopupText& text, Ui ui) {
    ui.Become(kit::Heading(text._label, Theme::ButtonText).Add<CanvasGroup>(text._group).Hidden());
}

} // namespace game
