#pragma once

#include "bake/Cache.h"
#include "bake/Placement.h"
#include "bake/Sprite.h"
#include "bake/art/PictureArt.h"

namespace bake {

// Every sticker's image is this many world units along its longer side, and its drawing five sixths of that.
inline constexpr float StickerUnits = 6;
inline constexpr int UsualStickerPixels = 384;

// Turns drawings into sprites, through the cache. `pixels` and `units` both measure the image's longer side.
class Studio {
public:
    explicit Studio(const Cache& cache) : _cache(cache) {}

    // The drawing's whole view, as it is.
    Sprite Picture(const Drawing& drawing, int pixels, float units) const;
    Sprite Icon(const Drawing& drawing, int pixels, float units) const;
    // Three sprites: the name, "name.line" and "name.bare".
    Sprites Sticker(const std::string& name, const Drawing& drawing, int pixels, float units) const;
    Sprite Scene(const std::string& elements, const Box& view, PictureForm form, int pixels, float units) const;

private:
    const Cache& _cache;
};

} // namespace bake
