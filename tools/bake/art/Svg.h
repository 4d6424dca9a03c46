#pragma once

#include "bake/art/Geometry.h"
#include "bake/art/Image.h"

#include <string>

namespace bake {

enum class Rendering {
    Smooth,
    // Flat colours for tracing: no anti-aliasing, and nothing of class "soft" (shadows, glosses, light).
    Flat,
};

// Draws SVG elements so that the view fills the image. Throws std::runtime_error for bad markup.
Image RenderSvg(const std::string& elements, const Box& view, glm::ivec2 size, Rendering rendering = Rendering::Smooth);

std::string EncodePng(const Image& image);
// An SVG element that shows the image stretched over the box.
std::string ImageElement(const Image& image, const Box& box);
std::string SvgRendererVersion();

} // namespace bake
