#pragma once

#include "bake/art/Image.h"

#include <string>

namespace bake {

// How much of an image may be given up to make it small.
enum class Fidelity {
    Exact,
    // Colours are close and transparency is exact.
    Illustration,
    // These two keep ten levels of transparency, which is plenty for an edge one pixel wide.
    Fine,
    Coarse,
};

std::string EncodeWebp(const Image& image, Fidelity fidelity);
Image DecodeWebp(const std::string& bytes);
int WebpEncoderVersion();

} // namespace bake
