/*
 * Reads the .sprites entries of each content folder into checked sheets and bakes those into
 * sprites and documents. ReadSheets gathers a folder's entries, refuses a name already taken in
 * any folder, and has SheetSprite::Read turn each entry into settings with a loaded drawing. Bake
 * relies on those checks and hands each sprite to the Studio or to BakePuzzle according to its
 * kind. Reading and baking both run in parallel over the entries of one sheet, each task filling
 * its own slot.
 */
#include "bake/Sheet.h"

#include "bake/Parallel.h"
#include "bake/Puzzle.h"
#include "bake/art/StickerArt.h"

#include <cmath>
#include <fmt/format.h>

namespace bake {
namespace {

using Kind = SheetSprite::Kind;

constexpr float LogicalPixelsPerUnit = 100;
constexpr float UsualIconPixels = 256;
constexpr float MaxPixels = 2048;
constexpr int MaxCut = 8;

// Word 0 of an entry is the name, word 1 the kind and word 2 the drawing. Nothing is returned
// after Refuse, so this relies on it not coming back.
Kind ReadKind(const Entry& entry) {
    const std::string& word = entry.Word(1, "the kind");
    if (word == "picture")
        return Kind::Picture;
    if (word == "icon")
        return Kind::Icon;
    if (word == "sticker")
        return Kind::Sticker;
    if (word == "puzzle")
        return Kind::Puzzle;
    entry.Refuse(fmt::format("the kind is picture, icon, sticker or puzzle, not '{}'", word));
}

// Used when an entry gives no size. A picture or puzzle takes one logical pixel per unit of its
// drawing; a sticker's value is chosen so that Bake, dividing by the same constant, gets
// StickerUnits back.
float UsualSize(const SheetSprite& sprite) {
    if (sprite.Treatment == Kind::Picture || sprite.Treatment == Kind::Puzzle)
        return sprite.Drawing->View.LongerSide();
    return sprite.Treatment == Kind::Icon ? UsualIconPixels : StickerUnits * LogicalPixelsPerUnit;
}

// Takes the drawing by value, so the one that the library handed out stays in colour.
std::shared_ptr<const Drawing> InGrey(Drawing drawing) {
    drawing.Elements = R"(<filter id="grey"><feColorMatrix type="saturate" values="0"/></filter>)"
                       R"svg(<g filter="url(#grey)">)svg" +
                       drawing.Elements + "</g>";
    return std::make_shared<Drawing>(std::move(drawing));
}

// Needs LogicalPixels and all four sides to be set. A view of 200 x 100 at 400 logical pixels
// measures 400 x 200, so a border of 100 all round is refused: bottom and top together use up the
// 200.
void CheckBorder(const SheetSprite& sprite) {
    const Box& view = sprite.Drawing->View;
    const Point size = view.Size() * (sprite.LogicalPixels / view.LongerSide());
    const std::vector<float>& border = sprite.Border;
    if (sprite.Treatment != Kind::Picture)
        sprite.Source.Refuse("only a picture can have a border");
    if (std::ranges::min(border) < 0 || border[0] + border[2] >= size.x || border[1] + border[3] >= size.y) {
        sprite.Source.Refuse(fmt::format("the border leaves no middle in {} x {}", size.x, size.y));
    }
}

std::vector<Entry> ReadEntries(const Path& content, const Path& folder) {
    std::vector<Entry> entries;
    for (const Path& file : ListFiles(folder, ".sprites")) {
        // Paths are kept relative to the content folder, which is how faults name the file.
        std::ranges::move(ParseEntries(ReadFile(file), file.lexically_relative(content)), std::back_inserter(entries));
    }
    return entries;
}

} // namespace

SheetSprite SheetSprite::Read(Entry entry, const Library& library) {
    // The known options must be taken out before the drawing is loaded, because whatever is left
    // in entry.Options goes to the library with it.
    const auto size = entry.TakeOption("size");
    const auto pixels = entry.TakeOption("pixels");
    const auto border = entry.TakeOption("border");
    const auto pivot = entry.TakeOption("pivot");
    const auto cut = entry.TakeOption("cut");
    const bool isGrey = entry.TakeFlag("grey");
    entry.ExpectAtMost(3);

    SheetSprite sprite;
    sprite.Source = entry;
    sprite.Treatment = ReadKind(entry);
    sprite.Drawing = library.Load(entry.Word(2, "the drawing"), entry.Options, entry);
    if (isGrey)
        sprite.Drawing = InGrey(*sprite.Drawing);
    sprite.LogicalPixels = size ? entry.Number(*size) : UsualSize(sprite);
    const bool isSticker = sprite.Treatment == Kind::Sticker;
    // Without `pixels`, a sticker gets its usual resolution and the other kinds one file pixel per
    // logical pixel.
    const float resolution = pixels ? entry.Number(*pixels) : isSticker ? UsualStickerPixels : sprite.LogicalPixels;
    // Only the resolution has an upper limit: size=3000 with pixels=1024 passes, but size=3000
    // alone is refused for a picture.
    if (sprite.LogicalPixels < 1 || resolution < 1 || resolution > MaxPixels) {
        entry.Refuse(fmt::format("an image is 1 to {} pixels a side", MaxPixels));
    }
    sprite.Pixels = static_cast<int>(resolution);
    if (isSticker && sprite.Pixels % StickerPixelStep != 0) {
        entry.Refuse(fmt::format("a sticker's pixels are a multiple of {}", StickerPixelStep));
    }
    if (border) {
        // A single number stands for all four sides; with a comma there must be four, in the order
        // left, bottom, right, top.
        const bool allSides = border->find(',') == border->npos;
        sprite.Border = allSides ? std::vector(4, entry.Number(*border)) : entry.Numbers(*border, 4);
        CheckBorder(sprite);
    }
    if (pivot) {
        if (isSticker)
            entry.Refuse("a sticker turns about its centre");
        const std::vector<float> numbers = entry.Numbers(*pivot, 2);
        sprite.Pivot = Point(numbers[0], numbers[1]);
    }
    // Refuses both a puzzle without a cut and any other kind with one.
    if (cut.has_value() != (sprite.Treatment == Kind::Puzzle))
        entry.Refuse("a puzzle, and only a puzzle, is cut");
    if (cut) {
        const float pieces = entry.Number(*cut);
        // The fraction must be refused here, since the cast below would quietly turn 2.5 into 2.
        if (pieces < 2 || pieces > MaxCut || pieces != std::floor(pieces))
            entry.Refuse(fmt::format("a puzzle is cut into 2 to {} pieces a side", MaxCut));
        sprite.Cut = static_cast<int>(pieces);
        const Point size = sprite.Drawing->View.Size();
        // BakePuzzle takes the canvas size from the width alone, so the sides must agree to within
        // a thousandth of the width.
        if (std::abs(size.x - size.y) > 0.001f * size.x)
            entry.Refuse("a puzzle's picture is square");
    }
    return sprite;
}

BakedSheet SheetSprite::Bake(const Studio& studio) const {
    const float units = LogicalPixels / LogicalPixelsPerUnit;
    if (Treatment == Kind::Sticker)
        return {studio.Sticker(Name(), *Drawing, Pixels, units), {}};
    if (Treatment == Kind::Puzzle) {
        // The manifest is stored under the same name as the sprite of the whole picture.
        BakedPuzzle puzzle = BakePuzzle(Name(), *Drawing, Cut, LogicalPixels, studio);
        return {std::move(puzzle.Sprites), {{Name(), std::move(puzzle.Manifest)}}};
    }
    Sprite sprite =
        Treatment == Kind::Icon ? studio.Icon(*Drawing, Pixels, units) : studio.Picture(*Drawing, Pixels, units);
    sprite.Pivot = Pivot;
    if (!Border.empty()) {
        // Converts the border from logical to file pixels: 20 of 400 logical pixels becomes 40 in
        // a file of 800.
        std::ranges::transform(Border, sprite.Border.emplace().begin(), [&](float side) {
            return static_cast<int>(std::lround(side * static_cast<float>(Pixels) / LogicalPixels));
        });
    }
    return {{{Name(), std::move(sprite)}}, {}};
}

BakedSheet Sheet::Bake(const Studio& studio) const {
    std::vector<BakedSheet> baked(Entries.size());
    ForEachInParallel(Entries.size(), [&](size_t i) { baked[i] = Entries[i].Bake(studio); });
    BakedSheet all;
    for (BakedSheet& sheet : baked) {
        all.Sprites.merge(sheet.Sprites);
        all.Documents.merge(sheet.Documents);
    }
    return all;
}

std::vector<Sheet> ReadSheets(const Path& content, const Library& library) {
    std::vector<Sheet> sheets;
    // Kept across all folders, so a name is unique in the whole content, and the stored entry
    // tells where it was first used.
    std::map<std::string, Entry> named;
    for (const Path& folder : ListFiles(content, "")) {
        const std::vector<Entry> entries = ReadEntries(content, folder);
        // A folder that lists no sprites gives no sheet.
        if (entries.empty())
            continue;
        for (const Entry& entry : entries) {
            if (const auto [first, isNew] = named.emplace(entry.Words[0], entry); !isNew) {
                entry.Refuse(fmt::format("the name is taken at {}:{}", first->second.File, first->second.Line));
            }
        }
        // The entries get their full size up front, so parallel reads never grow the vector and
        // the order of the files is kept.
        Sheet& sheet = sheets.emplace_back(Sheet{folder.filename(), std::vector<SheetSprite>(entries.size())});
        ForEachInParallel(entries.size(), [&](size_t i) { sheet.Entries[i] = SheetSprite::Read(entries[i], library); });
    }
    return sheets;
}

} // namespace bake
