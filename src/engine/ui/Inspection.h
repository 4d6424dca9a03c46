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

/// The points of a grid over the screen, `spacing` apart, where `face` shows but a touch that lands there would pass it
/// by, to UI drawn behind it or to the world. A touch taken by the face, or by anything drawn in front of it, is not
/// one of them, and nor is one on what lets touches through on purpose. For tools; it walks the UI once.
std::vector<Vec2> TouchesPast(const SceneNode& face, float spacing);
/// The shown nodes whose groups catch touches, as windows' and UI screens' do, less those inside another.
std::vector<const SceneNode*> TouchCatchers();

} // namespace engine
