#pragma once

#include "engine/base/Color.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider;
class Camera;
class SpriteRenderer;
} // namespace engine

namespace game {

class CoreContainer;

/// The well that the pile lies in: walls at the screen's edges, a floor on the card tray, and the wallpaper behind.
/// Its own node holds only the look, so that a screen which hides it, as the pack scene does, keeps the pile in place.
class BordersController final : public Component {
public:
    void Init(CoreContainer& core);

    void SetDefaultBackgroundColor();
    void SetEventBackgroundColor();
    /// x runs from the left edge (0) to the right (1), and y up from the lower border in heights of the screen.
    Vec3 GetFieldPositionFromNormalized(float x, float y) const;

private:
    friend void LayOut(BordersController& borders, SceneNode& walls, const Camera& camera);

    void SetBorders();

    float _sideBorderOffset = 0;
    Ref<SceneNode> _leftBorder;
    Ref<SceneNode> _rightBorder;
    Ref<BoxCollider> _downUICollider;
    Ref<SceneNode> _lowerBorderPosition;
    Ref<SpriteRenderer> _backgroundSpriteRenderer;
    Color _eventColor;
    Ref<Camera> _camera;
};

/// The walls and the floor go under `walls`, apart from the look.
void LayOut(BordersController& borders, SceneNode& walls, const Camera& camera);

} // namespace game
