#pragma once

#include "engine/ui/RectTransform.h"

// Layout settles widths first and heights second, so wrapped text knows its width when it is asked for its height.
// It runs once a frame for what has changed, on hidden UI too. An axis is 0 for x and 1 for y.
namespace engine {

/// Asks for a node's layout to be redone before the frame is drawn. Changes to children, sizes and texts do this by
/// themselves; changing a public field of the components below does not.
void MarkForLayout(RectTransform& rect);
/// Redoes the layout that a node is part of, and all within it, inside the call.
void RebuildLayout(AnyNode node);
/// Does all that is pending inside the call.
void RebuildPendingLayouts();

/// The length that a node would like: by its LayoutElement, else its layout, else its graphic, else as it is.
float PreferredLength(const RectTransform& rect, int axis);

/// Overrides what a node tells the layout that it is in.
class LayoutElement final : public Component {
public:
    static constexpr float Unset = -1;

    Vec2 Preferred = Vec2(Unset);
    /// Its share of the room that is left over along a row or column; across one, above 0 fills it.
    Vec2 Flexible;
    /// Leaves it to its own anchors.
    bool Ignore = false;

    void OnCreate() override { MarkForLayout(RectOf(*this)); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }
};

/// Gives its node the size that it would like.
class SizeFitter final : public Component {
public:
    bool FitWidth = false;
    bool FitHeight = false;

    void OnCreate() override { MarkForLayout(RectOf(*this)); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SizeFitter>(*this); }
};

/// Places its node's children. Derive from it for a layout of your own.
class Layout : public Component {
public:
    /// The length that would hold the children.
    virtual float Measure(int axis) = 0;
    virtual void Arrange(int axis) = 0;

    void OnCreate() override { MarkForLayout(RectOf(*this)); }

protected:
    /// The children that are shown and do not ask to be ignored. Good until the next call.
    const std::vector<RectTransform*>& Items();

private:
    std::vector<RectTransform*> _items;
};

/// Children side by side from the left, or one below the other from the top. In too little room the flexible ones
/// shrink first, and the others alike only when those are gone.
class LineLayout final : public Layout {
public:
    enum Direction { Row, Column };

    explicit LineLayout(Direction direction) : _axis(direction) {}

    Insets Padding;
    float Spacing = 0;
    /// Where the children go in room that is left over.
    Vec2 Alignment = Anchor::Center;

    float Measure(int axis) override;
    void Arrange(int axis) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LineLayout>(*this); }

private:
    void ArrangeAlong(Rect room);
    void ArrangeAcross(Rect room);

    int _axis;
};

/// Children in cells of one size, row by row from the top left.
class GridLayout final : public Layout {
public:
    Insets Padding;
    Vec2 CellSize = Vec2(100.0f);
    Vec2 Spacing;
    /// 0 takes as many as fit.
    int Columns = 0;
    /// Where the grid goes in room that is left over, and a last row that is not full.
    Vec2 Alignment = Anchor::Top;

    float Measure(int axis) override;
    void Arrange(int axis) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayout>(*this); }

private:
    int ColumnCount() const;
    float Span(int axis, int cells) const;
};

/// The nodes that wait for layout. The engine's own.
class LayoutQueue {
public:
    static void Resized(RectTransform& rect);
    static void Add(RectTransform& rect);
    static void Rebuild(RectTransform& rect);
    static void Flush();

private:
    static void Settle(RectTransform& rect, int axis);

    std::vector<Ref<RectTransform>> _waiting;
    int _rebuilds = 0;
};

} // namespace engine
