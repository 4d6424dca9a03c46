/*
 * Answers questions about the UI by walking the canvases in the order of drawing, back to front,
 * once their places and layouts are up to date. The inspector collects texts and controls, and
 * removes a text again when something that hides it is met later. The probe instead numbers its
 * steps and compares, at each grid point, when the face last showed with when a touch was last
 * taken. The walks stop at nested canvases, which take their own turn in the order and so start
 * from what they inherit.
 */
#include "engine/ui/Inspection.h"

#include <optional>

#include "engine/base/Screen.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// Compared with the product of all alphas: a group at 0.2 over a colour at 0.2 gives 0.04, which
// counts as unseen.
constexpr float FaintestSeen = 0.05f;

class Inspector {
public:
    void Visit(const Canvas& canvas) {
        // The group that catches touches lies above this canvas, so the walk below would not meet
        // it. All texts of this canvas then belong to the face.
        if (canvas.InheritsCatching())
            _face = Seen.Texts.size();
        Visit(canvas.Node(), canvas.InheritedShading().Alpha, {{}, Screen::Size()}, false);
        _face.reset();
    }

    UiSnapshot Seen;

private:
    void Visit(const SceneNode& node, float alpha, Rect clip, bool clipped) {
        bool opensFace = false;
        if (const auto* rect = node.Find<RectTransform>()) {
            const RectTransform::Parts& parts = rect->GetParts();
            alpha *= parts.Group ? parts.Group->Alpha() : 1.0f;
            // A group's alpha is at most 1, so nothing further down can be more visible, and the
            // whole branch can be skipped.
            if (alpha < FaintestSeen)
                return;
            // Just the outermost group opens a face, and only the call that opened it closes it.
            // This precedes the node's own picture, which is thereby part of the face.
            if (!_face && parts.Group && parts.Group->IsEnabled() && parts.Group->CatchesTouches) {
                _face = Seen.Texts.size();
                opensFace = true;
            }
            if (parts.Picture && parts.Picture->IsEnabled())
                NoteGraphic(*parts.Picture, *rect, alpha, clip);
            if (parts.Touchable && parts.Touchable->IsEnabled() && !parts.Touchable.As<ScrollView>())
                NoteControl(*parts.Touchable, *rect, clip, clipped);
            // Narrowed after the node's own picture and control are noted, because a mask cuts off
            // its children and not itself.
            if (parts.Mask && parts.Mask->IsEnabled()) {
                clip = clip.Intersection(rect->ScreenRect());
                clipped = true;
            }
        }
        for (const SceneNode& child : node.Children())
            if (child.IsActiveSelf() && !child.Find<Canvas>())
                Visit(child, alpha, clip, clipped);
        if (opensFace)
            _face.reset();
    }

    void NoteGraphic(Graphic& graphic, const RectTransform& rect, float alpha, Rect clip) {
        if (alpha * graphic.GetColor().A < FaintestSeen)
            return;
        // Runs before this graphic's own text is added, or a label that stops touches would hide
        // itself.
        if (StopsTouches(graphic, _face.has_value()))
            Cover(rect.ScreenRect().Intersection(clip), graphic.BlocksTouches);
        auto* label = dynamic_cast<Label*>(&graphic);
        if (!label || label->Typeset().PlainText().empty())
            return;
        const TextLayout& text = label->Typeset();
        const Rect local = text.BoundsIn(rect.LocalRect());
        const Rect bounds = rect.ToScreen(local);
        if (!bounds.IsEmpty() && clip.Contains(bounds.Center())) {
            // The screen height of one UI unit: at 1.5, a fitted size of 40 is reported as 60
            // pixels.
            const float scale = rect.ToScreen({{}, {1, 1}}).Height();
            Seen.Texts.push_back({rect.Node(), text.PlainText(), bounds, text.FittedSize() * scale, text.Overflows()});
        }
    }

