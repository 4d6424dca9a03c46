#pragma once

#include <cstdint>

namespace game {

/// The sorting orders of the overlay canvases, back to front.
namespace UiOrder {
/// The board's cards and the side buttons.
inline constexpr int Hud = 100;
/// The sticker under the finger.
inline constexpr int Carried = 110;
/// The interface of the menu, the books, the farm and the album.
inline constexpr int Screens = 200;
/// The popups of the board's items, which leave the HUD free: a window opened beside one comes over it.
inline constexpr int ItemPopups = 250;
/// Windows that fill the screen and leave the counters in view, like the shop.
inline constexpr int FullWindows = 300;
inline constexpr int Header = 400;
inline constexpr int Popups = 500;
inline constexpr int Tutorial = 600;
/// Flying rewards, notices and floating texts.
inline constexpr int Effects = 700;
inline constexpr int Curtain = 800;
inline constexpr int Developer = 900;
} // namespace UiOrder

/// Node layers. Each world has a camera that draws only its own.
namespace NodeLayer {
/// The board has all the layers below Book, to tell its bodies apart.
inline constexpr int Board = 0;
inline constexpr int Book = 8;
inline constexpr int Farm = 9;
inline constexpr int Album = 10;
inline constexpr int Pack = 11;

inline constexpr const char* Names[] = {"Board", "", "", "", "", "", "", "", "Book", "Farm", "Album", "Pack"};
inline constexpr std::uint32_t BoardMask = (1u << Book) - 1;
} // namespace NodeLayer

} // namespace game
