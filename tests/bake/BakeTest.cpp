/*
 * Tests the bake from drawings and text files to finished bundles. Two tests call CutSticker and
 * CutPieces directly and check the geometry that they return. The others use a fixture that writes
 * a small content folder into a fresh temporary directory, then calls Read to load it, or Bake to
 * write bundles as well. The fixture supplies backdrops, configuration and drawings, and each of
 * its tests adds the level or sprite files that it is about. Content, caches and output lie under
 * one root, which the destructor removes.
 */
#include "bake/Bundles.h"
#include "bake/ContentError.h"
#include "bake/Puzzle.h"
#include "bake/art/StickerArt.h"

#include <cstdlib>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Zones are in the picture's 60 by 40 units, with y downwards: wall is the top 16, floor the strip
// from 30 to 38, and door keeps x 0 to 10 free over the full height. The expected places and
// refusals below rest on these numbers.
constexpr std::string_view Room = R"(<svg viewBox="0 0 60 40"><metadata>
palette day wall=#ffeedd; palette night wall=#334466
space wall 0,0,60,16; ground floor 0,30,60,38; avoid door 0,0,10,40
</metadata><rect width="60" height="40" fill="$wall"/><rect y="28" width="60" height="12" fill="$wall-20"/></svg>)";

// A content folder with two backdrops, and an artwork package whose drawings "d0", "d1"... all differ.
class BakeTest : public testing::Test {
protected:
    BakeTest() {
        // mkdtemp replaces the six X characters in place, so the string has to be writable. Each
        // test gets a directory of its own.
        std::string folder = testing::TempDir() + "bake-XXXXXX";
        _root = mkdtemp(folder.data());
        _package.View.Max = {32, 32};
        // 37 shares no factor with 360, so the forty rotations differ even where the bar lengths
        // repeat, which they do every 12 drawings. d0 and d12 both have bars of 14 and 28, but d12
        // is turned by 444 degrees, which is 84.
        for (unsigned i = 0; i < 40; ++i) {
            _package.Drawings[fmt::format("d{}", i)] = fmt::format(
                R"svg(<circle cx="16" cy="16" r="4" fill="#ff0000"/><path d="M2 14h{}v4H2zM14 2h4v{}h-4z" )svg"
                R"svg(fill="#00aaff" transform="rotate({} 16 16)"/>)svg",
                14 + i % 3 * 7, 28 - i % 4 * 4, i * 37);
        }
        _package.Drawings["block"] = R"(<path d="M2 2h28v28H2z" fill="#ffaa00"/>)";
        // One drawing under two names: a smaller square than that of block, in another colour. As
        // twin its line art is too close to block's; as block-dark it counts as taken once a board
        // sticker is made from block.
        _package.Drawings["block-dark"] = _package.Drawings["twin"] = R"(<path d="M4 4h20v20H4z" fill="#aa00ff"/>)";
        _package.Drawings["needle"] = R"(<path d="M2 15h28v1H2z" fill="#ffaa00"/>)";
        Write("backdrops/room.svg", Room);
        Write("backdrops/hall.svg", Room);
        // Tiered needs 9 + 4 = 13 stickers, one more than Regular writes.
        Write("config/default.json", R"({"levelsSetup": {
            "levelsConfig": [{"levelId": "First"}, {"levelId": "Second"},
                             {"levelId": "Tiered", "stickerStepsParams": [{"countStickers": 9}, {"countStickers": 4}]}],
            "specialConfig": [{"levelId": "Event"}]}})");
    }
    ~BakeTest() override { std::filesystem::remove_all(_root); }

    void Write(const std::string& file, std::string_view text) const { WriteFile(_root / "content" / file, text); }

    Content Read(const std::string& cacheFolder = "cache") const {
        const Cache cache(_root / cacheFolder);
        return Content::Read(_root / "content", Library(_root / "content", _package, cache));
    }

    std::vector<CatalogueEntry> Bake(const std::string& cacheFolder) const {
        const Cache cache(_root / cacheFolder);
        return WriteBundles(Read(cacheFolder), Studio(cache), _root / "out");
    }

    static std::string Event(std::string_view body) {
        return fmt::format("name Party; event DeliveryMapEventV2; backdrop room horizontal\n{}", body);
    }

    // Writes twelve drawings of size 9 in two rows of six, at x 5 to 55 and y 15 and 35; for i = 7
    // the place is 15,35. The steps of 10 and 20 are larger than the size, which keeps neighbours
    // from covering each other.
    static std::string Regular(std::string_view backdrop, int firstDrawing) {
        std::string text = fmt::format("name Room; backdrop {} horizontal\n", backdrop);
        for (int i = 0; i < 12; ++i)
            text += fmt::format("d{} 9 {},{}\n", firstDrawing + i, 5 + i % 6 * 10, 15 + i / 6 * 20);
        return text;
    }

    Path _root;
    ArtworkPackage _package;
};

