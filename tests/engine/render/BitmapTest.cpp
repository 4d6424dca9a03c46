/*
 * Encodes small painted images as WebP and decodes each twice, whole and with a request for
 * halvings, to see when the decoder shrinks the picture itself and that the result matches halving
 * it afterwards.
 */
#include <gmock/gmock.h>
#include <webp/encode.h>

#include "engine/render/Bitmap.h"

namespace engine {
namespace {

enum class Form { Opaque, Translucent, Lossless };

/// Bands of strong colours with a gradient across them, whose chroma changes sharply, encoded as a WebP.
std::vector<std::uint8_t> Encoded(Vec2i size, Form form) {
    // Rows follow one another with four bytes to a pixel, which the stride of size.x * 4 below
    // relies on. A translucent image has alpha 100 in its first four columns.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            for (const int value : {x / 5 % 2 * 255, y * 255 / size.y, (x + y) / 3 % 3 * 120,
                                    form == Form::Translucent && x < 4 ? 100 : 255})
                pixels.push_back(std::uint8_t(value));
    std::uint8_t* output = nullptr;
    const std::size_t length = form == Form::Lossless
                                   ? WebPEncodeLosslessRGBA(pixels.data(), size.x, size.y, size.x * 4, &output)
                                   : WebPEncodeRGBA(pixels.data(), size.x, size.y, size.x * 4, 80, &output);
    // The encoder allocates the output, so the bytes are copied before WebPFree releases it.
    std::vector<std::uint8_t> bytes(output, output + length);
    WebPFree(output);
    return bytes;
}

TEST(BitmapTest, AnOpaqueLossyWebPComesHalvedWhenItWillBeAndLooksAsIfHalvedAfterwards) {
    struct Case {
        Vec2i Size;
        Form Kind;
        int Halvings;
        Vec2i Decoded;
    };
    // Asking for two halvings of 64 by 48 still gives 32 by 24, halved once. Odd sides round up:
    // 33 by 17 becomes 17 by 9.
    for (const auto& [size, form, halvings, decoded] :
         {Case{{64, 48}, Form::Opaque, 2, {32, 24}}, Case{{33, 17}, Form::Opaque, 1, {17, 9}},
          Case{{64, 48}, Form::Opaque, 0, {64, 48}}, Case{{64, 48}, Form::Translucent, 1, {64, 48}},
          Case{{64, 48}, Form::Lossless, 1, {64, 48}}}) {
        const std::vector<std::uint8_t> bytes = Encoded(size, form);
        const Bitmap whole = Bitmap::Decode(bytes);
        const Bitmap image = Bitmap::Decode(bytes, halvings);
        ASSERT_EQ(image.Size, decoded) << size.x << " " << int(form) << " " << halvings;
        const Bitmap expected = decoded == size ? whole : whole.Halved();
        for (std::size_t i = 0; i < image.Pixels.size(); ++i)
            ASSERT_NEAR(image.Pixels[i], expected.Pixels[i], 2) << size.x << " at " << i / 4;
    }
}

} // namespace
} // namespace engine