    // What stops touches hides the texts beneath it. A window's own texts lie over each other without hiding any,
    // unless what lies over them is solid in its own right.
    void Cover(Rect cover, bool solid) {
        // Taken before the loop, since _face moves while the indices compared with it are still
        // the old ones. With five texts and a face from 3, a cover that is not solid can hide
        // texts 0 to 2, a solid one all five.
        const std::size_t faceFrom = _face.value_or(Seen.Texts.size());
        const std::size_t reach = solid ? Seen.Texts.size() : faceFrom;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < Seen.Texts.size(); ++i) {
            if (i < reach && cover.Contains(Seen.Texts[i].Bounds.Center())) {
                // A removed text from before the face shifts the face's start down by one: if text
                // 1 goes, a face from 3 starts at 2.
                if (_face && i < faceFrom)
                    --*_face;
                continue;
            }
            if (kept != i)
                Seen.Texts[kept] = std::move(Seen.Texts[i]);
            ++kept;
        }
        Seen.Texts.resize(kept);
    }

    void NoteControl(Control& control, const RectTransform& rect, Rect clip, bool clipped) {
        const Rect bounds = rect.ScreenRect();
        if (!control.TakesTouches || !clip.Contains(bounds.Center()))
            return;
        // Asks the touch system what is in front at the centre. Unless that belongs to the
        // control's node, the control counts as covered and is left out. One that is merely locked
        // stays in, with Enabled false.
        if (const auto front = Pointers::UiAt(bounds.Center()); front && front->IsChildOf(rect.Node()))
            Seen.Buttons.push_back(
                {control, rect.Node().Name(), bounds, rect.ToScreen(control.TouchArea()), control.Responds(), clipped});
    }

    /// The first of the texts shown inside the group that catches touches here, while there is one.
    std::optional<std::size_t> _face;
};

/// Walks the UI in the order of drawing and keeps, for each point of a grid, the last step that showed the face there
/// and the last that would take a touch there.
class TouchProbe {
public:
    // Lays the points at the centres of the cells, row by row, which is the order that Mark
    // indexes. A screen of 1050 by 600 at a spacing of 100 gives 10 columns and 6 rows, the first
    // point at (50, 50); the last 50 units of width get no points. The lower bound of 1 keeps the
    // divisions from meeting zero.
    TouchProbe(const SceneNode& face, float spacing) : _face(face), _spacing(std::max(spacing, 1.0f)) {
        const Vec2 size = Screen::Size();
        _columns = static_cast<int>(size.x / _spacing);
        _rows = static_cast<int>(size.y / _spacing);
        for (int row = 0; row < _rows; ++row)
            for (int column = 0; column < _columns; ++column)
                _points.push_back({(Vec2(column, row) + 0.5f) * _spacing});
    }

    void Visit(const Canvas& canvas) {
        const SceneNode& root = canvas.Node();
        // A nested canvas may lie inside the face without the walk passing the face's node, so its
        // root is asked.
        Visit(root, canvas.InheritedShading().Alpha, {{}, Screen::Size()}, root.IsChildOf(_face),
              canvas.InheritsCatching(), true);
    }

    std::vector<Vec2> Past() const {
        std::vector<Vec2> past;
        // Shown at step 7 and last taken at step 4 by something behind the face, a point is past
        // it. If the face itself took step 4, the touch still reaches the face. A point where the
        // face never showed has Shown 0 and cannot pass the test.
        for (const Point& point : _points)
            if (point.Shown > point.Taken && !point.TakenByFace)
                past.push_back(point.At);
        return past;
    }

private:
    struct Point {
        Vec2 At;
        /// Steps in the order of drawing; 0 for none.
        std::size_t Shown = 0;
        std::size_t Taken = 0;
        bool TakenByFace = false;
    };

    void Visit(const SceneNode& node, float alpha, Rect clip, bool inFace, bool caught, bool takes) {
        inFace = inFace || &node == &_face;
        if (const auto* rect = node.Find<RectTransform>()) {
            const RectTransform::Parts& parts = rect->GetParts();
            const CanvasGroup* group = parts.Group && parts.Group->IsEnabled() ? parts.Group.Get() : nullptr;
            alpha *= group ? group->Alpha() : 1.0f;
            // One group that lets touches through switches off its whole branch; nothing below can
            // switch them on again.
            takes = takes && (!group || group->BlocksTouches);
            caught = caught || (group && group->CatchesTouches);
            // Counts on across canvases, so steps compare over the whole screen, provided that the
            // canvases are visited in drawing order. Starting at 1 leaves 0 to mean none.
            ++_step;
            const Graphic* graphic = parts.Picture && parts.Picture->IsEnabled() ? parts.Picture.Get() : nullptr;
            const Control* control = parts.Touchable && parts.Touchable->IsEnabled() ? parts.Touchable.Get() : nullptr;
            // Needs takes as well, so that parts meant to let touches through are not reported.
            if (graphic && inFace && takes && graphic->Shows() && alpha * graphic->GetColor().A >= FaintestSeen)
                Mark(*rect, rect->LocalRect(), clip, [](Point& point, std::size_t step, bool) { point.Shown = step; });
            const auto take = [](Point& point, std::size_t step, bool inFace) {
                point.Taken = step;
                point.TakenByFace = inFace;
            };
            if (takes && graphic && StopsTouches(*graphic, caught))
                Mark(*rect, rect->LocalRect(), clip, take, inFace);
            // Uses the touch area, which may reach beyond the rectangle that is drawn.
            if (takes && control && control->TakesTouches)
                Mark(*rect, control->TouchArea(), clip, take, inFace);
            if (parts.Mask && parts.Mask->IsEnabled())
                clip = clip.Intersection(rect->ScreenRect());
        }
        for (const SceneNode& child : node.Children())
            if (child.IsActiveSelf() && !child.Find<Canvas>())
                Visit(child, alpha, clip, inFace, caught, takes);
    }

