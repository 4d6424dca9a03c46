/*
 * Encodes images as WebP in memory and decodes them, throwing std::runtime_error on failure. Both
 * directions treat the pixel grid as plain RGBA bytes, four to a pixel, so Pixel must keep its
 * four channels in that order without padding.
 */
#include "bake/art/Webp.h"

#include <stdexcept>
#include <webp/decode.h>
#include <webp/encode.h>

namespace bake {
namespace {

WebPConfig Settings(Fidelity fidelity) {
    WebPConfig config;
    // The preset fills in the whole configuration, so it must come before the single settings.
    // Illustration keeps its quality of 90.
    WebPConfigPreset(&config, WEBP_PRESET_DRAWING, 90);
    config.use_sharp_yuv = fidelity != Fidelity::Coarse;
    config.alpha_filtering = 0;
    if (fidelity == Fidelity::Exact) {
        WebPConfigLosslessPreset(&config, 4);
        // Keeps the colour beneath fully transparent pixels, which the encoder may otherwise
        // change.
        config.exact = 1;
    } else if (fidelity != Fidelity::Illustration) {
        config.quality = fidelity == Fidelity::Fine ? 80 : 55;
        config.alpha_quality = 40;
    }
    return config;
}

} // namespace

std::string EncodeWebp(const Image& image, Fidelity fidelity) {
    std::string bytes;
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = image.Width;
    picture.height = image.Height;
    picture.custom_ptr = &bytes;
    picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* source) {
        static_cast<std::string*>(source->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const WebPConfig config = Settings(fidelity);
    const bool encoded =
        WebPPictureImportRGBA(&picture, &image.Cells.front().r, image.Width * 4) && WebPEncode(&config, &picture);
    // Freed before the result is checked, so that a failure leaks nothing.
    WebPPictureFree(&picture);
    if (!encoded)
        throw std::runtime_error("the image cannot be encoded");
    return bytes;
}

Image DecodeWebp(const std::string& bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    int width = 0;
    int height = 0;
    if (WebPGetInfo(data, bytes.size(), &width, &height)) {
        Image image(width, height);
        if (WebPDecodeRGBAInto(data, bytes.size(), &image[0].r, image.Size() * 4, width * 4))
            return image;
    }
    throw std::runtime_error("the image cannot be decoded");
}

int WebpEncoderVersion() {
    return WebPGetEncoderVersion();
}

} // namespace bake
