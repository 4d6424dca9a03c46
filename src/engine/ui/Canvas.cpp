/*
 * Fits canvases to the screen or a camera, draws the nodes below them and finds which nodes a
 * screen point touches. Drawing flattens the tree into an array of steps, which is kept until the
 * stage's reshape count moves; hit testing walks the live tree instead. Both stop at a child with
 * an enabled canvas of its own, so a nested canvas gathers for itself the shading and the touch
 * catcher that lie above it. Placement goes through Fit, which FitAll repeats for the registered
 * canvases.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Global.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Control.h"

namespace engine {
namespace {

struct Canvases {
    std::vector<Ref<Canvas>> All;
};

struct ActiveGroups {
    std::vector<Ref<CanvasGroup>> All;
};

// Null both for a part that is gone and for one that is disabled, so callers need a single test.
template <class T>
T* IfEnabled(const Ref<T>& part) {
    T* component = part.Get();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Calls `visit` for the shown children that belong to the same canvas, with their rectangles if they have any.
template <class Visit>
void ForEachChild(const SceneNode& node, Visit visit) {
    for (const SceneNode& child : node.Children()) {
        if (!child.IsActiveSelf())
            continue;
        const auto* rect = child.Find<RectTransform>();
        // A child whose canvas is disabled counts as part of this one, and so do nodes with no
        // rectangle, whose children may still have one.
        if (!rect || !IfEnabled(rect->GetParts().OwnCanvas))
            visit(child, rect);
    }
}

// Alpha multiplies down the tree, so a group at 0.5 inside another at 0.5 leaves a quarter.
// Saturation drops to 0 at a locked control and no step below brings it back.
Shading Shaded(Shading shading, const CanvasGroup* group, const Control* control) {
    if (group)
        shading.Alpha *= group->Alpha();
    if (control && control->GreyWhenLocked && !control->IsInteractable())
        shading.Saturation = 0;
    return shading;
}

Shading Shaded(Shading shading, const RectTransform::Parts& parts) {
    return Shaded(shading, IfEnabled(parts.Group), parts.Touchable.Get());
}

// The ray of the point is the same for every node that one camera draws, and is made anew only below a canvas of its
// own, which may have another.
void HitTree(Vec2 point, const Ray& ray, const SceneNode& node, const RectTransform* rect, const SceneNode* caughtBy,
             std::vector<Canvas::Hit>& hits) {
    std::optional<Ray> own;
    if (rect) {
        const RectTransform::Parts& parts = rect->GetParts();
        if (parts.OwnCanvas)
            own = ScreenRay(CameraOf(node), point);
        if (const auto* group = IfEnabled(parts.Group)) {
            // Leaves before the node or its children are tested, so the whole branch lets touches
            // through.
            if (!group->BlocksTouches)
                return;
            // The outermost catching group wins, as in CatcherAbove; one further in does not
            // replace it.
            if (!caughtBy && group->CatchesTouches)
                caughtBy = &node;
        }
        const auto covers = [&](Rect area) {
            const auto local = rect->RayToLocal(own ? *own : ray);
            return local && area.Contains(*local);
        };
        const Graphic* graphic = IfEnabled(parts.Picture);
        const Control* control = IfEnabled(parts.Touchable);
        // A node is added ahead of its children, the order in which they are drawn, so within a
        // canvas later hits lie on top. The catcher is named just for a graphic that would not
        // have stopped the touch by itself.
        if ((control && control->TakesTouches && covers(control->TouchArea())) ||
            (graphic && graphic->BlocksTouches && covers(rect->LocalRect())))
            hits.push_back({rect->Node()});
        else if (graphic && StopsTouches(*graphic, caughtBy) && covers(rect->LocalRect()))
            hits.push_back({rect->Node(), caughtBy});
        // Comes after the node's own test, since a mask limits what is below it and not its own
        // graphic or control.
        if (IfEnabled(parts.Mask) && !covers(rect->LocalRect()))
            return;
    }
    ForEachChild(node, [&](const SceneNode& child, const RectTransform* its) {
        HitTree(point, own ? *own : ray, child, its, caughtBy, hits);
    });
}

} // namespace

std::span<const Ref<CanvasGroup>> CanvasGroup::Active() {
    return Global<ActiveGroups>().All;
}

void CanvasGroup::OnEnable() {
    Global<ActiveGroups>().All.push_back(*this);
}

void CanvasGroup::OnDisable() {
    // Also drops references whose group is gone, which must be tested before they are followed.
    std::erase_if(Global<ActiveGroups>().All,
                  [this](const Ref<CanvasGroup>& group) { return !group || &*group == this; });
}

Canvas& Canvas::Make(SceneNode& node, Mode mode, int sortingOrder) {
    RectOf(node);
    auto& canvas = node.Add<Canvas>();
    canvas._mode = mode;
    canvas.SortingOrder = sortingOrder;
    return canvas;
}

Canvas& Canvas::Overlay(SceneNode& node, int sortingOrder) {
    Canvas& canvas = Make(node, Mode::Overlay, sortingOrder);
    canvas.Fit();
    return canvas;
}

Canvas& Canvas::ForCamera(SceneNode& node, Ref<Camera> camera, float planeDistance, int sortingOrder) {
    Canvas& canvas = Make(node, Mode::Camera, sortingOrder);
    canvas._camera = camera;
    canvas._planeDistance = planeDistance;
    canvas.Fit();
    return canvas;
}

Canvas& Canvas::InWorld(SceneNode& node, float scale, int sortingOrder) {
    return Make(node.SetLocalScale(scale), Mode::World, sortingOrder);
}

Canvas& Canvas::Nested(SceneNode& node, int sortingOrder) {
    return Make(node, Mode::Nested, sortingOrder);
}

void Canvas::OnCreate() {
    Global<Canvases>().All.push_back(*this);
}

// The search starts at the parent, so a canvas cannot find itself. A nested canvas with none above
// it is its own root.
const Canvas& Canvas::Root() const {
    const SceneNode* parent = _mode == Mode::Nested ? Node().Parent() : nullptr;
    const Canvas* outer = parent ? parent->FindInParents<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

const Camera* Canvas::Viewer() const {
    if (IsOverlay())
        return nullptr;
    return OnlyCamera() ? OnlyCamera() : Camera::Main().Get();
}

void Canvas::SetScaleFactor(float factor) {
    // Kept above zero because Fit divides the screen size by it.
    _scaleFactor = std::max(factor, 0.01f);
    Fit();
}

void Canvas::Fit() {
    if (_mode == Mode::Overlay) {
        // World units are pixels here, which ScreenRay relies on when there is no camera. At a
        // factor of 2, a 1920 by 1080 screen gives a scale of 2 and a rectangle of 960 by 540.
        Node().SetPosition(Screen::Size() / 2.0f).SetLocalScale(_scaleFactor);
    } else if (_mode == Mode::Camera && _camera) {
        const SceneNode& eye = _camera->Node();
        Node().SetPosition(eye.Position() + eye.Forward() * _planeDistance).SetRotation(eye.Rotation());
        // The height seen at the plane over the screen's height is the size of a pixel there: a
        // half height of 5 on 1000 pixels gives 0.01.
        Node().SetLocalScale(2 * _camera->HalfHeightAt(_planeDistance) / Screen::Height() * _scaleFactor);
    } else {
        // World and nested canvases keep the size and scale they were given, and a camera canvas
        // whose camera is gone stays where it last was.
        return;
    }
    RectOf(*this).SetSize(Screen::Size() / _scaleFactor);
}

void Canvas::FitAll() {
    auto& all = Global<Canvases>().All;
    std::erase_if(all, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i]->Fit();
}

Shading Canvas::InheritedShading() const {
    Shading shading;
    if (_mode == Mode::Nested)
        for (const RectTransform* above = RectOf(*this).ParentRect(); above; above = above->ParentRect())
            shading = Shaded(shading, above->GetParts());
    return shading;
}

// Drawing a canvas visits its steps rather than its tree, so that a frame reads only the nodes that draw or change
// how what lies below them is drawn, from one array, instead of every node and component.
void Canvas::Draw(DrawList& list) {
    DrawSteps(list, 0, Steps().size(), InheritedShading());
}

const std::vector<Canvas::Step>& Canvas::Steps() {
    const std::uint64_t shape = Stage::Get().Reshapes();
    // Steps hold plain pointers and remember what was enabled, so a change to either must move the
    // count, or drawing would follow stale ones.
    if (std::exchange(_stepsFoundAt, shape) != shape) {
        _steps.clear();
        AddSteps(Node(), &RectOf(*this));
    }
    return _steps;
}

void Canvas::AddSteps(const SceneNode& node, const RectTransform* rect) {
    const std::size_t index = _steps.size();
    bool stepped = false;
    if (rect) {
        const RectTransform::Parts& parts = rect->GetParts();
        // The control is taken even when disabled, as Shaded does for the nodes above a nested
        // canvas, so both grey alike.
        const Step step{
            rect, IfEnabled(parts.Picture), IfEnabled(parts.Group), parts.Touchable.Get(), IfEnabled(parts.Mask), 0};
        stepped = index == 0 || step.Picture || step.Group || step.Touchable || step.Mask;
        if (stepped)
            _steps.push_back(step);
    }
    ForEachChild(node, [&](const SceneNode& child, const RectTransform* its) { AddSteps(child, its); });
    // End is one past the last step below this node. It is set by index because adding children
    // may move the array. A node without a step shares its index with whatever comes next, whose
    // End must stay as it is.
    if (stepped)
        _steps[index].End = _steps.size();
}

void Canvas::DrawSteps(DrawList& list, std::size_t begin, std::size_t end, Shading inherited) const {
    // Going to End skips to the next sibling. For a root holding a panel with one picture and then
    // a label, the Ends are 4, 3, 3 and 4, so the panel at 1 leads to the label at 3.
    for (std::size_t index = begin; index < end; index = _steps[index].End) {
        const Step& step = _steps[index];
        const Shading shading = Shaded(inherited, step.Group, step.Touchable);
        // Passes over everything below as well, since no child can raise an alpha of 0.
        if (shading.Alpha == 0)
            continue;
        const SceneNode& node = step.Rect->Node();
        if (step.Picture)
            step.Picture->Draw(list, node.WorldMatrix(), step.Rect->LocalRect(), shading);
        if (step.Mask && step.Mask->Shape)
            list.PushMask(node.WorldMatrix(), step.Mask->Shape, step.Rect->LocalRect(),
                          {.Mode = DrawMode::Sliced, .BorderScale = 100});
        else if (step.Mask)
            list.PushClip(list.ScreenBounds(node.WorldMatrix(), step.Rect->LocalRect()));
        DrawSteps(list, index + 1, step.End, shading);
        // Shape is read again here, so it must not change while the children draw, or the pop
        // would not match the push.
        if (step.Mask)
            step.Mask->Shape ? list.PopMask() : list.PopClip();
    }
}

std::unique_ptr<Component> Canvas::Clone() const {
    auto copy = std::make_unique<Canvas>(*this);
    // The copied steps point at the original's nodes, and with an unchanged count the copy would
    // go on drawing those.
    copy->_steps.clear();
    copy->_stepsFoundAt = 0;
    return copy;
}

void Canvas::HitTest(Vec2 screenPoint, std::vector<Hit>& hits) const {
    HitTree(screenPoint, ScreenRay(CameraOf(Node()), screenPoint), Node(), &RectOf(*this), CatcherAbove(), hits);
}

const SceneNode* Canvas::CatcherAbove() const {
    const SceneNode* outermost = nullptr;
    if (_mode == Mode::Nested)
        for (const RectTransform* above = RectOf(*this).ParentRect(); above; above = above->ParentRect())
            if (const auto* group = IfEnabled(above->GetParts().Group); group && group->CatchesTouches)
                outermost = &above->Node();
    return outermost;
}

bool StopsTouches(const Graphic& graphic, bool caught) {
    // Under a catching group, a graphic that shows stops touches even if it does not block them
    // itself.
    return graphic.BlocksTouches || (caught && graphic.Shows());
}

const Camera* CameraOf(const SceneNode& node) {
    const auto* canvas = node.FindInParents<Canvas>();
    return canvas ? canvas->Viewer() : Camera::Main().Get();
}

Ray ScreenRay(const Camera* camera, Vec2 screenPoint) {
    // With no camera the point is already a world position, so the ray starts well before the
    // canvas and runs straight along z: (300, 200) starts at (300, 200, -10000).
    return camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, -1e4f), {0, 0, 1}};
}

Vec2 ScreenPointOf(const SceneNode& node, Vec3 world) {
    const Camera* camera = CameraOf(node);
    return camera ? camera->WorldToScreen(world) : world;
}

Vec2 ScreenPointOf(AnyNode node) {
    return ScreenPointOf(*node, node->Position());
}

} // namespace engine
