#include "game/devtools/FpsPanel.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/ui/Label.h"

namespace game {

void FpsPanel::Update() {
    ++_fpsFrames;
    _fpsTimer += Time::UnscaledDelta();
    if (_fpsTimer >= _fpsUpdateInterval) {
        _cachedFps = static_cast<float>(_fpsFrames) / _fpsTimer;
        _fpsTimer = 0;
        _fpsFrames = 0;
    }
    // The label keeps its reading between updates; it is rebuilt only when the rounded rate changes.
    if (const int rounded = static_cast<int>(std::lround(_cachedFps)); rounded != _shown) {
        _shown = rounded;
        _text->SetText(fmt::format("FPS: {0:.0f}", _cachedFps));
    }
}

} // namespace game
