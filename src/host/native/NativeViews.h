#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "host/native/AdPacing.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

namespace host {

/// The full-screen card that stands in for an ad. The game is paused under it, so it moves only when it is told to.
class AdCard final : public engine::Component {
public:
    static AdCard& Open(AdKind kind);

    void ShowProgress(double secondsLeft, double seconds);

    /// The player gives up a rewarded ad.
    engine::Signal<> OnSkipped;

private:
    void LayOut(AdKind kind);

    engine::Ref<engine::Label> _countdown;
    engine::Ref<engine::Slider> _progress;
    engine::Ref<engine::Button> _close;
};

/// The ad that the native side draws over a rectangle of the game, given in logical pixels from the top left. It takes
/// no touches.
engine::Ref<engine::SceneNode> ShowInPlayTile(engine::Vec2 centre, engine::Vec2 size);

/// Shows a small notice for a few seconds, in place of a page that the native side would open. It takes no touches.
void ShowNotice(std::string title, std::string text);

} // namespace host
