/*
 * Records what a piece of UI should be and later turns the record into nodes. Name, size, fill and
 * anchoring are stored as values, where the last call wins, while the other setters queue steps
 * that run in the order they were given. BuildOn runs the first steps, places the node, builds the
 * children beneath it and then runs the later steps. Place reconciles the stored values with the
 * layout of the parent, if it has one.
 */
#include "game/common/kit/Element.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace game::kit {
namespace {

// Maps 0, 0.5 and 1 to the enumerators 0, 1 and 2, so the enum must be numbered in that order. A
// value between goes to the nearest: 0.3 doubles to 0.6 and rounds to 1.
template <class Enum>
Enum NearestThird(float fraction) {
    return static_cast<Enum>(std::lround(Clamp01(fraction) * 2));
}

/// Changes a setting that both kinds of layout have.
template <class Change>
Element::Step OnLayout(Change change) {
    // The layout is looked up when the step runs, so the step that adds it must have been queued
    // earlier.
    return [change](SceneNode& node) {
        if (auto* grid = node.Find<GridLayout>())
            change(*grid);
        else
            change(node.Get<LineLayout>());
    };
}

} // namespace

Element& Element::Name(std::string name) {
    _name = std::move(name);
    return *this;
}

// A fixed length cancels a share given before it; to have both, call Fill afterwards.
Element& Element::Length(int axis, float length) {
    _size[axis] = length;
    _fill[axis] = 0;
    return *this;
}

Element& Element::Fill(int axis, float share) {
    _fill[axis] = share;
    return *this;
}

// Replaces the whole anchoring, margin included, so Stretch and Dock set their margin after this
// call.
Element& Element::Anchored(Vec2 min, Vec2 max, Vec2 pivot, Vec2 offset) {
    _anchoring = {min, max, pivot, offset};
    return *this;
}

Element& Element::At(Vec2 anchor, Vec2 offset) {
    return Anchored(anchor, anchor, Anchor::Center, offset);
}
Element& Element::Pin(Vec2 anchor, Vec2 offset) {
    return Anchored(anchor, anchor, anchor, offset);
}

Element& Element::Stretch(Insets insets) {
    // Uneven insets move the centre by half their difference: 2 at one end and 16 at the other
    // shift it by 7, and the margin takes 18 off the length.
    Anchored({0, 0}, {1, 1}, Anchor::Center, insets.Inside({}).Center());
    _anchoring->Margin = insets.Total();
    return *this;
}

Element& Element::Dock(Vec2 edge, Insets insets) {
    // Only the width is stretched, as both anchors share edge.y; the height comes from Height or
    // from hugging the contents.
    Anchored({0, edge.y}, {1, edge.y}, edge, insets.Inside({}).At(edge));
    _anchoring->Margin = insets.Total();
    return *this;
}

Element& Element::Pad(Insets padding) {
    return Do(OnLayout([padding](auto& layout) { layout.Padding = padding; }));
}

Element& Element::Gap(float gap) {
    // The cast lets one gap serve both layouts, whatever type each has for its Spacing.
    return Do(OnLayout([gap](auto& layout) { layout.Spacing = decltype(layout.Spacing)(gap); }));
}

Element& Element::Align(Vec2 anchor) {
    return Do([anchor](SceneNode& node) {
        auto* label = node.Find<Label>();
        if (!label)
            return OnLayout([anchor](auto& layout) { layout.Alignment = anchor; })(node);
        TextStyle style = label->Style();
        style.Horizontal = NearestThird<HorizontalAlign>(anchor.x);
        // Flipped because anchors count upwards while the enum starts at the top: an anchor y of 1
        // gives enumerator 0.
        style.Vertical = NearestThird<VerticalAlign>(1 - anchor.y);
        label->SetStyle(style);
    });
}

Element& Element::Tint(Color color) {
    return Do([color](SceneNode& node) { node.Get<Graphic>().SetColor(color); });
}

Element& Element::Angle(float degrees) {
    return Do([degrees](SceneNode& node) { node.SetLocalAngle(degrees); });
}

