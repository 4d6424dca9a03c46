#pragma once

#include "bake/art/Geometry.h"
#include "bake/art/Image.h"

#include <string>

namespace bake {

enum class PictureForm {
    Color,
    // Soft lines over a faint wash, like a page that waits to be coloured; white slots stand out on it.
    Outline,
    // Lines on white.
    Uncolored,
};

// Renders a whole scene, opaque. Line widths are in the view's units, so that every size looks the same.
Image RenderPicture(const std::string& elements, const Box& view, glm::ivec2 size, PictureForm form);

} // namespace bake
