#pragma once

namespace engine {

/// The one shader, in GLSL ES 3.00 without its version line. Its attributes are the members of ShadedVertex, in order.
/// IMAGE, FIELD, FINISH, GRADE and MASKED each bring in one of ShaderParts, DRAWING_MASKS writes the masks instead of
/// reading them, and FLOOR and WRITES are the plain quads that a frame is measured against.
extern const char* const VertexShaderSource;
extern const char* const FragmentShaderSource;

} // namespace engine
