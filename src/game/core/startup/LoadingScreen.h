#pragma once

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Label;
class Slider;
} // namespace engine

namespace game {

class Ui;

/// What the loader and the preload scene both show, so that the player sees one screen.
struct LoadingScreen {
    Ref<Slider> ProgressBar;
    Ref<Label> ProgressText;
    Ref<Button> SupportButton;
    /// Tells of a slow connection. It starts hidden.
    Ref<SceneNode> ErrorImage;
};

void LayOut(LoadingScreen& screen, Ui ui);

} // namespace game
