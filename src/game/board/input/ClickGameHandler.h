#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

class CoreContainer;

/// Delivers taps to the board's clickable items. It looks at neither popups nor screens, but a tap that came down on
/// the UI is the UI's, and never reaches the board.
class ClickGameHandler final : public Component {
public:
    void Init(CoreContainer& core);
    void Update() override;

    /// Switching it off ends a press as a tap.
    bool ActiveClicking = true;

private:
    void ResolveTap(Vec2 pressedAt) const;

    Ref<Camera> _mainCamera;
    std::optional<Vec2> _mouseDownWorldPos;
};

} // namespace game
