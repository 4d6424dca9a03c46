#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game::kit {

/// A dimmer reaches this far past its parent, which may keep to the safe area.
inline constexpr float DimmerOverhang = -400;

/// The dimmer of one window. However many windows are open, the screen is dimmed once, just beneath the topmost of
/// them: the dimmers of the windows below stay where they are and still stop the touches that they stop, but draw
/// nothing. The dimming fades in with the first window and out after the last, and a window that opens over a dimmed
/// screen takes the dimming over from the one below it without the screen behind them changing.
///
/// Its node is the dimmer, the first child of the node that is shown and hidden with the window. The work is done once
/// a frame, in the late updates, and finding which dimmer is on top only when dimmers come or go.
class Dimming final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Dimming>(*this); }

    /// How much of the full dimming it draws, 0 to 1. For the checks of the windows' looks.
    float Shown() const;

private:
    friend struct Dimmings;

    /// How far it has taken the dimming over from the dimmer below it.
    float _rise = 0;
};

/// What carries the dimming out after the last window has gone: it lies where that window was, and fades.
class DimmingAfterglow final : public Component {
public:
    void LateUpdate() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DimmingAfterglow>(*this); }
};

} // namespace game::kit
