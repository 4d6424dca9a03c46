#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class DrawList;

/// The parts of the shader that a call runs: a software rasteriser pays for all of them at every pixel, whatever each
/// pixel's look leaves unused. With the image alone, it is the image times its colours.
namespace ShaderParts {
enum : std::uint8_t {
    /// The distance field: fills, outlines and soft edges.
    Field = 1,
    /// The finishes printed on line art: cardboard, foil, and the pale paper of a sticker not coloured yet.
    Finish = 2,
    /// Inversion, the flash and the shine, and saturation with them.
    Grade = 4,
    /// Reading the masks.
    Masked = 8,
    /// Reading the image, which a fill from the field does without.
    Image = 16,
    /// The finishes that are lit, gold and a stuck sticker's dome, which read the field a second time towards the
    /// light.
    Relief = 32,
    /// Testing each pixel against the clip, which only a shape that reaches past its clip needs.
    Clipped = 64,
    /// Saturation alone, as of something greyed out.
    Tone = 128,
    All = 255,
};
} // namespace ShaderParts

/// Shapes that are drawn in one call, leaving aside those that belong to masks.
struct DrawRun {
    std::size_t FirstShape;
    std::size_t EndShape;
    /// All that any of them needs, of ShaderParts.
    std::uint8_t Parts;

    bool operator==(const DrawRun&) const = default;
};

/// Cuts a frame into at most nine runs, each drawn with no more of the shader than its shapes need. Where there would
/// be more, neighbours are joined where that adds the least work: the pixels that they cover times what their shader
/// costs at each. It keeps its memory from frame to frame.
class RunPlanner {
public:
    const std::vector<DrawRun>& Plan(const DrawList& list);

private:
    struct Segment {
        DrawRun Run;
        float Area;
        std::uint32_t Version;
        bool Alive;
    };
    /// Joining two neighbours, and what it would add.
    struct Join {
        float Cost;
        std::uint32_t Left;
        std::uint32_t Right;
        std::uint32_t LeftVersion;
        std::uint32_t RightVersion;
    };

    /// The order of a heap whose top is the cheapest join.
    static bool Costlier(const Join& a, const Join& b);
    void Consider(std::uint32_t left, std::uint32_t right);

    std::vector<Segment> _segments;
    std::vector<std::uint32_t> _previous;
    std::vector<std::uint32_t> _next;
    std::vector<Join> _joins;
    std::vector<DrawRun> _runs;
};

} // namespace engine
