#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class ClipPlayer;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

/// A plant's growth bar, with the time to go and the produce that it holds.
class PlantTimerPanel final : public Component {
public:
    void Init() {}
    void Setup(Sprite iconResource);
    /// `progress` from 0 to 1.
    void UpdateSlider(float progress, const std::string& timerText, int resourceCount, int resourceCapacity);
    void PlayAnimationCountJump();
    void SetBarShown(bool shown);

    // Set by the scene.
    Ref<SceneNode> Bar;
    Ref<SpriteRenderer> Fill;
    Ref<WorldText> TimerText;
    Ref<SpriteRenderer> Icon;
    Ref<SpriteRenderer> IconBlack;
    Ref<WorldText> CountText;
    Ref<ClipPlayer> IconAnimation;

private:
    float _shownProgress = -1;
    std::string _shownText;
    int _shownCount = -1;
};

} // namespace game
