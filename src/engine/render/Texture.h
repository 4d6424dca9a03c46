#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/Bitmap.h"

namespace engine {

/// Pixels that can be had on demand. Only the renderer ever asks, so a run without one decodes nothing.
class Texture {
public:
    /// Called on any thread, and again after an eviction. It gives a bitmap of the texture's size, or throws.
    using Source = std::function<Bitmap()>;

    Texture(Vec2i size, Source source);

    Vec2i Size() const { return _size; }
    /// Never shared with another texture, nor with this one's earlier pixels.
    std::uint64_t Id() const { return _id; }
    const Source& GetSource() const { return _source; }

    void Replace(Bitmap pixels);

private:
    Vec2i _size;
    Source _source;
    std::uint64_t _id;
};

} // namespace engine
