#pragma once

#include "engine/base/Math.h"

/// The logical screen, which the host scales to its window. Screen points are logical pixels from the bottom left.
namespace engine::Screen {

inline constexpr float Width = 1080.0f;
inline constexpr float MinHeight = 1920.0f;
inline constexpr float MaxHeight = 2400.0f;
/// Logical pixels to the inch, as on a phone of ordinary size.
inline constexpr float Dpi = 420.0f;

float Height();
Vec2 Size();
/// The part that no notch or rounded corner covers.
Rect SafeArea();

/// For the host. The height is clamped to its range; the insets are what is unsafe at the top and the bottom.
void Resize(float height, float topInset = 0, float bottomInset = 0);

} // namespace engine::Screen
