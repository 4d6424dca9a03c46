/*
 * Works out sizes and positions from a parent, a width, a count or an image. The first two
 * components fit themselves when created, when enabled and when the rectangle they depend on is
 * resized; the others act only when called.
 */
#include "game/common/widgets/Sizers.h"

#include "engine/base/Numeric.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"

namespace game {

void FitToParentScaler::OnCreate() {
    if (RectTransform* parent = RectOf(*this).ParentRect())
        parent->OnResized.Subscribe(*this, &FitToParentScaler::Fit);
    Fit();
}

void FitToParentScaler::Fit() const {
    RectTransform& rect = RectOf(*this);
    rect.SetAnchors(Anchor::Center, Anchor::Center)
        .SetPivot(Anchor::Center)
        .SetAnchoredPosition({})
        .SetSize(ReferenceSize);
    if (const RectTransform* parent = rect.ParentRect()) {
        // The smaller ratio wins so that nothing sticks out: 1080 by 1920 in a parent of 540 by
        // 1440 gives 0.5 and 0.75, so the scale is 0.5.
        const Vec2 room = parent->Size() / ReferenceSize;
        Node().SetLocalScale(Vec2(std::min(room.x, room.y)));
    }
}

void ResponsiveGridCellSizer::OnCreate() {
    RectOf(*this).OnResized.Subscribe(*this, &ResponsiveGridCellSizer::Fit);
    Fit();
}

void ResponsiveGridCellSizer::Fit() const {
    auto* grid = Node().Find<GridLayout>();
    const float room = grid ? RectOf(*this).Width() - grid->Padding.Total().x : 0;
    if (room <= 0)
        return;
    const float gap = grid->Spacing.x;
    // There is one gap fewer than columns, hence the added gap. At the default limits, a room of
    // 1000 with gaps of 20 holds floor(1020 / 240) = 4 columns, each 1020 / 4 - 20 = 235 wide.
    grid->Columns = std::max({std::min(FloorToInt((room + gap) / (MinCellWidth + gap)), MaxColumns), MinColumns, 1});
    const float width = (room + gap) / static_cast<float>(grid->Columns) - gap;
    grid->CellSize = {width, width / std::max(CellAspect, 0.01f)};
    MarkForLayout(RectOf(*this));
}

void GridChildAutoLayout::Apply() const {
    const int columns = std::max(Columns, 1);
    // Rows run downwards: by default child 4 lands at (1.5, -1.5).
    for (int i = 0; i < Node().ChildCount(); ++i)
        Node().Child(i).SetLocalPosition(Vec2(i % columns, -(i / columns)) * CellSize);
}

void MatchSizeToTarget::MatchSize() const {
    Vec2 size = RectOf(TargetImage).Size();
    if (TargetImage->PreserveAspect && TargetImage->GetSprite()) {
        const Vec2 shape = TargetImage->NativeSize();
        // A 200 by 100 picture in a 100 by 100 rectangle covers 100 by 50.
        size = shape * std::min(size.x / shape.x, size.y / shape.y);
    }
    RectOf(*this).SetSize(size + Padding);
}

void VerticalSliderUpdateView::UpdateView(int count) const {
    RectOf(Slider).SetLength(Slider->Axis, SliderSpacing * static_cast<float>(count));
    Slider->SetRange(Slider->MinValue(), static_cast<float>(count));
}

} // namespace game
