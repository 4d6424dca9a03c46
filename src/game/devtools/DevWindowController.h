#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

class CheatsPanel;
class CoreContainer;
struct DevCheatsProperties;

/// Opens the developer window for a tester who knows the way: a quick run of taps on a spot of the HUD that shows
/// nothing, or the D key. Whether it is open lives in the save, so it survives restarts.
class DevWindowController final : public Component {
public:
    /// Taps closer together than this count towards opening.
    static constexpr double QuickTapSeconds = 1;
    /// Taps on the spot are ignored this long after the one that opened the window, so a run does not close it again.
    static constexpr double CloseGuardSeconds = 3;
    /// Counted taps that open the window; the first tap of a run only starts the clock.
    static constexpr int TapsToOpen = 11;

    void Init(CoreContainer& core);
    void OpenDevWindow(bool isOpen);
    /// One tap on the hidden spot.
    void TryOpenDevWindow();
    bool IsOpen() const;
    Ref<CheatsPanel> DeveloperWindow() const { return _developerWindow; }

    /// Hears taps on the hidden spot, and the D key, which toggles the window unless a text field has the keys.
    void Update() override;

    /// Raised with the new state at every opening and closing.
    Signal<bool> OnOpenChanged;

    // Set by the scene.
    /// The invisible button. It only listens, so that a sticker beneath it can still be dragged, and a window over
    /// it keeps its taps.
    Ref<RectTransform> _openDevWindowButton;
    Ref<CheatsPanel> _developerWindow;

private:
    DevCheatsProperties* _devCheatsProperties = nullptr;
    int devModeOpenCounter = 0;
    /// Game seconds of the last tap made while the window was closed.
    double devModeOpenTime = 0;
};

} // namespace game
