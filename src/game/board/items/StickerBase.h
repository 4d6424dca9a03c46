#pragma once

#include "game/board/visuals/BaseStickerVisual.h"

namespace game {

class Sticker;

/// The base of every sticker's logic: it owns a visual, and with it an identity.
class StickerBase : public Component {
public:
    /// No sticker has more steps, so that its worth fits an int.
    static constexpr int MaxStep = 30;

    BaseStickerVisual& Visual() const { return *_stickerVisual; }
    const game::SerializedStickerId& SerializedStickerId() const { return Visual().SerializedStickerId; }
    const StickerId& Id() const { return SerializedStickerId().AsModel(); }
    /// How many fresh stickers it is worth.
    int GetBaseStickerCount() const { return 1 << std::clamp(Id().StickerSpriteIndex, 0, MaxStep); }

    virtual bool BlockDragging() const { return false; }
    virtual void MergeWith(Sticker& /*other*/) {}
    virtual void DestroySticker() {}
    virtual void SetStickerDragging(bool /*drag*/) {}

protected:
    Ref<BaseStickerVisual> _stickerVisual;
};

/// Does nothing; older templates name it.
class LegacyGhostSticker final : public StickerBase {};

} // namespace game
