#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// Pixels in memory, top row first: RGBA with straight alpha, or one grey channel.
struct Bitmap {
    /// No image from outside is decoded when a side is longer than this.
    static constexpr int LongestDecodedSide = 4096;

    Bitmap() = default;
    /// All zero.
    explicit Bitmap(Vec2i size, int channels = 4);

    /// From WebP, PNG or JPEG, as RGBA. Both throw std::runtime_error on anything else, or on an oversized image. A
    /// caller that will halve the image `halvings` times may be given it halved once already, which it tells by the
    /// size: an opaque lossy WebP comes so, within two levels of a channel of Decode(encoded).Halved(), and without
    /// ever being held at full size.
    static Bitmap Decode(std::span<const std::uint8_t> encoded, int halvings = 0);
    /// Reads the header alone.
    static Vec2i SizeOf(std::span<const std::uint8_t> encoded);

    /// Throws std::runtime_error when the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;

    std::uint8_t* At(int x, int y) { return Pixels.data() + (std::size_t(y) * Size.x + x) * Channels; }
    const std::uint8_t* At(int x, int y) const { return Pixels.data() + (std::size_t(y) * Size.x + x) * Channels; }
    Color ColorAt(int x, int y) const;

    /// Half as wide and high, rounded up.
    Bitmap Halved() const;

    Vec2i Size;
    int Channels = 4;
    std::vector<std::uint8_t> Pixels;
};

} // namespace engine
