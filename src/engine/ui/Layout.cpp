/*
 * Settles the sizes and places of UI rectangles that a parent arranges or that fit themselves to
 * their content. A change queues the outermost rectangle that depends on it, and Flush later
 * settles each queued tree from the top down, once for widths and once more for heights. Wishes
 * come up through PreferredLength, which asks nested layouts in turn, and lengths go back down
 * through Place. Since Place resizes children and so calls back into the queue, _awaitsLayout and
 * _rebuilds keep a layout from setting itself off again.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Global.h"
#include "engine/base/Numeric.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Layout* LayoutOf(const RectTransform& rect) {
    Layout* layout = rect.GetParts().Arranger.Get();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

bool DoesLayout(const RectTransform& rect) {
    return LayoutOf(rect) || rect.GetParts().Fitter;
}

bool IsIgnored(const RectTransform& rect) {
    const auto& element = rect.GetParts().Element;
    return element && element->Ignore;
}

float FlexibleShare(const RectTransform& rect, int axis) {
    const auto& element = rect.GetParts().Element;
    return element ? element->Flexible[axis] : 0.0f;
}

/// The outermost node whose layout depends on this one.
RectTransform& LayoutRoot(RectTransform& rect) {
    // The climb ends at a disabled layout or an ignored child, because the parent's arrangement
    // does not depend on the child there.
    RectTransform* parent = rect.ParentRect();
    return parent && LayoutOf(*parent) && !IsIgnored(rect) ? LayoutRoot(*parent) : rect;
}

} // namespace

void MarkForLayout(RectTransform& rect) {
    LayoutQueue::Add(LayoutRoot(rect));
}

void RebuildLayout(AnyNode node) {
    // Settling the root clears its flag, so Flush passes over an entry that it still has in the
    // queue.
    LayoutQueue::Rebuild(LayoutRoot(RectOf(node)));
    LayoutQueue::Flush();
}

void RebuildPendingLayouts() {
    LayoutQueue::Flush();
}

float PreferredLength(const RectTransform& rect, int axis) {
    const RectTransform::Parts& parts = rect.GetParts();
    // A wish of 0 counts; a negative one, such as Unset, leaves the answer to the next source.
    if (parts.Element && parts.Element->Preferred[axis] >= 0)
        return parts.Element->Preferred[axis];
    if (Layout* layout = LayoutOf(rect))
        return layout->Measure(axis);
    if (const float length = parts.Picture ? parts.Picture->Measure(axis) : -1; length >= 0)
        return length;
    // A flexible child without a wish answers 0. With its present size instead, a share handed out
    // once would come back as a wish of its own.
    return FlexibleShare(rect, axis) > 0 ? 0.0f : rect.Size()[axis];
}

// A size that a layout has just given must not send that layout round again.
void LayoutQueue::Resized(RectTransform& rect) {
    Add(Global<LayoutQueue>()._rebuilds > 0 ? rect : LayoutRoot(rect));
}

void LayoutQueue::Add(RectTransform& rect) {
    // The flag keeps a rectangle from being queued twice. One with neither layout nor fitter is
    // dropped, as there is nothing to settle.
    if (DoesLayout(rect) && !std::exchange(rect._awaitsLayout, true))
        Global<LayoutQueue>()._waiting.push_back(rect);
}

void LayoutQueue::Rebuild(RectTransform& rect) {
    auto& queue = Global<LayoutQueue>();
    // While this is above 0, Resized queues the resized rectangle itself instead of its root, and
    // Flush returns at once.
    ++queue._rebuilds;
    Guarded([&] {
        Settle(rect, 0);
        Settle(rect, 1);
    });
    --queue._rebuilds;
}

void LayoutQueue::Settle(RectTransform& rect, int axis) {
    // The node's own length comes first, then the places of its children, then their insides: each
    // step reads what the one before has set.
    if (const auto& fitter = rect.GetParts().Fitter; fitter && (axis == 0 ? fitter->FitWidth : fitter->FitHeight))
        rect.SetLength(axis, PreferredLength(rect, axis));
    if (Layout* layout = LayoutOf(rect))
        layout->Arrange(axis);
    // The width pass keeps the flag and the height pass clears it. A resize during this rebuild is
    // thereby dealt with, and a change after this point queues the node anew.
    rect._awaitsLayout &= axis == 0;
    for (int i = 0; i < rect.Node().ChildCount(); ++i)
        if (auto* child = rect.Node().Child(i).Find<RectTransform>(); child && DoesLayout(*child))
            Settle(*child, axis);
}

void LayoutQueue::Flush() {
    auto& queue = Global<LayoutQueue>();
    // Layouts that keep upsetting each other get the rest of their turns in the next frame.
    const std::size_t mostTurns = queue._waiting.size() + 1000;
    std::size_t done = 0;
    if (queue._rebuilds > 0)
        return;
    // A rebuild may append to the queue, so its size is read again each turn and entries are
    // reached by index. With 3 waiting at the start, at most 1003 turns are taken.
    for (; done < std::min(queue._waiting.size(), mostTurns); ++done)
        if (RectTransform* rect = queue._waiting[done].Get(); rect && std::exchange(rect->_awaitsLayout, false))
            Rebuild(*rect);
    queue._waiting.erase(queue._waiting.begin(), queue._waiting.begin() + done);
}

const std::vector<RectTransform*>& Layout::Items() {
    _items.clear();
    for (const SceneNode& child : Node().Children())
        if (auto* rect = child.Find<RectTransform>(); rect && child.IsActiveSelf() && !IsIgnored(*rect))
            _items.push_back(rect);
    return _items;
}

// Lengths add up along the line; across it the longest counts. Children of 40 and 60 with Spacing
// 10 and Padding 5 on each side give 40 + 60 + 10 + 10 = 120.
float LineLayout::Measure(int axis) {
    float length = 0;
    const auto& items = Items();
    for (const RectTransform* item : items) {
        const float preferred = PreferredLength(*item, axis);
        length = axis == _axis ? length + preferred : std::max(length, preferred);
    }
    // The size is unsigned, so for an empty line size() - 1 would wrap round to a huge number.
    if (axis == _axis && !items.empty())
        length += Spacing * (items.size() - 1);
    return length + Padding.Total()[axis];
}

void LineLayout::Arrange(int axis) {
    const Rect room = Padding.Inside(RectOf(*this).LocalRect());
    axis == _axis ? ArrangeAlong(room) : ArrangeAcross(room);
}

// Take a fixed child of 80 and a flexible one of 60 without spacing. In 100 the shortage of 40
// falls on the flexible one: 80 and 20. In 60 it shrinks to 0, and the 20 still short scale the
// fixed one by 0.75 to 60.
void LineLayout::ArrangeAlong(Rect room) {
    const auto& items = Items();
    float wanted = 0;
    float wantedByFlexible = 0;
    float shares = 0;
    for (const RectTransform* item : items) {
        const float preferred = PreferredLength(*item, _axis);
        const float share = FlexibleShare(*item, _axis);
        wanted += preferred;
        wantedByFlexible += share > 0 ? preferred : 0;
        shares += share;
    }
    const float spare = room.Size()[_axis] - wanted - Spacing * (std::ssize(items) - 1);
    // In too little room the children that take what room there is give it up first, as a text that can wrap.
    const float flexibleShrink =
        spare < 0 && wantedByFlexible > 0 ? std::max(1 + spare / wantedByFlexible, 0.0f) : 1.0f;
    const float stillShort = std::min(spare + wantedByFlexible * (1 - flexibleShrink), 0.0f);
    const float wantedByFixed = wanted - wantedByFlexible;
    const float shrink = stillShort < 0 && wantedByFixed > 0 ? std::max(1 + stillShort / wantedByFixed, 0.0f) : 1.0f;
    // Shares are added to the preferred length: a spare 30 with shares of 1 and 2 adds 10 and 20.
    const float perShare = spare > 0 && shares > 0 ? spare / shares : 0.0f;
    const float lead = _axis == Row ? Alignment.x : 1 - Alignment.y;

    // Shares use up the spare room, so Alignment matters along the line only when no child has
    // one.
    float travelled = spare > 0 && shares == 0 ? spare * lead : 0.0f;
    for (RectTransform* item : items) {
        const float share = FlexibleShare(*item, _axis);
        const float length = PreferredLength(*item, _axis) * (share > 0 ? flexibleShrink : shrink) + share * perShare;
        // Place wants the lower edge and y points up, so a column measures down from the top: with
        // Max.y 100, a first child of 30 starts at 70.
        item->Place(_axis, _axis == Row ? room.Min.x + travelled : room.Max.y - travelled - length, length);
        travelled += length + Spacing;
    }
}

void LineLayout::ArrangeAcross(Rect room) {
    const int axis = 1 - _axis;
    const float available = room.Size()[axis];
    for (RectTransform* item : Items()) {
        const float length =
            FlexibleShare(*item, axis) > 0 ? available : std::min(PreferredLength(*item, axis), available);
        item->Place(axis, room.Min[axis] + (available - length) * Alignment[axis], length);
    }
}

int GridLayout::ColumnCount() const {
    const float width = RectOf(*this).Width() - Padding.Total().x;
    // The last column needs no spacing after it, hence the extra one in the sum: 340 wide with
    // cells of 100 and Spacing 20 gives 360 / 120 = 3.
    return std::max(Columns > 0 ? Columns : FloorToInt((width + Spacing.x) / (CellSize.x + Spacing.x)), 1);
}

float GridLayout::Span(int axis, int cells) const {
    return cells > 0 ? cells * (CellSize[axis] + Spacing[axis]) - Spacing[axis] : 0.0f;
}

float GridLayout::Measure(int axis) {
    const int count = static_cast<int>(Items().size());
    // At least one column, even without children, keeps the division below from being by 0. Rows
    // are rounded up: 7 children in 3 columns take 3.
    const int columns = std::min(ColumnCount(), std::max(count, 1));
    return Span(axis, axis == 0 ? columns : (count + columns - 1) / columns) + Padding.Total()[axis];
}

void GridLayout::Arrange(int axis) {
    const Rect room = Padding.Inside(RectOf(*this).LocalRect());
    // Both heights include the padding, so their difference is just the room left over.
    const float top = room.Max.y - (RectOf(*this).Height() - Measure(1)) * (1 - Alignment.y);
    const int columns = ColumnCount();
    const auto& items = Items();
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Each row is aligned by its own number of cells. A last row with 1 of 3 columns, in a
        // room of 340 with cells of 100, is moved in by 120 when centred.
        const float left =
            room.Min.x + (room.Width() - Span(0, std::min(columns, count - row * columns))) * Alignment.x;
        const Vec2 corner(left + (i % columns) * (CellSize.x + Spacing.x), top - Span(1, row + 1));
        items[i]->Place(axis, corner[axis], CellSize[axis]);
    }
}

} // namespace engine
