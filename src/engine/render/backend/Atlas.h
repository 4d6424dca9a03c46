#pragma once

#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/backend/CellGrid.h"
#include "engine/render/backend/Decoder.h"

namespace engine {

/// The array texture behind an atlas.
class AtlasStorage {
public:
    virtual ~AtlasStorage() = default;

    /// Starts afresh with this many layers.
    virtual void Allocate(int layers) = 0;
    virtual void Upload(const Bitmap& pixels, Vec2i corner, int layer) = 0;
};

/// Decides what lives where in an array texture. A texture comes in at the power-of-two reduction that suits its size
/// on the screen, so one bilinear sample neither shimmers nor wastes memory, and with a rim of repeated pixels, so
/// neighbours never bleed. The least recently used leave first. A frame that does not fit even so is packed afresh,
/// then adds a layer, and once there are no more to add it is drawn softer. Layers that the frames have long done
/// without are given back.
class Atlas {
public:
    /// Cells of a sprite's uv across and up, for Placement::Cells.
    static constexpr int CellsAcross = 8;

    /// Where a texture lies, in fractions of a layer, y down.
    struct Placement {
        Vec2 Corner;
        Vec2 Extent;
        int Layer = 0;
        /// Where the image is not clear, in the sprite's uv, with room for the filter to reach: outside it nothing can
        /// be seen of the image at this level.
        Rect Content{{}, Vec2(1)};
        /// The same in finer grain: a bit for each cell of the uv, along rows from the bottom left, for the cells that
        /// the image is not clear in.
        std::uint64_t Cells = ~std::uint64_t(0);
        /// The rows across the whole image that are opaque, in its uv, less a texel that the filter reaches over.
        Rect OpaqueRows;

        /// The array coordinates of a point of the sprite.
        Vec3 At(Vec2 uv) const { return {Corner + Extent * Vec2(uv.x, 1 - uv.y), Layer}; }
    };

    Atlas(AtlasStorage& storage, int mostLayers, int channels, Decoder& decoder);

    /// Forgets the last frame's requests.
    void BeginFrame() { _requests.clear(); }
    /// Asks for a texture whose longer side will be `shownSide` pixels, and gives a ticket for PlacementOf.
    int Request(const Texture& texture, float shownSide);
    /// Brings in all that was asked for, waiting for the decoder.
    void Resolve();
    const Placement& PlacementOf(int ticket) const { return _requests[ticket].Place; }

    void Prefetch(const Texture& texture);

private:
    struct Wish {
        const Texture* Source;
        float ShownSide;
        Placement Place;
    };

    struct Slot {
        Vec2i Corner;
        Vec2i Size;
        Placement Place;
        std::uint64_t LastUsed;
    };

    /// A texture with at least one level in the atlas.
    struct Resident {
        int Version = 0;
        int LongerSide = 0;
        std::map<int, Slot> Levels;
    };

    /// Gives back the layers that the last frames have not needed.
    void ShedLayers();
    /// Starts afresh, empty, with this many layers.
    void Reallocate(std::size_t layers);
    bool TryResolve();
    bool LoadMissing();
    int LevelFor(int longerSide, const Wish& wish) const;
    bool Grant(Wish& wish);
    bool Load(const Wish& wish, const Pyramid& pyramid);
    std::optional<Vec3i> Claim(Vec2i size);
    /// Gives the layer that gained room; none when everything is in use.
    std::optional<int> EvictOldest();
    void Release(const Slot& slot);

    AtlasStorage& _storage;
    std::size_t _mostLayers;
    int _channels;
    Decoder& _decoder;
    std::vector<CellGrid> _layers{1};
    std::unordered_map<std::uint64_t, Resident> _residents;
    std::vector<Wish> _requests;
    std::vector<Wish*> _missing;
    std::uint64_t _now = 0;
    /// Texels in use in this frame.
    std::int64_t _demand = 0;
    /// Extra halvings of everything, while the frames do not fit.
    int _coarseness = 0;
    /// Frames in a row that fewer layers would have held, and the most layers that any of them needed.
    int _quietFrames = 0;
    std::size_t _mostNeeded = 1;
};

} // namespace engine