TEST(StickerArtTest, DerivesEveryFormFromOneDrawing) {
    // A ring in two colours that meet down the middle; a unit is 10 pixels of the 384, from pixel 32.
    const std::string ring = R"(<g fill="none" stroke-width="10"><path d="M16 5a11 11 0 0 0 0 22" stroke="#f00"/>)"
                             R"(<path d="M16 5a11 11 0 0 1 0 22" stroke="#0af"/></g>)";
    // The radius is 11 and the stroke 10, so the ring covers 6 to 16 units from its centre at
    // 16,16. It touches all four sides of the box and leaves a hole 12 wide.
    const StickerArt art = CutSticker(ring, {{0, 0}, {32, 32}}, 384);
    // Takes a point in drawing units and scales it to the size that the image has, so that forms
    // of other sizes can be probed at the same places. In an image 384 wide, 5,16 is pixel 82,192.
    const auto at = [](const Image& image, float x, float y) {
        const Point pixel = (Point(x, y) * 10.0f + 32.0f) * static_cast<float>(image.Width) / 384.0f;
        return image(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };

    EXPECT_EQ(at(art.Color, 5, 16), Pixel(255, 0, 0, 255));
    EXPECT_EQ(at(art.Color, -1, 16), White) << "the border";
    EXPECT_EQ(at(art.Color, 16, 16), White) << "a die-cut sticker has no holes";
    EXPECT_EQ(at(art.Color, -2.5f, 16).a, 0);
    EXPECT_EQ(at(art.Bare, 16, 16).a, 0);
    // Filtering mixes neighbouring pixels, so black under zero alpha would darken the sticker's
    // edge when it is drawn.
    EXPECT_EQ(at(art.Bare, -0.3f, 16), Pixel(255, 0, 0, 0)) << "colour bleeds under the transparent edge";

    EXPECT_LT(at(art.Line, 16, 5).r, 60) << "where the colours meet";
    EXPECT_LT(at(art.Line, 0, 16).r, 60) << "the contour";
    EXPECT_EQ(at(art.Line, 5, 16), White);

    // The field is about 128 on the outline and rises inwards. At 1.6 units, or 16 pixels, it has
    // gained 64, which is 4 a pixel; at that rate it is at its limit of 255 well before 5 units.
    EXPECT_NEAR(at(art.Field, 0, 16).r, 128, 8);
    EXPECT_NEAR(at(art.Field, 1.6f, 16).r, 192, 8);
    EXPECT_EQ(at(art.Field, 5, 16).r, 255);
    EXPECT_EQ(art.Field(0, 0).r, 0);

    ASSERT_EQ(art.Collider.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const Point from = art.Collider[i];
        const Point side = art.Collider[(i + 1) % 8] - from;
        // The cross product over the side's length is the distance from the origin to the line
        // through that side. It is positive only when the origin is on the left, so this checks
        // the winding of the corners along with the distance.
        const float centreOnTheLeftBy = (from.x * side.y - from.y * side.x) / glm::length(side);
        EXPECT_NEAR(centreOnTheLeftBy, 0.46f, 0.01f) << "every side touches the border";
    }
}

// Shoelace formula, with a sign that follows the winding: the corners 0,0 1,0 1,1 0,1 give 2 / 2 =
// 1, and in reverse order -1. A sum over several outlines is their total area only if they all run
// the same way.
float AreaOf(const Polygon& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i];
        const Point b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2;
}

