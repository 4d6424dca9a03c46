#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Prelude.h"

namespace game {

/// A streak of light that sweeps once across the shape of a sprite.
class BlinkView final : public Component {
public:
    void Init();
    float Duration() const { return _duration; }
    /// An empty sprite keeps the previous shape.
    void PlayOnce(Sprite spriteOnPlay);
    void StopAndHide();

private:
    void SetPosition(float value) { _spriteRenderer->Looks.Shine = Clamp01(value); }

    float _duration = 0.7f;
    bool _hideAfterPlay = true;
    Ref<SpriteRenderer> _spriteRenderer;
    Tween _sweep;
};

} // namespace game
