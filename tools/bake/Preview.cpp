/*
 * Draws pages of captioned tiles as PNG files for someone to look at. A tile is a set of SVG
 * elements with its own view; Page collects tiles row by row, and Save renders them all at once.
 * Show sorts the names into sheets, levels and drawings. Levels and drawings are worked on in
 * parallel, which needs no lock because each job writes to its own elements of a vector that has
 * its full size beforehand.
 */
#include "bake/Preview.h"

#include "bake/BakedLevel.h"
#include "bake/Parallel.h"
#include "bake/art/StickerArt.h"
#include "bake/art/Svg.h"
#include "bake/art/Webp.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr float PageWidth = 1800;
constexpr float CaptionHeight = 22;
constexpr float Padding = 8;
constexpr size_t LevelsPerContactSheet = 6;
constexpr int GridStep = 10;

// Something to look at: SVG elements and the part of them to show.
struct Tile {
    std::string Caption;
    std::string Elements;
    Box View;
};

std::string Text(Point at, float size, std::string_view color, std::string_view text) {
    // The y of an SVG text is its baseline, so it is moved down by about a third of the size to
    // centre the text on the point.
    return fmt::format(R"(<text x="{}" y="{}" font-size="{}" font-family="sans-serif" text-anchor="middle" )"
                       R"(fill="{}">{}</text>)",
                       at.x, at.y + size * 0.35f, size, color, text);
}

std::string Rectangle(const Box& box, std::string_view attributes) {
    return fmt::format(R"(<path d="M{0} {1}H{2}V{3}H{0}z" {4}/>)", box.Min.x, box.Min.y, box.Max.x, box.Max.y,
                       attributes);
}

// Rows of captioned tiles, from the top down.
class Page {
public:
    // The tile with the tallest shape sets the height of its row, up to 1.3 times the width.
    // Twelve columns are 1800 / 12 = 150 wide, so a row is at most 195 high, with 22 more for
    // captions. The number of columns must not be 0.
    void Add(std::span<const Tile> tiles, size_t columns) {
        const float width = PageWidth / static_cast<float>(columns);
        for (size_t first = 0; first < tiles.size(); first += columns) {
            const auto row = tiles.subspan(first, std::min(columns, tiles.size() - first));
            float aspect = 0;
            for (const Tile& tile : row)
                aspect = std::max(aspect, tile.View.Size().y / tile.View.Size().x);
            Box cell{{0, _height}, {width, _height + width * std::min(aspect, 1.3f)}};
            for (const Tile& tile : row) {
                Put(tile, cell.Grown(Point(-Padding)));
                cell = {{cell.Max.x, cell.Min.y}, {cell.Max.x + width, cell.Max.y}};
            }
            // The cell has moved past the last tile by now, but its bottom is still that of the
            // row.
            _height = cell.Max.y + CaptionHeight;
        }
    }

