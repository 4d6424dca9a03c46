/*
 * Draws one sticker in every look of the Samples table, straight into world space with sprite
 * renderers rather than the UI kit. BuildLooksSheet sets up a camera, then gives each sample a
 * cell with a large sticker, a miniature and a caption. The miniature shows how the same look
 * holds up at a small size. Adding a row to the table is enough to add a cell.
 */
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "gallery/Gallery.h"

namespace gallery {

using namespace engine;

namespace {

constexpr Color Ink = Color::Hex(0x3b3358);
constexpr Color Sky = Color::Hex(0x8acef8);
constexpr std::string_view Drawing = "icons/stickleback";

// In logical pixels, which are this sheet's world units.
constexpr int Columns = 3;
constexpr float CellSide = 340;
constexpr float StickerSide = 290;
constexpr float MiniatureSide = 90;
constexpr float FirstRow = 630;

struct Sample {
    const char* Caption;
    /// Which form of the drawing.
    const char* Form;
    // The defaults of Look apply to whatever a row leaves out, so each row names only what sets it
    // apart.
    Look Looks;
    /// Whether it lies loose, as on the board.
    bool Shadowed = false;
};

constexpr Sample Samples[] = {
    {"Plain", ".line", {}, true},
    {"Cardboard", ".line", {.Finish = Finish::Cardboard}, true},
    {"Inverted", ".line", {.Invert = true}, true},
    {"Foil", ".line", {.Finish = Finish::Foil}, true},
    {"Gold", ".line", {.Finish = Finish::Gold}, true},
    {"Colour", "", {}, true},
    {"Silhouette", "", {.Fill = true, .Outline = true, .InnerOutline = true, .OutlineColor = Ink}},
    {"Hint",
     "",
     {.Fill = true,
      .Outline = true,
      .InnerOutline = true,
      .MainColor = {0.53f, 0.74f, 1},
      .OutlineColor = {0, 0.23f, 1}}},
    {"Dark silhouette", "", {.Fill = true, .MainColor = Color::Black().WithAlpha(0.3f)}},
    {"Outline", ".bare", {.Outline = true, .OutlineColor = Color::Hex(0xffc533), .OutlineWidth = 0.3f}},
    {"Raised", ".bare", {.Finish = Finish::Raised}},
    {"Uncoloured", "", {.Finish = Finish::Uncoloured}},
    {"Shine", "", {.Shine = 0.5f}, true},
    {"Disabled", "", {.Saturation = 0}},
    {"Shadow", "", Look::Shadow()},
};

void AddSticker(SceneNode& cell, const Sample& sample, Vec2 position, float side) {
    const Sprite sprite = Sprite::Named(std::string(Drawing) + sample.Form);
    // Scales the longer side of the sprite to `side` and keeps the proportions: a sprite of 2 by 1
    // units at side 290 gets scale 145. The small minimum avoids a division by zero for an empty
    // sprite.
    const float scale = side / std::max({sprite.Size().x, sprite.Size().y, 1e-3f});
    const auto add = [&](const Look& look, Vec2 offset) {
        cell.AddChild("Sticker")
            .SetLocalPosition(position + offset)
            .SetLocalScale(scale)
            .Add<SpriteRenderer>(sprite)
            .Looks = look;
    };
    // The shadow is a second copy of the sprite, added before the sticker and shifted down and
    // left in proportion to its size: by 5.8 and 8.7 units at side 290.
    if (sample.Shadowed)
        add(Look::Shadow(), Vec2(-0.02f, -0.03f) * side);
    add(sample.Looks, {});
}

void AddCaption(SceneNode& parent, std::string text, float y, float size) {
    const TextStyle style{
        .Size = size, .Weight = FontWeight::Bold, .OutlineColor = Ink, .OutlineWidth = 0.11f, .ShadowColor = Ink};
    parent.AddChild("Caption").SetLocalPosition({0, y}).Add<WorldText>(std::move(text), style);
}

void BuildLooksSheet(SceneNode& parent) {
    Camera& camera = parent.AddChild("Camera").SetLocalPosition({0, 0, -10}).Add<Camera>();
    // The orthographic size is half the visible height, which makes one world unit one logical
    // pixel.
    camera.OrthographicSize = Screen::Height() / 2;
    camera.Background = Sky;

    AddCaption(parent, "Sticker looks", FirstRow + 0.7f * CellSide, 96);
    for (int index = 0; const Sample& sample : Samples) {
        SceneNode& cell = parent.AddChild(sample.Caption);
        // Columns are centred on x = 0 and rows go downwards. Index 5 falls in column 2 of row 1,
        // at x = 340 and y = 630 - 340 = 290. The row relies on integer division before the
        // multiplication.
        cell.SetLocalPosition(
            {(index % Columns - (Columns - 1) / 2.0f) * CellSide, FirstRow - index / Columns * CellSide});
        AddSticker(cell, sample, {}, StickerSide);
        // Sits up and to the right of the centre, at about (122, 112), over the corner of the
        // large sticker.
        AddSticker(cell, sample, Vec2(0.36f, 0.33f) * CellSide, MiniatureSide);
        AddCaption(cell, sample.Caption, -0.43f * CellSide, 36);
        ++index;
    }
}

const Tour Looks("Looks", [](Gallery& gallery) {
    gallery.Stage(BuildLooksSheet);
    gallery.Shoot("Looks");
});

} // namespace
} // namespace gallery