    template <class Note>
    void Mark(const RectTransform& rect, Rect area, Rect clip, Note note, bool inFace = false) {
        // The screen bounds merely narrow down the cells; each point is then tested in the node's
        // own space, which also holds for a turned rectangle. At a spacing of 100, bounds from 120
        // to 340 visit columns 1 to 3, and the centre at 350 then fails.
        const Rect bounds = rect.ToScreen(area).Intersection(clip);
        if (bounds.IsEmpty())
            return;
        const auto cell = [this](float at) { return static_cast<int>(std::floor(at / _spacing)); };
        for (int row = std::max(cell(bounds.Min.y), 0); row <= std::min(cell(bounds.Max.y), _rows - 1); ++row)
            for (int column = std::max(cell(bounds.Min.x), 0); column <= std::min(cell(bounds.Max.x), _columns - 1);
                 ++column) {
                Point& point = _points[static_cast<std::size_t>(row * _columns + column)];
                const auto local = rect.ScreenToLocal(point.At);
                if (clip.Contains(point.At) && local && area.Contains(*local))
                    note(point, _step, inFace);
            }
    }

    const SceneNode& _face;
    float _spacing;
    int _columns = 0;
    int _rows = 0;
    std::vector<Point> _points;
    std::size_t _step = 0;
};

std::vector<const Canvas*> CanvasesInDrawOrder() {
    // Canvases are fitted before pending layouts are rebuilt, and both before anything is
    // measured, so the rectangles read by the walks are current.
    Canvas::FitAll();
    RebuildPendingLayouts();
    std::vector<const Canvas*> canvases;
    for (const DrawOrder::Entry& entry : DrawOrder::Get().Sorted())
        if (const auto* canvas = dynamic_cast<const Canvas*>(entry.Item))
            canvases.push_back(canvas);
    return canvases;
}

void AddCatchers(const SceneNode& node, std::vector<const SceneNode*>& found) {
    if (const auto* rect = node.Find<RectTransform>()) {
        const auto& group = rect->GetParts().Group;
        // Returns without going deeper, which leaves out groups inside this one.
        if (group && group->IsEnabled() && group->CatchesTouches)
            return found.push_back(&node);
    }
    for (const SceneNode& child : node.Children())
        if (child.IsActiveSelf() && !child.Find<Canvas>())
            AddCatchers(child, found);
}

} // namespace

std::vector<const SceneNode*> TouchCatchers() {
    std::vector<const SceneNode*> found;
    // A canvas under a catching group is passed over, as that group is found from the canvas
    // above.
    for (const Canvas* canvas : CanvasesInDrawOrder())
        if (!canvas->InheritsCatching())
            AddCatchers(canvas->Node(), found);
    return found;
}

std::vector<Vec2> TouchesPast(const SceneNode& face, float spacing) {
    TouchProbe probe(face, spacing);
    // Canvases without the face are visited too, since they may take the touch in front of it or
    // behind it.
    for (const Canvas* canvas : CanvasesInDrawOrder())
        probe.Visit(*canvas);
    return probe.Past();
}

UiSnapshot VisibleUi() {
    Inspector inspector;
    for (const Canvas* canvas : CanvasesInDrawOrder())
        inspector.Visit(*canvas);
    return std::move(inspector.Seen);
}

} // namespace engine
