#pragma once

#include "game/board/items/StickerId.h"

namespace game {

/// The identity that a sticker's visual carries, whose step follows what is on the screen.
class SerializedStickerId {
public:
    SerializedStickerId() = default;
    SerializedStickerId(const StickerId& id) : _id(id) {}

    const StickerId& AsModel() const { return _id; }
    void SetSpriteIndex(int index) { _id.StickerSpriteIndex = index; }
    void SetSpriteType(StickerType type) { _id.StickerType = type; }

    /// The merge rule. It looks at neither the event nor the puzzle.
    bool CheckingConnection(const SerializedStickerId& source) const {
        return EqualsBySticker(source._id) && _id.StickerType == source._id.StickerType &&
               _id.StickerSpriteIndex == source._id.StickerSpriteIndex;
    }
    /// Whether both fill the same slot of the same picture, at whatever step.
    bool EqualsBySticker(const StickerId& id) const { return _id.Id == id.Id && _id.StickerIndex == id.StickerIndex; }

private:
    StickerId _id;
};

} // namespace game
