#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/text/TextStyle.h"
#include "game/Prelude.h"

/// Every colour and size of the interface. Sizes are logical pixels.
namespace game::Theme {

inline constexpr Color Ink = Color::Hex(0x3b3358);
inline constexpr Color SoftInk = Color::Hex(0x857a9e);
inline constexpr Color Paper = Color::Hex(0xfff8ec);
inline constexpr Color PaperEdge = Color::Hex(0xe6cfa8);
inline constexpr Color Well = Color::Hex(0xf3e3c6);
inline constexpr Color SkyTop = Color::Hex(0xa9e4ff);
inline constexpr Color SkyBottom = Color::Hex(0x6cb8f0);
inline constexpr Color Dimmer = Color::Hex(0x2a2342, 0.72f);
/// Behind a timer or in an empty bar.
inline constexpr Color Groove = Ink.WithAlpha(0.85f);
inline constexpr Color Shadow = Ink.WithAlpha(0.3f);

/// A family of colours. Its name picks the art: "ui/button-green".
struct Tone {
    std::string_view Name;
    Color Face;
    Color Lip;
};

/// Go and buy; video and navigation; reward; close; titles; locked.
inline constexpr Tone Green = {"green", Color::Hex(0x5fcf52), Color::Hex(0x2f9a3a)};
inline constexpr Tone Blue = {"blue", Color::Hex(0x45b4f5), Color::Hex(0x1f7fc9)};
inline constexpr Tone Yellow = {"yellow", Color::Hex(0xffc533), Color::Hex(0xd98a12)};
inline constexpr Tone Red = {"red", Color::Hex(0xff6b6b), Color::Hex(0xcf3d4f)};
inline constexpr Tone Purple = {"purple", Color::Hex(0x9b7bf2), Color::Hex(0x6a4cc7)};
inline constexpr Tone Grey = {"grey", Color::Hex(0xb9b4c9), Color::Hex(0x837c9b)};

/// Nothing is ever set smaller than SmallText.
inline constexpr float SmallText = 30;
inline constexpr float CaptionText = 36;
inline constexpr float BodyText = 44;
inline constexpr float ButtonText = 56;
inline constexpr float TitleText = 64;
inline constexpr float HugeText = 84;

inline constexpr float ScreenMargin = 30;
inline constexpr float Gap = 28;
inline constexpr float SmallGap = 14;
inline constexpr float DialogWidth = 880;
inline constexpr float DialogPadding = 52;
inline constexpr float RibbonHeight = 150;
inline constexpr float ButtonHeight = 140;
inline constexpr float ButtonWidth = 440;
/// The darker edge under a button, which its contents sit above.
inline constexpr float Lip = 12;
inline constexpr float IconButtonSize = 112;
inline constexpr float SideButtonSize = 136;
/// Between the two columns of side buttons at each edge of the board.
inline constexpr float SideColumnGap = 20;
/// Where the inner columns of side buttons end, from the screen's edge.
inline constexpr float SideColumnsWidth = ScreenMargin + 2 * SideButtonSize + SideColumnGap;
inline constexpr float IconSize = 96;
inline constexpr float TagHeight = 48;
inline constexpr float BarHeight = 52;
inline constexpr float CounterWidth = 300;
inline constexpr float CounterHeight = 88;
inline constexpr float CellSize = 210;
inline constexpr Vec2 StickerShadow{-5, -8};

inline constexpr float PressSeconds = 0.07f;
inline constexpr float PopSeconds = 0.28f;

/// Dark text, for paper.
constexpr TextStyle OnPaper(float size = BodyText, Color color = Ink) {
    return {.Size = size, .Color = color, .MinSize = SmallText};
}

/// White text with an outline and a lip, for colour.
constexpr TextStyle OnColor(float size = BodyText, Color outline = Ink) {
    return {.Size = size,
            .Weight = FontWeight::Bold,
            .OutlineColor = outline,
            .OutlineWidth = 0.1f,
            .ShadowColor = outline,
            .MinSize = SmallText};
}

} // namespace game::Theme
