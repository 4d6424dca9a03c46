#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace game {

/// Tells of touches that land beside the interface. It only listens, so they still reach the board.
class BackgroundEventTrigger final : public Component {
public:
    bool IsPointerPressed() const { return _isPointerPressed; }
    /// A finger does not hover.
    bool IsPointerHovered() const { return false; }

    Signal<> PointerDown;
    Signal<> PointerUp;
    Signal<> PointerClicked;

    void Update() override;
    void OnDisable() override { _isPointerPressed = false; }

private:
    bool _isPointerPressed = false;
};

} // namespace game
