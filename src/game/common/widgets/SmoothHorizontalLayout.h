#pragma once

#include "engine/ui/Layout.h"
#include "game/Prelude.h"

namespace game {

/// A row whose children glide to their places as others come and go.
class SmoothHorizontalLayout final : public Layout {
public:
    void SnapNow();

    float Spacing = 10;
    /// Otherwise the row starts at the children's anchor.
    bool AlignToCenter = true;
    Vec2 Offset;
    /// Per second; at 10 a child is nearly there in a third of one.
    float LerpSpeed = 10;
    bool SnapOnEnable = true;

    float Measure(int axis) override;
    void Arrange(int) override {}
    void OnEnable() override;
    void Update() override;

private:
    float RowWidth();
    void MoveChildren(float share);
};

} // namespace game