TEST(JigsawTest, PiecesInterlockAndCoverThePictureOnce) {
    const Box picture{{0, 0}, {100, 100}};
    const std::vector<PuzzlePiece> pieces = CutPieces(picture, 5, "puzzle/canyon");
    ASSERT_EQ(pieces.size(), 25u);
    float area = 0;
    int tabbed = 0;
    for (const PuzzlePiece& piece : pieces) {
        area += AreaOf(piece.Outline);
        const Box bounds = BoundsOf(piece.Outline);
        EXPECT_TRUE(piece.Canvas.Contains(bounds.Min) && piece.Canvas.Contains(bounds.Max)) << "room for the tabs";
        EXPECT_TRUE(picture.Contains(bounds.Min) && picture.Contains(bounds.Max)) << "the border is straight";
        // A hole leaves a piece's bounds as they are, while a knob pushes them past the cell. A
        // size other than the cell's therefore marks a piece with a knob outwards.
        tabbed += bounds.Size() != piece.Cell.Size() ? 1 : 0;
    }
    // Every knob that sticks out of one piece is a hole in its neighbour, so the pieces tile the picture exactly.
    EXPECT_NEAR(area, 100 * 100, 1);
    EXPECT_GT(tabbed, 20) << "most pieces have a knob that sticks out";
    // The name decides the cut: the same name must give the very same outline again, and another
    // name another one.
    EXPECT_EQ(CutPieces(picture, 5, "puzzle/canyon")[7].Outline, pieces[7].Outline);
    EXPECT_NE(CutPieces(picture, 5, "puzzle/post")[7].Outline, pieces[7].Outline);
}

TEST_F(BakeTest, ZonesGiveTheSameClearPlacesEveryTime) {
    Write("levels/Event.level", Event("block 12 30,36; d1 10 floor; d2 10 floor@50; d3 10 wall; d4 10 wall"));
    const std::vector<Placement> stickers = Read().Levels.at("Event").Stickers;
    // The second cache folder holds nothing from the first read, so equal places come from the
    // placement itself and not from a stored answer.
    const std::vector<Placement> again = Read("other-cache").Levels.at("Event").Stickers;

    EXPECT_EQ(stickers[0].Foot, Point(30, 36));
    EXPECT_TRUE((Box{{0, 30}, {60, 38}}).Contains(stickers[1].Foot));
    EXPECT_EQ(stickers[2].Foot.x, 50);
    // A sticker on the wall has to lie in its zone as a whole, above y = 16, while one on the
    // floor needs only its foot there.
    EXPECT_LE(BoundsOf(stickers[3].Hull()).Max.y, 16);
    for (size_t i = 0; i < stickers.size(); ++i) {
        EXPECT_EQ(stickers[i].Foot, again[i].Foot);
        EXPECT_GT(BoundsOf(stickers[i].Hull()).Min.x, 10) << "the door stays clear";
        for (size_t other = 0; other < i; ++other)
            EXPECT_GT(Separation(stickers[i].Hull(), stickers[other].Hull()), 0);
    }
}