    void Save(const Path& file) const {
        // The image has one pixel for each unit of the page, and a fraction in the height is
        // dropped.
        const Box view{{0, 0}, {PageWidth, _height}};
        const std::string elements = Rectangle(view, R"(fill="#8fc9f2")") + _elements;
        WriteFile(file, EncodePng(RenderSvg(elements, view, glm::ivec2(view.Size()))));
    }

private:
    void Put(const Tile& tile, const Box& box) {
        // A nested svg element has its own coordinates. By default it shows its view whole and
        // centred in the box and cuts off what lies outside.
        _elements += fmt::format(R"(<svg x="{}" y="{}" width="{}" height="{}" viewBox="{} {} {} {}">{}</svg>)",
                                 box.Min.x, box.Min.y, box.Size().x, box.Size().y, tile.View.Min.x, tile.View.Min.y,
                                 tile.View.Size().x, tile.View.Size().y, tile.Elements);
        _elements += Text({box.Centre().x, box.Max.y + CaptionHeight * 0.7f}, 13, "#222", tile.Caption);
    }

    std::string _elements;
    float _height = 0;
};

Tile SpriteTile(const std::string& caption, const Sprite& sprite) {
    const Box box = Box::Around(Point(0), Point(sprite.Size));
    // The view is a square on the sprite's longer side, so a sprite of 200 by 100 sits in the
    // middle of a 200 by 200 tile.
    return {caption, ImageElement(DecodeWebp(sprite.Image), box), Box::Around(Point(0), Point(box.LongerSide()))};
}

std::string StickerElement(const Placement& sticker, const Image& image) {
    const Point size(image.Width, image.Height);
    // The drawing takes up only 1 - 2 * FieldSpread of the image's longer side and has to come out
    // 1 long in figure space. With a spread of 0.1, the image would be drawn 1 / 0.8 = 1.25 long.
    const Box box = Box::Around(Point(0), size / std::max(size.x, size.y) / (1 - 2 * FieldSpread));
    return fmt::format(R"(<g transform="{}">{}</g>)", sticker.Transform(), ImageElement(image, box));
}

std::string Guides(const Backdrop& backdrop) {
    const Box& view = backdrop.View;
    constexpr std::string_view Pen = R"(fill="none" stroke="#0004" stroke-width=".1")";
    std::string guides;
    // One loop serves both directions, so it runs to the larger side; lines beyond the shorter one
    // are cut off by the tile's view.
    for (int step = 0; static_cast<float>(step) < std::max(view.Max.x, view.Max.y); step += GridStep) {
        const auto at = static_cast<float>(step);
        // A rectangle without width or height is drawn as a line.
        guides += Rectangle({{at, view.Min.y}, {at, view.Max.y}}, Pen) +
                  Rectangle({{view.Min.x, at}, {view.Max.x, at}}, Pen) +
                  Text({at, view.Min.y + 1.5f}, 2, "#000", std::to_string(step)) +
                  Text({view.Min.x + 2, at}, 2, "#000", std::to_string(step));
    }
    for (const Zone& zone : backdrop.Zones) {
        guides += Rectangle(zone.Area, R"(fill="none" stroke="#e0f" stroke-width=".2")") +
                  Text({zone.Area.Centre().x, zone.Area.Max.y + 1.4f}, 2.2f, "#c0d", zone.Name);
    }
    return guides;
}

// Saves the level's own page and returns its finished picture.
Tile ShowLevel(const Level& level, const Studio& studio, const Path& folder) {
    const BakedLevel baked = BakeLevel(level, studio);
    const Box& view = level.Backdrop.View;
    const auto image = [&](const std::string& sprite) { return DecodeWebp(baked.Sprites.at(sprite).Image); };
    // The finished tile shows the level with its stickers in colour, and the empty one has blank
    // shapes with numbers in their place.
    Tile finished{level.Id, ImageElement(image(baked.PictureForms.at("color")), view), view};
    Tile empty{level.Backdrop.Name, ImageElement(image(baked.PictureForms.at("outline")), view), view};
    std::vector<Tile> lineArt;
    for (size_t i = 0; i < level.Stickers.size(); ++i) {
        const Placement& sticker = level.Stickers[i];
        // The level keeps all stickers in one list, but the baked level has the premium ones in a
        // list of their own. With 20 regular stickers, index 22 becomes premium index 2 and is
        // numbered 3.
        const bool isPremium = i >= level.RegularCount;
        const size_t index = isPremium ? i - level.RegularCount : i;
        const std::string& sprite = (isPremium ? baked.AdditionalStickers : baked.Stickers)[index].Sprite;
        const Image bare = image(sprite + ".bare");
        finished.Elements += StickerElement(sticker, bare);
        // Keeping only the transparency leaves a white silhouette of the sticker.
        empty.Elements += StickerElement(sticker, bare.Map([](Pixel p) { return Pixel(255, 255, 255, p.a); }));
        // Later silhouettes are painted over this text, so it is put at the label, a point picked
        // from what they leave visible.
        empty.Elements += Text(level.Labels[i].Position, 3.6f, isPremium ? "#e80" : "#335", std::to_string(index + 1));
        lineArt.push_back(SpriteTile(sticker.Drawing->Name, baked.Sprites.at(sprite + ".line")));
    }
    // Added last, so that the grid and zones lie over the stickers.
    empty.Elements += Guides(level.Backdrop);

    Page page;
    page.Add(std::array{finished, empty}, 2);
    page.Add(lineArt, 12);
    page.Save(folder / (level.Id + ".png"));
    return finished;
}

void ShowSheet(const Sheet& sheet, const Studio& studio, const Path& folder) {
    std::vector<Tile> tiles;
    for (const auto& [name, sprite] : sheet.Bake(studio).Sprites) {
        if (!name.ends_with(".bare"))
            tiles.push_back(SpriteTile(name, sprite));
    }
    Page page;
    page.Add(tiles, 10);
    page.Save(folder / (sheet.Name + ".png"));
}

} // namespace

Preview::Preview(Path content, const Library& library, const Studio& studio, Path folder)
    : _content(std::move(content)), _library(library), _studio(studio), _folder(std::move(folder)) {}

void Preview::Show(const std::vector<std::string>& names) const {
    const std::vector<Sheet> sheets = ReadSheets(_content, _library);
    std::vector<std::string> levels;
    std::vector<std::string> drawings;
    for (const std::string& name : names) {
        // A sheet's name comes first, then a level file; whatever is left counts as a drawing, and
        // Library refuses it if there is none.
        if (const auto sheet = std::ranges::find(sheets, name, &Sheet::Name); sheet != sheets.end()) {
            ShowSheet(*sheet, _studio, _folder);
        } else {
            (std::filesystem::exists(_content / "levels" / (name + ".level")) ? levels : drawings).push_back(name);
        }
    }
    ShowLevels(levels);
    // Without this check an empty page would be saved. ShowLevels needs none, as it runs no jobs
    // for an empty list.
    if (!drawings.empty())
        ShowDrawings(drawings);
}

void Preview::ShowLevels(const std::vector<std::string>& ids) const {
    std::vector<Tile> finished(ids.size());
    ForEachInParallel(ids.size(), [&](size_t i) {
        const Level level = Level::Read(ids[i], ReadFile(_content / "levels" / (ids[i] + ".level")), _library);
        finished[i] = ShowLevel(level, _studio, _folder);
    });
    // Starts when the first loop has returned, because a contact sheet needs the tiles of several
    // levels. The division rounds up: 13 levels make (13 + 5) / 6 = 3 sheets, the last with one
    // tile.
    ForEachInParallel((ids.size() + LevelsPerContactSheet - 1) / LevelsPerContactSheet, [&](size_t sheet) {
        const size_t first = sheet * LevelsPerContactSheet;
        Page page;
        page.Add(std::span(finished).subspan(first, std::min(LevelsPerContactSheet, ids.size() - first)), 3);
        page.Save(_folder / fmt::format("contact-{}.png", sheet + 1));
    });
}

void Preview::ShowDrawings(const std::vector<std::string>& names) const {
    std::vector<Tile> tiles(names.size() * 2);
    ForEachInParallel(names.size(), [&](size_t i) {
        const std::string& name = names[i];
        // There is no file to blame here, so a refusal gives the position among the names as its
        // line.
        const auto drawing = _library.Load(name, {}, Entry{"preview", static_cast<int>(i + 1), {name}, {}});
        const Sprites sprites = _studio.Sticker(name, *drawing, UsualStickerPixels, StickerUnits);
        // Each drawing fills two neighbouring tiles, the sticker and its line art.
        tiles[2 * i] = SpriteTile(name, sprites.at(name));
        tiles[2 * i + 1] = SpriteTile("", sprites.at(name + ".line"));
    });
    Page page;
    // The number of columns is even, so that the two tiles of a drawing stay side by side. Nine
    // names give 8 columns, one name gives 6 and forty give 16.
    page.Add(tiles, std::clamp<size_t>(names.size() / 2 * 2, 6, 16));
    page.Save(_folder / "drawings.png");
}

} // namespace bake
