#pragma once

namespace game {

/// The node layers of the board's colliders. A finger finds stickers and items, and never a border.
namespace BoardLayer {
inline constexpr int Border = 0;
inline constexpr int Sticker = 1;
/// What can be tapped but not dragged.
inline constexpr int Item = 2;
} // namespace BoardLayer

/// The board's sorting orders, back to front. The pile is at 0.
namespace BoardOrder {
inline constexpr int Wallpaper = -100;
/// With what hangs on it just above.
inline constexpr int Rope = 10;
inline constexpr int Blink = 50;
inline constexpr int Flying = 100;
inline constexpr int Carried = 110;
inline constexpr int Particles = 120;
} // namespace BoardOrder

} // namespace game