TEST_F(BakeTest, RefusalsNameTheFileTheEntryAndTheReason) {
    struct Case {
        std::map<std::string, std::string> Files;
        std::string Message;
    };
    const auto event = [](std::string_view body) { return std::pair("levels/Event.level", Event(body)); };
    // First uses d0 to d11. A second level from d11 on repeats one drawing, while one from d12 on
    // repeats none, so that only the shared backdrop is left to refuse.
    const std::pair first("levels/First.level", Regular("room", 0));
    // Some refusals follow from the sizes. A sticker of 30 cannot fit in a wall 16 high. One of 10
    // at x 58 reaches past the picture's edge at 60. A block of 30 at x 28 covers about 13 to 43,
    // which leaves floor@30 no place.
    const Case cases[] = {
        {{event("\nyeti 10 floor")}, "levels/Event.level:3: yeti: the artwork package has no 'yeti'"},
        {{event("d1 big floor")}, "d1: 'big' is not a number"},
        {{event("d1 10 floor flop")}, "'flop' is not expected"},
        {{event("d1 10 floor #123456=#fff")}, "has no '#123456'; its colours are #00aaff #ff0000"},
        {{event("d1 10 roof")}, "'roof' is not a zone of room: it has floor, wall"},
        {{event("d1 30 wall")}, "it does not fit in 'wall'"},
        {{event("block 30 28,38; d1 10 floor@30")}, "d1: there is no room left in 'floor'"},
        {{event("d1 10 58,20")}, "it reaches outside the picture"},
        {{event("d1 10 30,20; block 14 30,22")}, "d1: later stickers hide 100% of it"},
        {{event("needle 12 30,20")}, "too thin to carry its number"},
        {{event("block 10 20,20; twin 8 40,20")}, "twin: its line art is nearly that of block"},
        {{event("chapter; chapter; d1 10 floor")}, "the chapter has no stickers"},
        {{event("backdrop room vertical")}, "backdrops/room.svg has no vertical view"},
        {{event("backdrop room horizontal palette=noon")}, "has no palette 'noon'"},
        {{event("../secret 10 floor")}, "there is no ../secret.svg"},
        {{event("own/loop 10 floor"),
          {"own/loop.svg", R"(<svg viewBox="0 0 9 9"><place>own/loop 5 5,5</place></svg>)"}},
         "own/loop.svg:1: own/loop: the drawing places itself"},
        {{event("own/torn 10 floor"), {"own/torn.svg", R"(<svg viewBox="0 0 9 9"><path></svg>)"}}, "own/torn: XML"},
        {{{"levels/Stray.level", Regular("room", 0)}}, "the configuration lists no such regular level"},
        {{{"levels/Tiered.level", Regular("room", 0)}}, "it has 12 stickers and needs 13"},
        {{first, {"levels/Second.level", Regular("hall", 11)}}, "Second.level:2: d11: First uses the drawing too"},
        {{first, {"levels/Second.level", Regular("room", 12)}}, "First, just before it, has the same backdrop"},
        {{first, event("d3 10 floor")}, "d3: the drawing is on the board already, for Event"},
        {{{first.first, first.second + "block-dark 5 30,24"}, {"board/items.sprites", "board/box sticker block"}},
         "block-dark: the drawing is on the board already, for board/box"},
        {{{"ui/kit.sprites", "ui/a icon d1\nui/a icon d2"}}, "ui/kit.sprites:2: ui/a: the name is taken"},
        {{{"ui/kit.sprites", "ui/a picture block border=16"}}, "the border leaves no middle"},
        {{{"ui/kit.sprites", "ui/a puzzle block"}}, "a puzzle, and only a puzzle, is cut"},
        {{{"ui/kit.sprites", "ui/a picture block cut=3"}}, "a puzzle, and only a puzzle, is cut"},
        {{{"ui/kit.sprites", "ui/a puzzle block cut=12"}}, "2 to 8 pieces a side"},
        {{{"ui/kit.sprites", "ui/a puzzle backdrops/room cut=3"}}, "a puzzle's picture is square"},
    };
    for (const auto& [files, message] : cases) {
        for (const auto& [file, text] : files)
            Write(file, text);
        EXPECT_THAT([&] { Read(); }, ThrowsMessage<ContentError>(HasSubstr(message)));
        // A file left behind would be read with the next case, and its fault could be reported in
        // place of the expected one.
        for (const auto& [file, text] : files)
            std::filesystem::remove(_root / "content" / file);
    }
}

