#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Prelude.h"

namespace game {

/// Reveals the sprite on its parent node from the bottom up.
class SpriteMaskFilter final : public Component {
public:
    /// Masks `target`, which starts whole.
    static SpriteMaskFilter& AddTo(SpriteRenderer& target);

    /// 0 to 1.
    float Fill() const { return _fill; }
    void SetFill(float fill);
    void SetFillImmediate(float fill);
    /// With no duration, it is filled and calls back inside the call.
    void SetFillAnimated(float target, float duration, bool unscaledTime = false, Action onComplete = {});
    void CancelAnimation() const { _animation.Kill(); }

    void LateUpdate() override { SetFill(_fill); }

private:
    Ref<SpriteRenderer> _target;
    float _fill = 1;
    Tween _animation;
};

/// One form of a picture's backdrop.
class StickerBookBackground final : public Component {
public:
    /// With `revealed`, it fills from the bottom up.
    static StickerBookBackground& Create(SceneNode& node, Sprite sprite, int order, bool revealed = false);

    SpriteRenderer& Renderer() const { return *_renderer; }
    void SetupDefaultSprite(Sprite sprite) const { _renderer->SetSprite(std::move(sprite)); }
    void SetSaturation(float value) const { _renderer->Looks.Saturation = value; }
    /// These two do nothing to one that is not revealed.
    void SetFill(float value) const;
    void StartAnimation() const;

private:
    Ref<SpriteRenderer> _renderer;
    Ref<SpriteMaskFilter> _mask;
};

} // namespace game
