#pragma once

/// The sorting orders of what the book's camera draws, back to front. Stickers take their own, from 0 up.
namespace game::BookOrder {

inline constexpr int Wallpaper = -100;
inline constexpr int Frame = -20;
inline constexpr int Outline = -15;
inline constexpr int ChapterColor = -10;
inline constexpr int Color = -5;
inline constexpr int Map = -2;
inline constexpr int Numbers = 1000;
inline constexpr int Label = 1010;
inline constexpr int Effects = 1020;
inline constexpr int Panel = 1100;
inline constexpr int Carried = 1200;

} // namespace game::BookOrder
