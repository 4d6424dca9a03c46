#pragma once

namespace engine {

/// The one program, in GLSL ES 3.00. Its attributes are the members of ShadedVertex, in order.
extern const char* const VertexShaderSource;
extern const char* const FragmentShaderSource;

} // namespace engine
