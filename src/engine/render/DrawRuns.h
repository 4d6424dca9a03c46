#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class DrawList;

/// Shapes that are drawn in one call, leaving aside those that belong to masks.
struct DrawRun {
    std::size_t FirstShape;
    std::size_t EndShape;
    /// None of them needs more of the shader than its image and its colours.
    bool IsPlain;
};

/// Cuts a frame into at most nine runs. One would do, but a software rasteriser pays for every look at every pixel, so
/// the few plain stretches that cover the most (backgrounds, dimmers, panels) are worth calls of their own.
void PlanRuns(const DrawList& list, std::vector<DrawRun>& runs);

} // namespace engine
