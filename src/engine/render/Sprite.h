#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct Bitmap;
class Texture;

/// The fixed margins of a nine-slice, in the sprite's pixels.
struct SliceBorder {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool operator==(const SliceBorder&) const = default;
};

/// All that a sprite is made of.
struct SpriteData {
    std::string Name;
    std::shared_ptr<Texture> Image;
    /// Distance to the silhouette over the same rectangle: a half on its edge, more inside. May be null.
    std::shared_ptr<Texture> Field;
    /// How far the field reaches to either side of the edge, as a fraction of the longer side.
    float FieldSpread = 1.0f / 12;
    Vec2 PixelSize;
    float PixelsPerUnit = 100;
    Vec2 Pivot = Vec2(0.5f);
    SliceBorder Border;
    std::vector<Vec2> Collider;
};

/// A picture with a size and a pivot: a cheap, shared value. An empty one has no size and draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(SpriteData data);

    /// From the packaged bundles, such as "ui/paper". An unknown name gives an empty sprite and joins MissingAssets.
    static Sprite Named(std::string_view name);
    /// Like Named, for a name that may rightly be absent.
    static Sprite Find(std::string_view name);
    /// One unit of plain white.
    static const Sprite& White();
    /// A white disc one unit across, in a clear margin that makes the sprite one and a half units wide.
    static const Sprite& Disc();
    static Sprite FromPixels(Bitmap pixels, float pixelsPerUnit = 100);
    /// From a downloaded PNG, JPEG or WebP; empty when the bytes are no such image or it is too large.
    static Sprite FromEncoded(std::span<const std::uint8_t> bytes, float pixelsPerUnit = 100);

    /// Shows other pixels in this sprite and all its copies, as for the frames of a video. Its size stays.
    void UpdatePixels(Bitmap pixels) const;

    /// Starts decoding it in the background, so that the frame which first shows it need not wait. Only a hint.
    void Prefetch() const;

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return Data().Name; }
    Vec2 PixelSize() const { return Data().PixelSize; }
    float PixelsPerUnit() const { return Data().PixelsPerUnit; }
    /// In units.
    Vec2 Size() const { return PixelSize() / PixelsPerUnit(); }
    /// As a fraction of the size, from the bottom left.
    Vec2 Pivot() const { return Data().Pivot; }
    /// In units about the pivot.
    Rect Bounds() const { return {-Pivot() * Size(), (1.0f - Pivot()) * Size()}; }
    SliceBorder Border() const { return Data().Border; }
    /// Whether it has the distance field that outlines, silhouettes and soft shadows are drawn from.
    bool HasField() const { return Data().Field != nullptr; }
    /// Convex and anticlockwise, in units about the pivot; empty when it has none.
    std::span<const Vec2> Collider() const { return Data().Collider; }

    const SpriteData& Data() const { return _data ? *_data : Nothing; }

private:
    static const SpriteData Nothing;

    std::shared_ptr<const SpriteData> _data;
};

} // namespace engine
