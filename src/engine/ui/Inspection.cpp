#include "engine/ui/Inspection.h"

#include "engine/base/Screen.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float FaintestSeen = 0.05f;

class Inspector {
public:
    void Visit(const Canvas& canvas) {
        Visit(canvas.Node(), canvas.InheritedShading().Alpha, {{}, Screen::Size()}, false);
    }

    UiSnapshot Seen;

private:
    void Visit(const SceneNode& node, float alpha, Rect clip, bool clipped) {
        if (const auto* rect = node.Find<RectTransform>()) {
            const RectTransform::Parts& parts = rect->GetParts();
            alpha *= parts.Group ? parts.Group->Alpha() : 1.0f;
            if (alpha < FaintestSeen)
                return;
            if (parts.Picture && parts.Picture->IsEnabled())
                NoteGraphic(*parts.Picture, *rect, alpha, clip);
            if (parts.Touchable && parts.Touchable->IsEnabled() && !parts.Touchable.As<ScrollView>())
                NoteControl(*parts.Touchable, *rect, clip, clipped);
            if (parts.Mask && parts.Mask->IsEnabled()) {
                clip = clip.Intersection(rect->ScreenRect());
                clipped = true;
            }
        }
        for (const SceneNode& child : node.Children())
            if (child.IsActiveSelf() && !child.Find<Canvas>())
                Visit(child, alpha, clip, clipped);
    }

    void NoteGraphic(Graphic& graphic, const RectTransform& rect, float alpha, Rect clip) {
        if (alpha * graphic.GetColor().A < FaintestSeen)
            return;
        if (graphic.BlocksTouches) {
            const Rect cover = rect.ScreenRect().Intersection(clip);
            std::erase_if(Seen.Texts, [&](const auto& text) { return cover.Contains(text.Bounds.Center()); });
        }
        auto* label = dynamic_cast<Label*>(&graphic);
        if (!label || label->Typeset().PlainText().empty())
            return;
        const TextLayout& text = label->Typeset();
        const Rect local = text.BoundsIn(rect.LocalRect());
        const Rect bounds = rect.ToScreen(local);
        if (!bounds.IsEmpty() && clip.Contains(bounds.Center())) {
            const float scale = rect.ToScreen({{}, {1, 1}}).Height();
            Seen.Texts.push_back({rect.Node(), text.PlainText(), bounds, text.FittedSize() * scale, text.Overflows()});
        }
    }

    void NoteControl(Control& control, const RectTransform& rect, Rect clip, bool clipped) {
        const Rect bounds = rect.ScreenRect();
        if (!control.TakesTouches || !clip.Contains(bounds.Center()))
            return;
        if (const auto front = Pointers::UiAt(bounds.Center()); front && front->IsChildOf(rect.Node()))
            Seen.Buttons.push_back(
                {control, rect.Node().Name(), bounds, rect.ToScreen(control.TouchArea()), control.Responds(), clipped});
    }
};

} // namespace

UiSnapshot VisibleUi() {
    Canvas::FitAll();
    RebuildPendingLayouts();
    std::vector<const Canvas*> canvases;
    for (const DrawOrder::Entry& entry : DrawOrder::Get().Sorted())
        if (const auto* canvas = dynamic_cast<const Canvas*>(entry.Item))
            canvases.push_back(canvas);
    Inspector inspector;
    for (const Canvas* canvas : canvases)
        inspector.Visit(*canvas);
    return std::move(inspector.Seen);
}

} // namespace engine
