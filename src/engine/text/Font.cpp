/*
 * Measures characters at once and draws them later. Font::Get makes one Font for each weight on
 * first use, and GlyphFor caches what Face::Measure returns. A glyph's texture carries a function
 * that calls Face::Rasterise and DistanceField when the picture is needed, perhaps on another
 * thread. Both paths load into the same FreeType face, so a mutex guards it.
 */
#include "engine/text/Font.h"

#include <mutex>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/base/Global.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/MissingAssets.h"
#include "engine/render/Texture.h"
#include "engine/text/DistanceField.h"

namespace engine {

namespace {

// Indexed by the value of FontWeight, so the order must match that enum.
constexpr std::array FileNames = {"fonts/Fredoka-500.woff", "fonts/Fredoka-600.woff", "fonts/Fredoka-700.woff"};
constexpr int TexelsPerEm = 64;
/// Glyphs are rasterised this much finer than their fields. Odd, so that a texel's centre is a pixel's.
constexpr int Oversampling = 3;
/// FreeType counts in 64ths of a pixel.
constexpr int UnitsPerTexel = 64 * Oversampling;
constexpr int SpreadTexels = int(Font::FieldSpread * TexelsPerEm);
constexpr float StandInAdvance = 0.55f;

struct Fonts {
    std::array<std::optional<Font>, FileNames.size()> ByWeight;
};

} // namespace

/// The font file in FreeType. The main thread measures with it while decoders rasterise.
class Font::Face : public std::enable_shared_from_this<Face> {
public:
    // FreeType reads from the bytes without copying them, so they must stay unchanged for as long
    // as the face is open. The steps stop at the first failure, and empty bytes hold no font to
    // open.
    explicit Face(std::string bytes) : _bytes(std::move(bytes)) {
        _isOpen = FT_Init_FreeType(&_library) == 0 &&
                  FT_New_Memory_Face(_library, reinterpret_cast<const FT_Byte*>(_bytes.data()), FT_Long(_bytes.size()),
                                     0, &_face) == 0 &&
                  FT_Set_Pixel_Sizes(_face, 0, TexelsPerEm * Oversampling) == 0;
    }
    Face(const Face&) = delete;
    // This releases the face along with its library, while the bytes are still alive.
    ~Face() { FT_Done_FreeType(_library); }

    bool IsOpen() const { return _isOpen; }

    std::optional<Glyph> Measure(char32_t character) {
        const std::scoped_lock lock(_mutex);
        if (!Load(character))
            return std::nullopt;
        // The advance is in 64ths of an oversampled pixel, 192 * 64 = 12288 to the em, so 6144
        // gives 0.5.
        Glyph glyph{.Advance = float(_face->glyph->advance.x) / (UnitsPerTexel * TexelsPerEm)};
        if (_face->glyph->outline.n_points == 0)
            return glyph;

        FT_BBox box;
        FT_Outline_Get_CBox(&_face->glyph->outline, &box);
        // Rounding outwards keeps the whole outline, and the margin leaves room for the field.
        // From 100 to 1000 units is 0.52 to 5.2 texels, so 0 to 6, and with 16 on each side -16 to
        // 22.
        const Vec2i min = Vec2i(glm::floor(Vec2(box.xMin, box.yMin) / float(UnitsPerTexel))) - SpreadTexels;
        const Vec2i max = Vec2i(glm::ceil(Vec2(box.xMax, box.yMax) / float(UnitsPerTexel))) + SpreadTexels;
        const Vec2i size = max - min;
        // The function shares ownership of the face, which may outlive its Font. It keeps the
        // character and not the outline, since the next Load overwrites that. It must not run
        // inside Measure, whose lock Rasterise takes again.
        const auto makeField = [self = shared_from_this(), character, min, size](int) {
            return DistanceField(self->Rasterise(character, min, size), Oversampling, SpreadTexels);
        };
        glyph.Bounds = {Vec2(min) / float(TexelsPerEm), Vec2(max) / float(TexelsPerEm)};
        glyph.Picture = Sprite({.Field = std::make_shared<Texture>(size, makeField),
                                .FieldSpread = float(SpreadTexels) / std::max(size.x, size.y),
                                .PixelSize = size,
                                .PixelsPerUnit = TexelsPerEm});
        return glyph;
    }

private:
    // The caller holds the mutex until it is done with the loaded glyph. Index 0 is FreeType's
    // sign for a character that the font lacks.
    bool Load(char32_t character) {
        const FT_UInt index = FT_Get_Char_Index(_face, character);
        return index != 0 && FT_Load_Glyph(_face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
    }

    Bitmap Rasterise(char32_t character, Vec2i min, Vec2i size) {
        Bitmap coverage(size * Oversampling, 1);
        // A positive pitch makes FreeType write the top row first.
        const FT_Bitmap target{.rows = unsigned(coverage.Size.y),
                               .width = unsigned(coverage.Size.x),
                               .pitch = coverage.Size.x,
                               .buffer = coverage.Pixels.data(),
                               .num_grays = 256,
                               .pixel_mode = FT_PIXEL_MODE_GRAY};
        const std::scoped_lock lock(_mutex);
        if (Load(character)) {
            // Moves the corner of the box to the origin: a min.x of -16 shifts the outline right
            // by 3072 units, or 48 oversampled pixels.
            FT_Outline_Translate(&_face->glyph->outline, -min.x * UnitsPerTexel, -min.y * UnitsPerTexel);
            FT_Outline_Get_Bitmap(_library, &_face->glyph->outline, &target);
        }
        return coverage;
    }

    std::string _bytes;
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    bool _isOpen = false;
    std::mutex _mutex;
};

Font& Font::Get(FontWeight weight) {
    std::optional<Font>& font = Global<Fonts>().ByWeight.at(std::size_t(weight));
    return font ? *font : font.emplace(weight);
}

Font::Font(FontWeight weight) {
    const ContentLibrary* content = FindService<ContentLibrary>();
    if (!content)
        return;
    const char* file = FileNames.at(std::size_t(weight));
    _face = std::make_shared<Face>(content->ReadText(file).value_or(""));
    if (!_face->IsOpen()) {
        _face = nullptr;
        ReportMissingAsset(fmt::format("font {}", file));
    }
}

const Glyph& Font::GlyphFor(char32_t character) {
    // Missing characters are cached too, so each is reported once for a Font. References to the
    // map's elements survive later insertions, so a returned glyph stays valid as the map grows.
    if (const auto found = _glyphs.find(character); found != _glyphs.end())
        return found->second;
    std::optional<Glyph> glyph = _face ? _face->Measure(character) : Glyph{.Advance = StandInAdvance};
    if (!glyph) {
        ReportMissingAsset(fmt::format("glyph U+{:04X}", std::uint32_t(character)));
        // A font without a question mark gets an empty glyph for it, which ends the recursion.
        glyph = character == U'?' ? Glyph() : GlyphFor(U'?');
    }
    return _glyphs[character] = std::move(*glyph);
}

} // namespace engine
