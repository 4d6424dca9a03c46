/*
 * Moves the children of a row a share of the way to their places each frame, and all the way when
 * snapping. Measure reports the size of the finished row, not of the children's places along the
 * way.
 */
#include "game/common/widgets/SmoothHorizontalLayout.h"

#include "engine/base/Time.h"

namespace game {
namespace {

float LengthOf(const RectTransform& child, int axis) {
    const float preferred = PreferredLength(child, axis);
    return preferred > 0.0001f ? preferred : std::max(child.Size()[axis], 0.0f);
}

} // namespace

void SmoothHorizontalLayout::SnapNow() {
    MoveChildren(1);
    RebuildLayout(*this);
}

float SmoothHorizontalLayout::Measure(int axis) {
    float length = axis == 0 ? RowWidth() : 0;
    if (axis == 1)
        for (const RectTransform* child : Items())
            length = std::max(length, LengthOf(*child, axis));
    return length + 2 * std::abs(Offset[axis]);
}

void SmoothHorizontalLayout::OnEnable() {
    if (SnapOnEnable)
        MoveChildren(1);
}

void SmoothHorizontalLayout::Update() {
    // The share grows with the frame time, so the glide looks alike at any frame rate: speed 10
    // over 0.1 s gives 1 - 1/e, about 0.63.
    MoveChildren(1 - std::exp(-std::max(LerpSpeed, 0.0f) * Time::Delta()));
}

float SmoothHorizontalLayout::RowWidth() {
    // Cancels the gap after the last child: three children of 100 with gaps of 10 make 320. An
    // empty row is held at 0 below.
    float width = -Spacing;
    for (const RectTransform* child : Items())
        width += LengthOf(*child, 0) + Spacing;
    return std::max(width, 0.0f);
}

void SmoothHorizontalLayout::MoveChildren(float share) {
    float left = AlignToCenter ? -RowWidth() / 2 : 0;
    for (RectTransform* child : Items()) {
        const float width = LengthOf(*child, 0);
        child->SetAnchoredPosition(Lerp(child->AnchoredPosition(), Offset + Vec2(left + width / 2, 0), share));
        left += width + Spacing;
    }
}

} // namespace game
