#pragma once

#include "game/common/UiForward.h"

// Small components that size or place things by a rule.
namespace game {

/// Keeps a rectangle of a fixed size centred in its parent, and scaled to fit it.
class FitToParentScaler final : public Component {
public:
    Vec2 ReferenceSize{1080, 1920};

    void OnCreate() override;
    void OnEnable() override { Fit(); }

private:
    void Fit() const;
};

/// Gives the grid on its node as many columns as fit, and cells that fill the width.
class ResponsiveGridCellSizer final : public Component {
public:
    int MinColumns = 2;
    int MaxColumns = 6;
    float MinCellWidth = 220;
    /// Width over height.
    float CellAspect = 0.625f;

    void OnCreate() override;
    void OnEnable() override { Fit(); }

private:
    void Fit() const;
};

/// Sets out its children in rows from its origin, in the world.
class GridChildAutoLayout final : public Component {
public:
    void Apply() const;

    int Columns = 3;
    float CellSize = 1.5f;
};

/// Takes the size of what an image really covers.
class MatchSizeToTarget final : public Component {
public:
    void MatchSize() const;

    Ref<Image> TargetImage;
    Vec2 Padding;
};

/// Makes a slider long enough for a number of steps.
class VerticalSliderUpdateView final : public Component {
public:
    void UpdateView(int count) const;

    Ref<engine::Slider> Slider;
    float SliderSpacing = 280;
};

} // namespace game
