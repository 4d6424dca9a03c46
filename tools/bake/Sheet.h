#pragma once

#include "bake/Library.h"
#include "bake/Studio.h"

namespace bake {

// What a sheet bakes into: sprites, and documents by asset name.
struct BakedSheet {
    bake::Sprites Sprites;
    std::map<std::string, std::string> Documents;
};

// One line of a .sprites file: "name kind drawing [size=] [pixels=] [border=] [pivot=] [cut=] [colours]".
struct SheetSprite {
    enum class Kind { Picture, Icon, Sticker, Puzzle };

    Entry Source;
    Kind Treatment = Kind::Picture;
    std::shared_ptr<const bake::Drawing> Drawing;
    // The image's longer side, on the screen and in the file.
    float LogicalPixels = 0;
    int Pixels = 0;
    // Left, bottom, right and top, in logical pixels; empty unless the picture is a nine-slice.
    std::vector<float> Border;
    std::optional<Point> Pivot;
    // A puzzle's pieces along each side.
    int Cut = 0;

    static SheetSprite Read(Entry entry, const Library& library);

    const std::string& Name() const { return Source.Words[0]; }
    BakedSheet Bake(const Studio& studio) const;
};

// The sprites that all the .sprites files of one content folder list; they become the packaged bundle of that name.
struct Sheet {
    std::string Name;
    std::vector<SheetSprite> Entries;

    BakedSheet Bake(const Studio& studio) const;
};

std::vector<Sheet> ReadSheets(const Path& content, const Library& library);

} // namespace bake
