#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <webp/decode.h>

namespace engine {

namespace {

bool IsWebP(std::span<const std::uint8_t> bytes) {
    return WebPGetInfo(bytes.data(), bytes.size(), nullptr, nullptr);
}

/// The decoder knows many rarer formats, which bytes from the network have no business reaching.
bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return bytes.size() <= std::size_t(std::numeric_limits<int>::max()) &&
           (text.starts_with("\x89PNG") || text.starts_with("\xff\xd8\xff"));
}

/// Colours from BT.601 luma and chroma, as a WebP holds them: each channel's part in units of 2^-14, and a clamp to a
/// byte.
struct YuvToRgb {
    static constexpr int Shift = 14;
    static constexpr int Reach = 320;

    YuvToRgb() {
        for (int i = 0; i < 256; ++i) {
            const double chroma = i - 128;
            Luma[i] = int(std::lround(1.164 * (i - 16) * (1 << Shift))) + (1 << (Shift - 1));
            RedOfV[i] = int(std::lround(1.596 * chroma * (1 << Shift)));
            GreenOfV[i] = int(std::lround(-0.813 * chroma * (1 << Shift)));
            GreenOfU[i] = int(std::lround(-0.391 * chroma * (1 << Shift)));
            BlueOfU[i] = int(std::lround(2.018 * chroma * (1 << Shift)));
        }
        for (int i = 0; i < 3 * Reach; ++i)
            Clamped[i] = std::uint8_t(std::clamp(i - Reach, 0, 255));
    }

    int Byte(int value) const { return Clamped[(value >> Shift) + Reach]; }

    std::array<int, 256> Luma, RedOfV, GreenOfV, GreenOfU, BlueOfU;
    std::array<std::uint8_t, 3 * Reach> Clamped;
};

/// An opaque lossy WebP at half size, turned from its planes to colours two rows at a time so that it is never held
/// whole at full size. Each pixel mixes the four chroma samples nearest it nine, three, three and one, as the full
/// decode does, so this is Decode(...).Halved() within two levels of a channel.
///
/// The luma plane is decoded into the half's own pixels: with rows two half pixels wide, each pair of luma rows takes
/// the bytes of the half row made from it, so the rows are taken aside two at a time and their half written over them.
std::optional<Bitmap> HalvedWebP(std::span<const std::uint8_t> bytes, Vec2i size) {
    WebPBitstreamFeatures features;
    constexpr int Lossy = 1;
    if (WebPGetFeatures(bytes.data(), bytes.size(), &features) != VP8_STATUS_OK || features.has_alpha ||
        features.has_animation || features.format != Lossy)
        return std::nullopt;
    const Vec2i chroma = (size + 1) / 2;
    Bitmap half(chroma);
    const int lumaStride = 2 * chroma.x;
    std::vector<std::uint8_t> u(std::size_t(chroma.x) * chroma.y), v(u.size());
    if (!WebPDecodeYUVInto(bytes.data(), bytes.size(), half.Pixels.data(), half.Pixels.size(), lumaStride, u.data(),
                           u.size(), chroma.x, v.data(), v.size(), chroma.x))
        return std::nullopt;

    static const YuvToRgb convert;
    // Each chroma sample mixed three to one with the one above it, and with the one below it, in quarters.
    std::vector<std::array<int, 4>> mixed(chroma.x + 2);
    std::vector<std::uint8_t> upper(size.x), lower(size.x);
    // Odd sizes: the last row or column is counted twice, as in Halved.
    const int lastWhole = size.x / 2;
    for (int row = 0; row < chroma.y; ++row) {
        const std::size_t here = std::size_t(row) * chroma.x, above = std::size_t(std::max(row - 1, 0)) * chroma.x,
                          below = std::size_t(std::min(row + 1, chroma.y - 1)) * chroma.x;
        for (int column = 0; column < chroma.x; ++column)
            mixed[column + 1] = {3 * u[here + column] + u[above + column], 3 * v[here + column] + v[above + column],
                                 3 * u[here + column] + u[below + column], 3 * v[here + column] + v[below + column]};
        mixed.front() = mixed[1];
        mixed.back() = mixed[chroma.x];
        std::copy_n(half.Pixels.data() + std::size_t(2 * row) * lumaStride, size.x, upper.data());
        std::copy_n(half.Pixels.data() + std::size_t(std::min(2 * row + 1, size.y - 1)) * lumaStride, size.x,
                    lower.data());
        const int lowerSide = 2 * row + 1 < size.y ? 2 : 0;
        std::uint8_t* out = half.At(0, row);
        for (int column = 0; column < chroma.x; ++column, out += 4) {
            const std::array<int, 4>& middle = mixed[column + 1];
            const std::array<int, 4>& left = mixed[column];
            const std::array<int, 4>& right = column < lastWhole ? mixed[column + 2] : left;
            const int across = column < lastWhole ? 1 : 0;
            int red = 0, green = 0, blue = 0;
            // The chroma is rounded to a whole sample, as the full decode rounds it.
            const auto add = [&](int light, const std::array<int, 4>& beside, int side) {
                const int cu = (3 * middle[side] + beside[side] + 8) >> 4;
                const int cv = (3 * middle[side + 1] + beside[side + 1] + 8) >> 4;
                const int base = convert.Luma[light];
                red += convert.Byte(base + convert.RedOfV[cv]);
                green += convert.Byte(base + convert.GreenOfV[cv] + convert.GreenOfU[cu]);
                blue += convert.Byte(base + convert.BlueOfU[cu]);
            };
            const int x = 2 * column;
            add(upper[x], left, 0);
            add(upper[x + across], right, 0);
            add(lower[x], left, lowerSide);
            add(lower[x + across], right, lowerSide);
            out[0] = std::uint8_t((red + 2) / 4);
            out[1] = std::uint8_t((green + 2) / 4);
            out[2] = std::uint8_t((blue + 2) / 4);
            out[3] = 255;
        }
    }
    return half;
}

} // namespace

