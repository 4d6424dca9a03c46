#pragma once

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

// What the header of a piece of interface needs: the parts that it holds by Ref, and its layout's parameter.
namespace engine {
class Button;
class CanvasGroup;
class ClipPlayer;
class Image;
class Label;
class RectTransform;
class ScrollView;
class Slider;
class Toggle;
class GridLayout;
} // namespace engine

namespace game {
class CoreContainer;
class Ui;
} // namespace game
