#pragma once

namespace engine {

/// The one shader, in GLSL ES 3.00 without its version line. Its attributes are the members of ShadedVertex, in order.
/// With PLAIN defined it leaves out the looks; see PlanRuns.
extern const char* const VertexShaderSource;
extern const char* const FragmentShaderSource;

} // namespace engine
