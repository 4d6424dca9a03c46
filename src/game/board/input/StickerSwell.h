#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/Prelude.h"

namespace game {

class FieldObjectHolder;
class Sticker;

/// Makes the stickers round a carried one swell a little. It costs nothing once they have all settled.
class StickerSwell {
public:
    /// Looks for the stickers near `carried` anew, if that has moved far enough.
    void Refresh(Vec2 carried, const FieldObjectHolder& board);
    /// Eases them towards their size; with nothing carried, back to normal.
    void Step(std::optional<Vec2> carried);

private:
    std::vector<Ref<Sticker>> _dragScaledStickers;
    Vec2 _lastRefreshPos;
};

} // namespace game