Element& Element::Scale(float scale) {
    return Do([scale](SceneNode& node) { node.SetLocalScale(scale); });
}

Element& Element::Hidden() {
    return Do([](SceneNode& node) { node.SetActive(false); });
}

Element& Element::Solid() {
    return Do([](SceneNode& node) { node.Get<Graphic>().BlocksTouches = true; });
}

void CatchTouches(SceneNode& node) {
    node.FindOrAdd<CanvasGroup>().CatchesTouches = true;
}

Element& Element::TakesTouchesOnFace() {
    return Do([](SceneNode& node) { CatchTouches(node); });
}

Element& Element::PassesTouches() {
    return Do([](SceneNode& node) { node.FindOrAdd<CanvasGroup>().BlocksTouches = false; });
}

Element& Element::Do(Step step) {
    _before.push_back(std::move(step));
    return *this;
}

Element& Element::Then(Step step) {
    _after.push_back(std::move(step));
    return *this;
}

void Element::Adopt(const std::vector<Element>& children) {
    _children.insert(_children.end(), children.begin(), children.end());
}

SceneNode& Element::BuildUnder(SceneNode& parent) const {
    SceneNode& node = parent.AddChild(_name);
    BuildOn(node);
    return node;
}

void Element::BuildOn(SceneNode& node) const {
    RectOf(node);
    for (const Step& step : _before)
        step(node);
    // Place must follow the first steps, since it checks for a Layout or Label that they may have
    // added, and precede the children, which check in turn whether this node arranges them.
    Place(node);
    for (const Element& child : _children)
        child.BuildUnder(node);
    for (const Step& step : _after)
        step(node);
}

void Element::Place(SceneNode& node) const {
    RectTransform& rect = RectOf(node);
    const bool inLayout = rect.ParentRect() && rect.ParentRect()->GetParts().Arranger;
    // The node may have been placed once already, by a layout of its own; what is said here is added to that.
    if (inLayout || _size != Vec2(LayoutElement::Unset) || _fill != Vec2(0)) {
        auto& element = node.FindOrAdd<LayoutElement>();
        // An anchored element opts out of its parent's layout, and once set this is not cleared by
        // a second placing.
        element.Ignore |= _anchoring.has_value();
        for (int axis = 0; axis < 2; ++axis) {
            if (_size[axis] >= 0)
                element.Preferred[axis] = _size[axis];
            // A size without a share writes 0, so the element does not grow; with neither, what
            // was set earlier stays.
            if (_size[axis] >= 0 || _fill[axis] > 0)
                element.Flexible[axis] = _fill[axis];
        }
    }
    if (_anchoring)
        rect.SetAnchors(_anchoring->Min, _anchoring->Max)
            .SetPivot(_anchoring->Pivot)
            .SetAnchoredPosition(_anchoring->Offset);

    // In a layout the parent decides the lengths, and a fitter would fight it, so only a node
    // outside one, or anchored, may hug.
    const bool canHug = (!inLayout || _anchoring) && (node.Find<Layout>() || node.Find<Label>());
    for (int axis = 0; axis < 2; ++axis) {
        const bool stretched = rect.AnchorMin()[axis] != rect.AnchorMax()[axis];
        // Size less SizeDelta is the span between the anchors. In a parent 600 wide, stretched
        // from side to side with a margin of 12, the length becomes 588.
        if (stretched && _anchoring)
            rect.SetLength(axis, rect.Size()[axis] - rect.SizeDelta()[axis] - _anchoring->Margin[axis]);
        else if (!stretched && _size[axis] >= 0)
            rect.SetLength(axis, _size[axis]);
        const bool hugs = canHug && !stretched && _size[axis] < 0;
        // A fitter is added only for an axis that hugs. For the other axis an existing one is told
        // to let go, or it would override the length just set.
        if (auto* fitter = hugs ? &node.FindOrAdd<SizeFitter>() : node.Find<SizeFitter>())
            (axis == 0 ? fitter->FitWidth : fitter->FitHeight) = hugs;
    }
    MarkForLayout(rect);
}

} // namespace game::kit