TEST_F(BakeTest, BundlesAreTheSameWhateverTheCacheHolds) {
    // 128 pixels over a size of 64 is 2 pixels a unit, so the border 4,8,4,8 is expected as
    // 8,16,8,16 and the pixels per unit as 2 * 100 = 200.
    Write("ui/kit.sprites", "ui/panel picture block size=64 pixels=128 border=4,8,4,8\nui/jig puzzle block cut=2");
    // The first chapter names no drawing and gets block, its first sticker, as its icon; the
    // second names d5 and gets a sprite of its own. They end at stickers 0 and 1, and d2, after
    // premium, has order 2. With its foot at 40,15 and a size of 10, the block's centre is 40,10:
    // ten to the right of the picture's middle and ten above it, expected as 1.0,1.0.
    Write("levels/Event.level",
          Event("chapter; block 10 40,15 flip turn=10; chapter d5; d1 10 floor; premium; d2 9 floor"));
    const std::vector<CatalogueEntry> catalogue = Bake("cache");
    ASSERT_EQ(catalogue.size(), 2u);
    const Path levelBundle = _root / "out/packaged" / (catalogue[0].Sha256 + ".zip");
    const std::string zip = ReadFile(levelBundle);
    // A bundle is named by the hash of its bytes, so any change of content gives it another file
    // name.
    EXPECT_EQ(Sha256(zip), catalogue[0].Sha256);
    EXPECT_THAT(catalogue[0].Assets, testing::ElementsAre("levels/Event"));
    // Bundles are not compressed, so their documents can be read in place.
    for (const char* expected :
         {R"("eventChapterEnds":[0,1])", R"("chapterIcons":["Event/block","Event/chapter-1"])",
          R"("position":[1.0,1.0],"rotation":-10.0,"scale":0.2,"sprite":"Event/block")", R"("order":2)",
          R"("white":"Event/picture.white")", R"("Event/d2.line":{"collider")"}) {
        EXPECT_TRUE(zip.find(expected) != zip.npos) << expected;
    }
    EXPECT_THAT(ReadFile(_root / "out/packaged" / (catalogue[1].Sha256 + ".zip")),
                testing::AllOf(HasSubstr(R"("border":[8,16,8,16])"), HasSubstr(R"("pixelsPerUnit":200.0)"),
                               HasSubstr(R"("ui/jig.sticker-3.line":)"), HasSubstr(R"("name": "ui/jig.piece-3")")));
    EXPECT_THAT(catalogue[1].Assets, testing::ElementsAre("ui/jig")) << "the puzzle's manifest";

    EXPECT_EQ(ToJson(Bake("cache")), ToJson(catalogue)) << "answered from the cache";
    // Cuts the last byte off each cached file. The bake has to notice the damage and still give
    // the same catalogue, neither failing nor using the short data.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_root / "cache")) {
        if (entry.is_regular_file())
            std::filesystem::resize_file(entry, entry.file_size() - 1);
    }
    EXPECT_EQ(ToJson(Bake("cache")), ToJson(catalogue)) << "made anew over a damaged cache";

    // Recolours the day palette of room, on which the level is drawn, so the level's bundle must
    // change. The ui bundle does not use the backdrop and must keep its hash.
    Write("backdrops/room.svg", std::string(Room).replace(Room.find("#ffeedd"), 7, "#ddeeff"));
    const std::vector<CatalogueEntry> changed = Bake("cache");
    EXPECT_NE(changed[0].Sha256, catalogue[0].Sha256);
    EXPECT_EQ(changed[1].Sha256, catalogue[1].Sha256);
    // The test never deletes the old bundle itself, so its absence shows that writing the new ones
    // cleared it away.
    EXPECT_FALSE(std::filesystem::exists(levelBundle));
}

} // namespace
} // namespace bake
