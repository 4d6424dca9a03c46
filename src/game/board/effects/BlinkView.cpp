/*
 * Sweeps a streak of light over a sprite's shape by tweening one shine value from 0 to 1. Init
 * comes first, as the other methods write to its renderer.
 */
#include "game/board/effects/BlinkView.h"

#include "game/board/BoardLayers.h"

namespace game {

void BlinkView::Init() {
    _spriteRenderer = Node().FindOrAdd<SpriteRenderer>();
    _spriteRenderer->SortingOrder = BoardOrder::Blink;
    // Added black changes nothing, so only the streak is seen.
    _spriteRenderer->Looks = {.Additive = true, .Fill = true, .MainColor = Color::Black(), .Grow = Look::DieCutWidth};
}

void BlinkView::PlayOnce(Sprite spriteOnPlay) {
    StopAndHide();
    if (spriteOnPlay)
        _spriteRenderer->SetSprite(std::move(spriteOnPlay));
    _sweep = Tween::Value(*this, 0.0f, 1.0f, _duration, [this](float value) { SetPosition(value); })
                 .Ease(Curve::EaseInOut())
                 .OnComplete({*this, [this] { SetPosition(_hideAfterPlay ? 0 : 1); }});
}

void BlinkView::StopAndHide() {
    // Killed before the reset, or a running sweep would overwrite the 0.
    _sweep.Kill();
    SetPosition(0);
}

} // namespace game
