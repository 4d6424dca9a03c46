/*
 * Makes sprites from painted shapes, raw pixels, encoded images or the content library, each a
 * shared pointer to data that is fixed once made. Copies share that data and its texture, so new
 * pixels reach them all. Failure gives an empty sprite instead of an exception where a name is
 * unknown or an image cannot be decoded.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/MissingAssets.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

/// A white square, cut to a circle of `radius` pixels.
Sprite WhiteShape(std::string name, int side, float radius, float pixelsPerUnit) {
    const auto paint = [=](int) {
        Bitmap pixels{Vec2i(side)};
        std::ranges::fill(pixels.Pixels, 255);
        // Alpha falls from full to none over one pixel across the rim: for a radius of 64, from
        // 63.5 to 64.5 pixels from the centre.
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                pixels.At(x, y)[3] =
                    std::uint8_t(255 * Clamp01(radius + 0.5f - glm::length(Vec2(x, y) - (side - 1) / 2.0f)));
        return pixels;
    };
    return Sprite({.Name = std::move(name),
                   .Image = std::make_shared<Texture>(Vec2i(side), paint),
                   .PixelSize = Vec2(side),
                   .PixelsPerUnit = pixelsPerUnit});
}

} // namespace

const SpriteData Sprite::Nothing;

// Equality compares this pointer, so two sprites made from the same data are still different.
Sprite::Sprite(SpriteData data) : _data(std::make_shared<const SpriteData>(std::move(data))) {}

Sprite Sprite::Find(std::string_view name) {
    ContentLibrary* content = FindService<ContentLibrary>();
    return content ? content->FindSprite(name) : Sprite();
}

Sprite Sprite::Named(std::string_view name) {
    Sprite sprite = Find(name);
    // Without a content library nothing can be found, and no name is reported as missing.
    if (!sprite && FindService<ContentLibrary>())
        ReportMissingAsset("sprite " + std::string(name));
    return sprite;
}

const Sprite& Sprite::White() {
    // The corner pixels lie about 2.1 from the centre, well within the radius of 4, so the square
    // stays whole.
    static const Sprite white = WhiteShape("white", 4, 4, 4);
    return white;
}

const Sprite& Sprite::Disc() {
    static const Sprite disc = WhiteShape("disc", 192, 64, 128);
    return disc;
}

Sprite Sprite::FromPixels(Bitmap pixels, float pixelsPerUnit) {
    if (pixels.Pixels.empty())
        return {};
    // Read before the pixels are moved into the texture.
    const Vec2 size = pixels.Size;
    return Sprite(
        {.Image = std::make_shared<Texture>(std::move(pixels)), .PixelSize = size, .PixelsPerUnit = pixelsPerUnit});
}

Sprite Sprite::FromEncoded(std::span<const std::uint8_t> bytes, float pixelsPerUnit) {
    try {
        // Decoded once now, so that the caller hears of damage; only the small encoded form is kept.
        const Vec2i size = Bitmap::Decode(bytes).Size;
        // The closure owns a copy of the bytes, since the caller's span may be gone when the
        // texture decodes.
        const auto decode = [kept = std::vector(bytes.begin(), bytes.end())](int halvings) {
            return Bitmap::Decode(kept, halvings);
        };
        return Sprite(
            {.Image = std::make_shared<Texture>(size, decode), .PixelSize = size, .PixelsPerUnit = pixelsPerUnit});
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
        return {};
    }
}

// Can be const because it changes the shared texture and not the sprite's data. An empty sprite or
// bitmap is ignored.
void Sprite::UpdatePixels(Bitmap pixels) const {
    if (Data().Image && !pixels.Pixels.empty())
        Data().Image->Replace(std::move(pixels));
}

void Sprite::Prefetch() const {
    if (_data)
        DrawOrder::Get().Prefetch(*this);
}

} // namespace engine
