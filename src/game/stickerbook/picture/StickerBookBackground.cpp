/*
 * Draws a picture's backdrop and can reveal it from the bottom up with a sprite mask. A fill value
 * sets the mask's height, either at once or through a tween that feeds SetFill. A backdrop created
 * without the reveal has no mask, so its fill calls fall through.
 */
#include "game/stickerbook/picture/StickerBookBackground.h"

#include "engine/render/SpriteMask.h"

namespace game {

SpriteMaskFilter& SpriteMaskFilter::AddTo(SpriteRenderer& target) {
    SceneNode& node = target.Node().AddChild("Reveal");
    node.Add<SpriteMask>().Range = {target.SortingLayer, target.SortingOrder - 1, target.SortingOrder + 1};
    auto& filter = node.Add<SpriteMaskFilter>();
    filter._target = target;
    filter.SetFill(1);
    return filter;
}

void SpriteMaskFilter::SetFill(float fill) {
    _fill = Clamp01(fill);
    const Sprite& sprite = _target->GetSprite();
    // Read afresh on each call, and LateUpdate repeats the call, so a sprite swapped on the target
    // reaches the mask too.
    Node().Get<SpriteMask>().SetSprite(sprite);
    // The shift keeps the bottom edge still while the height changes. With a lowest y of -2 and a
    // fill of 0.25, the scaled edge lies at -0.5 and the shift of -1.5 brings it back to -2.
    Node().SetLocalScale({1, _fill}).SetLocalPosition({0, sprite.Bounds().Min.y * (1 - _fill)});
    _target->Masking = _fill < 1 ? MaskInteraction::VisibleInside : MaskInteraction::None;
}

void SpriteMaskFilter::SetFillImmediate(float fill) {
    // A tween left running would overwrite the new value.
    CancelAnimation();
    SetFill(fill);
}

void SpriteMaskFilter::SetFillAnimated(float target, float duration, bool unscaledTime, Action onComplete) {
    CancelAnimation();
    _animation = Tween::Property(*this, &SpriteMaskFilter::Fill, &SpriteMaskFilter::SetFill, Clamp01(target), duration)
                     .Ease(Ease::Linear)
                     .Unscaled(unscaledTime)
                     .OnComplete(onComplete);
    if (duration <= 0)
        _animation.Complete();
}

StickerBookBackground& StickerBookBackground::Create(SceneNode& node, Sprite sprite, int order, bool revealed) {
    auto& background = node.Add<StickerBookBackground>();
    background._renderer = node.Add<SpriteRenderer>(std::move(sprite), order);
    if (revealed)
        background._mask = SpriteMaskFilter::AddTo(*background._renderer);
    return background;
}

void StickerBookBackground::SetFill(float value) const {
    if (_mask)
        _mask->SetFillImmediate(value);
}

void StickerBookBackground::StartAnimation() const {
    constexpr float FloodSeconds = 1.333f;
    if (_mask)
        _mask->SetFillAnimated(1, FloodSeconds);
}

} // namespace game
