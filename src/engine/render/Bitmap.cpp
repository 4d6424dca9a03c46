#include "engine/render/Bitmap.h"

#include <fstream>
#include <limits>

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

Bitmap Bitmap::Decode(std::span<const std::uint8_t> encoded) {
    Bitmap bitmap(SizeOf(encoded));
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
