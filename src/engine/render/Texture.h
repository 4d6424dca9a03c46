#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/Bitmap.h"

namespace engine {

/// Pixels that can be had on demand. Only the renderer ever asks, so a run without one decodes nothing.
class Texture {
public:
    /// Called on any thread, and again after an eviction, with how many times the caller will halve what it gives. It
    /// gives a bitmap, which may come halved once already when that costs less, or throws.
    using Source = std::function<Bitmap(int halvings)>;

    Texture(Vec2i size, Source source);
    explicit Texture(Bitmap pixels);

    /// What is expected of the source, for budgeting before anything is decoded.
    Vec2i Size() const { return _size; }
    /// Never used again for another texture.
    std::uint64_t Id() const { return _id; }
    /// Counts the calls of Replace.
    int Version() const { return _version; }
    const Source& GetSource() const { return _source; }

    void Replace(Bitmap pixels);

private:
    Vec2i _size;
    Source _source;
    std::uint64_t _id;
    int _version = 0;
};

} // namespace engine
