/*
 * Builds each sprite in two steps: blobs come from the cache, which is given a recipe string as
 * the key and a lambda that renders and encodes, and ToSprite then unpacks a blob into a Sprite.
 * Whatever shapes the pixels has to be in the recipe, or two different images would share one
 * entry. The world size, `units`, is deliberately absent from it, because it is applied only after
 * the blobs are back.
 */
#include "bake/Studio.h"

#include "bake/art/StickerArt.h"
#include "bake/art/Svg.h"
#include "bake/art/Webp.h"

#include <fmt/format.h>

namespace bake {
namespace {

// Above this many pixels a picture is an illustration, not a control, and need not be exact.
constexpr size_t LargestExactImage = 600 * 600;

// Scales the view so that its longer side is `pixels`: 200 by 100 at 384 gives 384 by 192. The
// floor of 1 keeps a very thin view from rounding to an image with no rows or columns.
glm::ivec2 Fitted(const Box& view, int pixels) {
    return glm::max(glm::ivec2(glm::round(view.Size() * (static_cast<float>(pixels) / view.LongerSide()))), 1);
}

// An image is cached with its size in front, so that using it never means decoding it.
std::string Encode(const Image& image, Fidelity fidelity) {
    return ToBlob<glm::ivec2>({{image.Width, image.Height}}) + EncodeWebp(image, fidelity);
}

// Undoes Encode: the first bytes are the size, the rest is the WebP. An image of 384 by 192 at 6
// units gets 384 / 6 = 64 pixels per unit.
Sprite ToSprite(const std::string& encoded, float units) {
    Sprite sprite;
    sprite.Size = FromBlob<glm::ivec2>(encoded.substr(0, sizeof sprite.Size)).at(0);
    sprite.Image = encoded.substr(sizeof sprite.Size);
    sprite.PixelsPerUnit = static_cast<float>(std::max(sprite.Size.x, sprite.Size.y)) / units;
    return sprite;
}

// The view goes in as raw bytes, so views that differ by less than printed digits would show still
// get different recipes.
std::string Recipe(std::string_view kind, int pixels, const Box& view, const std::string& elements) {
    return fmt::format("{} {} {}{}", kind, pixels, ToBlob<Box>({view}), elements);
}

} // namespace

Sprite Studio::Picture(const Drawing& drawing, int pixels, float units) const {
    const auto blobs = _cache.Get(Recipe("picture", pixels, drawing.View, drawing.Elements), [&] {
        const Image image = Bleed(RenderSvg(drawing.Elements, drawing.View, Fitted(drawing.View, pixels)));
        return Cache::Blobs{Encode(image, image.Size() > LargestExactImage ? Fidelity::Illustration : Fidelity::Exact)};
    });
    return ToSprite(blobs.at(0), units);
}

Sprite Studio::Icon(const Drawing& drawing, int pixels, float units) const {
    const auto blobs = _cache.Get(Recipe("icon", pixels, drawing.View, drawing.Elements), [&] {
        return Cache::Blobs{Encode(CutIcon(drawing.Elements, drawing.Figure.Bounds, pixels), Fidelity::Exact)};
    });
    return ToSprite(blobs.at(0), units);
}

Sprites Studio::Sticker(const std::string& name, const Drawing& drawing, int pixels, float units) const {
    // These index the blobs in the order in which the lambda below returns them, so the two lists
    // must change together.
    enum Part { Color, Line, Bare, Field, Collider };
    const auto blobs = _cache.Get(Recipe("sticker", pixels, drawing.View, drawing.Elements), [&] {
        const StickerArt art = CutSticker(drawing.Elements, drawing.Figure.Bounds, pixels);
        // The field alone is encoded without a size in front, because `form` hands it over whole
        // and never passes it to ToSprite.
        return Cache::Blobs{Encode(art.Color, Fidelity::Fine), Encode(art.Line, Fidelity::Coarse),
                            Encode(art.Bare, Fidelity::Fine), EncodeWebp(art.Field, Fidelity::Exact),
                            ToBlob(art.Collider)};
    });
    const auto form = [&](Part part) {
        Sprite sprite = ToSprite(blobs.at(part), units);
        sprite.Field = blobs.at(Field);
        sprite.Collider = FromBlob<Point>(blobs.at(Collider));
        // The cached corners do not depend on `units`; scaling them here lets one entry serve a
        // sticker of any world size.
        for (Point& corner : sprite.Collider)
            corner *= units;
        return sprite;
    };
    return {{name, form(Color)}, {name + ".line", form(Line)}, {name + ".bare", form(Bare)}};
}

Sprite Studio::Scene(const std::string& elements, const Box& view, PictureForm form, int pixels, float units) const {
    // The form changes the rendering, so its number is part of the kind and each form has its own
    // entry.
    const std::string kind = fmt::format("scene{}", static_cast<int>(form));
    const auto blobs = _cache.Get(Recipe(kind, pixels, view, elements), [&] {
        return Cache::Blobs{Encode(RenderPicture(elements, view, Fitted(view, pixels), form), Fidelity::Fine)};
    });
    return ToSprite(blobs.at(0), units);
}

} // namespace bake
