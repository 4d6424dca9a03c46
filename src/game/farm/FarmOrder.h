#pragma once

namespace game {

/// The farm's drawing order: what stands lower on the screen is nearer, so it is drawn later.
namespace FarmDrawOrder {
inline constexpr int Ground = 0;
inline constexpr int Highlight = 10;
inline constexpr int Standing = 10000;
/// A carried plant, the plants' panels, and the harvest in the air lie over everything that stands.
inline constexpr int Carried = 20500;
inline constexpr int Panels = 21000;
inline constexpr int Harvest = 22000;

/// For something that stands at world height y.
inline int StandingAt(float y) {
    return Standing - static_cast<int>(y * 100);
}
} // namespace FarmDrawOrder

} // namespace game
