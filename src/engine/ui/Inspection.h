#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"

namespace engine {

/// The UI as a player sees it now, back to front: what is on the screen, not faded out and not covered.
/// Rectangles are in screen points. For tools; it is not cheap.
struct UiSnapshot {
    struct Text {
        Ref<SceneNode> Node;
        /// Without its tags.
        std::string Words;
        Rect Bounds;
        /// In screen pixels, after shrinking.
        float FontSize = 0;
        bool Overflows = false;
    };

    struct Touchable {
        Ref<Control> Source;
        /// Its node's name.
        std::string Name;
        Rect Bounds;
        Rect TouchBounds;
        bool Enabled = true;
        /// It lies in a list, which may scroll it anywhere.
        bool Clipped = false;
    };

    std::vector<Text> Texts;
    /// Every control but scroll views.
    std::vector<Touchable> Buttons;
};

UiSnapshot VisibleUi();

} // namespace engine
