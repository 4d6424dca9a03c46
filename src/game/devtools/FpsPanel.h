#pragma once

#include "game/common/UiForward.h"

namespace game {

/// The frame rate, averaged over a quarter of a second of real time so that it can be read.
class FpsPanel final : public Component {
public:
    void Update() override;
    float Fps() const { return _cachedFps; }

    Ref<Label> _text;
    /// Real seconds between readings.
    float _fpsUpdateInterval = 0.25f;

private:
    float _fpsTimer = 0;
    int _fpsFrames = 0;
    float _cachedFps = 0;
    int _shown = -1;
};

} // namespace game
