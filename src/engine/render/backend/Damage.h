#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Where a frame may look different from the last one drawn into the window, found by setting its draw list beside
/// that one's: a shape that moved, changed or came or went damages where it was and where it is. Most frames of a
/// screen at rest change a little of it, such as a cloud that drifts, and need draw no more than that again.
class Damage {
public:
    /// Damage is kept to this many rectangles, joined where that adds the least area.
    static constexpr std::size_t MostPatches = 4;

    /// Remembers `list`, and gives the rectangles of the logical screen where it may look different from the last
    /// list: none when it looks the same, and the whole screen when `everything` changed, when there was no last list,
    /// or when drawing the damage would save little. Keeps its memory from frame to frame.
    std::span<const Rect> Update(const DrawList& list, bool everything);
    /// The next frame is all damage.
    void Forget() { _valid = false; }

private:
    struct Kept {
        Sprite Picture;
        DrawList::State State;
        /// On the screen and within its clip.
        Rect Seen;
        std::uint32_t FirstVertex;
        std::uint32_t VertexCount;
        std::uint32_t FirstIndex;
        std::uint32_t IndexCount;
    };

    void Compare(const DrawList& list);
    /// Whether a shape of the list may stand where a kept one did, as the same drawable in another frame.
    bool Alike(const Kept& kept, const DrawList& list, const DrawList::Shape& shape) const;
    /// Whether it also looks as the kept one did.
    bool Same(const Kept& kept, const DrawList& list, const DrawList::Shape& shape, bool shimmered) const;
    void Add(Rect rect);
    void Keep(const DrawList& list);

    bool _valid = false;
    Vec2 _screenSize;
    double _time = 0;
    std::vector<Kept> _shapes;
    std::vector<DrawList::Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<DrawList::Mask> _masks;
    std::vector<Rect> _patches;
};

} // namespace engine
