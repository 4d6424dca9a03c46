#include "engine/ui/Canvas.h"

#include "engine/base/Global.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Control.h"

namespace engine {
namespace {

struct Canvases {
    std::vector<Ref<Canvas>> All;
};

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
        if (!rect || !IfEnabled(rect->GetParts().OwnCanvas))
            visit(child, rect);
    }
}

Shading Shaded(Shading shading, const RectTransform::Parts& parts) {
    if (const auto* group = IfEnabled(parts.Group))
        shading.Alpha *= group->Alpha();
    if (const auto* control = parts.Touchable.Get(); control && control->GreyWhenLocked && !control->IsInteractable())
        shading.Saturation = 0;
    return shading;
}

void DrawTree(DrawList& list, const SceneNode& node, const RectTransform* rect, Shading shading) {
    const UiMask* mask = nullptr;
    if (rect) {
        const RectTransform::Parts& parts = rect->GetParts();
        shading = Shaded(shading, parts);
        if (shading.Alpha == 0)
            return;
        if (Graphic* graphic = IfEnabled(parts.Picture))
            graphic->Draw(list, node.WorldMatrix(), rect->LocalRect(), shading);
        mask = IfEnabled(parts.Mask);
    }
    if (mask && mask->Shape)
        list.PushMask(node.WorldMatrix(), mask->Shape, rect->LocalRect(),
                      {.Mode = DrawMode::Sliced, .BorderScale = 100});
    else if (mask)
        list.PushClip(list.ScreenBounds(node.WorldMatrix(), rect->LocalRect()));
    ForEachChild(node, [&](const SceneNode& child, const RectTransform* its) { DrawTree(list, child, its, shading); });
    if (mask)
        mask->Shape ? list.PopMask() : list.PopClip();
}

void HitTree(Vec2 point, const SceneNode& node, const RectTransform* rect, std::vector<Ref<SceneNode>>& hits) {
    if (rect) {
        const RectTransform::Parts& parts = rect->GetParts();
        if (const auto* group = IfEnabled(parts.Group); group && !group->BlocksTouches)
            return;
        const auto covers = [&](Rect area) {
            const auto local = rect->ScreenToLocal(point);
            return local && area.Contains(*local);
        };
        const Graphic* graphic = IfEnabled(parts.Picture);
        const Control* control = IfEnabled(parts.Touchable);
        if ((control && control->TakesTouches && covers(control->TouchArea())) ||
            (graphic && graphic->BlocksTouches && covers(rect->LocalRect())))
            hits.push_back(rect->Node());
        if (IfEnabled(parts.Mask) && !covers(rect->LocalRect()))
            return;
    }
    ForEachChild(node, [&](const SceneNode& child, const RectTransform* its) { HitTree(point, child, its, hits); });
}

} // namespace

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
    _scaleFactor = std::max(factor, 0.01f);
    Fit();
}

void Canvas::Fit() {
    if (_mode == Mode::Overlay) {
        Node().SetPosition(Screen::Size() / 2.0f).SetLocalScale(_scaleFactor);
    } else if (_mode == Mode::Camera && _camera) {
        const SceneNode& eye = _camera->Node();
        Node().SetPosition(eye.Position() + eye.Forward() * _planeDistance).SetRotation(eye.Rotation());
        Node().SetLocalScale(2 * _camera->HalfHeightAt(_planeDistance) / Screen::Height() * _scaleFactor);
    } else {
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

void Canvas::Draw(DrawList& list) {
    DrawTree(list, Node(), &RectOf(*this), InheritedShading());
}

void Canvas::HitTest(Vec2 screenPoint, std::vector<Ref<SceneNode>>& hits) const {
    HitTree(screenPoint, Node(), &RectOf(*this), hits);
}

const Camera* CameraOf(const SceneNode& node) {
    const auto* canvas = node.FindInParents<Canvas>();
    return canvas ? canvas->Viewer() : Camera::Main().Get();
}

Vec2 ScreenPointOf(const SceneNode& node, Vec3 world) {
    const Camera* camera = CameraOf(node);
    return camera ? camera->WorldToScreen(world) : world;
}

Vec2 ScreenPointOf(AnyNode node) {
    return ScreenPointOf(*node, node->Position());
}

} // namespace engine
