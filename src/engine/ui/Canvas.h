#pragma once

#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Control;
struct Ray;

/// Fades all below its node together, and can shut it off from touches.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// When false, the controls below still stop touches but do not react.
    bool Interactable = true;
    /// When false, touches pass through all below.
    bool BlocksTouches = true;
    /// When true, whatever is drawn below takes the touches that land on it, as a window's face does: nothing behind
    /// it is reached through its backdrop, its pictures or its texts, only past what draws nothing.
    bool CatchesTouches = false;

    /// The groups that are enabled on shown nodes now, in no order.
    static std::span<const Ref<CanvasGroup>> Active();

    void OnCreate() override { RectOf(*this); }
    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }

private:
    float _alpha = 1;
};

/// Cuts its node's children off at the node's rectangle, for drawing and for touches.
class UiMask final : public Component {
public:
    /// Cuts the drawing to this shape instead, nine-sliced if it has a border.
    Sprite Shape;

    void OnCreate() override { RectOf(*this); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UiMask>(*this); }
};

/// The root of a piece of UI. It draws the graphics below it in tree order, as one thing in the order of drawing.
/// A canvas inside another only has a sorting order of its own.
class Canvas final : public Drawable {
public:
    /// Covers the screen, over every camera. Its world is the screen in logical pixels.
    static Canvas& Overlay(SceneNode& node, int sortingOrder = 0);
    /// Covers the screen at a distance in front of a camera, sorted with what that camera draws.
    static Canvas& ForCamera(SceneNode& node, Ref<Camera> camera, float planeDistance, int sortingOrder = 0);
    /// Stays where its node is, like a sprite. `scale` is world units to one UI unit.
    static Canvas& InWorld(SceneNode& node, float scale, int sortingOrder = 0);
    static Canvas& Nested(SceneNode& node, int sortingOrder);

    /// The camera that it is seen through; null for an overlay.
    const Camera* Viewer() const;
    float PlaneDistance() const { return _planeDistance; }
    /// Screen pixels to one UI unit, for a canvas that covers the screen.
    float ScaleFactor() const { return Root()._scaleFactor; }
    void SetScaleFactor(float factor);

    struct Hit {
        Ref<SceneNode> Node;
        /// For a graphic that stops the touch only because a group that catches touches holds it, that group's node:
        /// such a graphic gives the touch to a control of the same group that lies beneath it.
        const SceneNode* CaughtBy = nullptr;
    };

    /// Adds the nodes that would stop a touch at this point, back to front.
    void HitTest(Vec2 screenPoint, std::vector<Hit>& hits) const;
    /// Whether a group above it, beyond its own tree, catches touches.
    bool InheritsCatching() const { return CatcherAbove() != nullptr; }
    /// The node of the outermost such group.
    const SceneNode* CatcherAbove() const;
    /// What it takes over from the groups above it.
    Shading InheritedShading() const;

    /// For the frame loop: keeps every canvas on its screen or camera.
    static void FitAll();

    void Draw(DrawList& list) override;
    bool IsOverlay() const override { return Root()._mode == Mode::Overlay; }
    const Camera* OnlyCamera() const override { return Root()._camera.Get(); }
    void OnCreate() override;
    std::unique_ptr<Component> Clone() const override;

private:
    enum class Mode { Overlay, Camera, World, Nested };

    /// A node of its own that drawing has to visit: its root, or one that draws, fades, greys or cuts off what lies
    /// below it. Of the rest only their children count.
    struct Step {
        const RectTransform* Rect;
        Graphic* Picture;
        const CanvasGroup* Group;
        const Control* Touchable;
        const UiMask* Mask;
        /// The index past the last step below this one.
        std::size_t End;
    };

    static Canvas& Make(SceneNode& node, Mode mode, int sortingOrder);
    const Canvas& Root() const;
    void Fit();
    /// The steps in tree order, found again only when the tree has changed its shape.
    const std::vector<Step>& Steps();
    void AddSteps(const SceneNode& node, const RectTransform* rect);
    void DrawSteps(DrawList& list, std::size_t begin, std::size_t end, Shading shading) const;

    Mode _mode = Mode::Overlay;
    Ref<Camera> _camera;
    float _planeDistance = 1;
    float _scaleFactor = 1;
    std::vector<Step> _steps;
    /// Stage::Reshapes when they were found; 0 for never.
    std::uint64_t _stepsFoundAt = 0;
};

/// Whether a graphic stops the touches that land on its rectangle: it is solid, or it shows under a group that catches
/// them.
bool StopsTouches(const Graphic& graphic, bool caught);

/// The camera that draws a node of a canvas, or the main one for any other node; null on an overlay.
const Camera* CameraOf(const SceneNode& node);

/// The ray into the scene through a screen point, for a camera as CameraOf gives it.
Ray ScreenRay(const Camera* camera, Vec2 screenPoint);

/// Where a world point that belongs to `node` is on the screen.
Vec2 ScreenPointOf(const SceneNode& node, Vec3 world);
/// Where any node is on the screen, be it UI or in the world.
Vec2 ScreenPointOf(AnyNode node);

} // namespace engine