Bitmap::Bitmap(Vec2i size, int channels)
    : Size(size), Channels(channels), Pixels(std::size_t(size.x) * size.y * channels) {}

Vec2i Bitmap::SizeOf(std::span<const std::uint8_t> encoded) {
    Vec2i size;
    const bool known = IsPngOrJpeg(encoded)
                           ? stbi_info_from_memory(encoded.data(), int(encoded.size()), &size.x, &size.y, nullptr)
                           : WebPGetInfo(encoded.data(), encoded.size(), &size.x, &size.y);
    if (!known)
        throw std::runtime_error("Not a WebP, PNG or JPEG image");
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestDecodedSide)
        throw std::runtime_error(fmt::format("An image of {} x {} is refused", size.x, size.y));
    return size;
}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> encoded, int halvings) {
    const Vec2i size = SizeOf(encoded);
    if (halvings > 0 && IsWebP(encoded))
        if (std::optional<Bitmap> half = HalvedWebP(encoded, size))
            return *std::move(half);
    Bitmap bitmap(size);
    if (IsWebP(encoded)) {
        if (WebPDecodeRGBAInto(encoded.data(), encoded.size(), bitmap.Pixels.data(), bitmap.Pixels.size(),
                               bitmap.Size.x * bitmap.Channels))
            return bitmap;
    } else {
        Vec2i size;
        const std::unique_ptr<std::uint8_t, void (*)(void*)> pixels(
            stbi_load_from_memory(encoded.data(), int(encoded.size()), &size.x, &size.y, nullptr, bitmap.Channels),
            stbi_image_free);
        if (pixels && size == bitmap.Size) {
            std::copy_n(pixels.get(), bitmap.Pixels.size(), bitmap.Pixels.data());
            return bitmap;
        }
    }
    throw std::runtime_error("The image is damaged");
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
    };
    if (!stream || !stbi_write_png_to_func(write, &stream, Size.x, Size.y, Channels, Pixels.data(), 0) ||
        !stream.flush())
        throw std::runtime_error("Cannot write " + file.string());
}

Color Bitmap::ColorAt(int x, int y) const {
    const std::uint8_t* pixel = At(x, y);
    const auto part = [&](int index) { return pixel[index] / 255.0f; };
    return Channels == 1 ? Color{part(0), part(0), part(0)} : Color{part(0), part(1), part(2), part(3)};
}

Bitmap Bitmap::Halved() const {
    Bitmap half((Size + 1) / 2, Channels);
    const int channels = Channels;
    const int width = Size.x;
    std::uint8_t* out = half.Pixels.data();
    for (int y = 0; y < Size.y; y += 2) {
        const std::uint8_t* upper = At(0, y);
        const std::uint8_t* lower = At(0, std::min(y + 1, Size.y - 1));
        for (int x = 0; x < width; x += 2) {
            const int right = x + 1 < width ? channels : 0;
            for (int i = x * channels; i < (x + 1) * channels; ++i)
                *out++ = (upper[i] + upper[i + right] + lower[i] + lower[i + right] + 2) / 4;
        }
    }
    return half;
}

} // namespace engine
