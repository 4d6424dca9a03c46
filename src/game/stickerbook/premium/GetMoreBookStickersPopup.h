/*
 * Declares the popup that offers additional stickers, with widgets that LayOut fills in through
 * friendship and state that lasts for one opening.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"

namespace game {

class PremiumOffer;
class StickerBookContainerBase;
class StickerBookPicture;

/// Offers the premium stickers when a picture has just been finished. Closing it ends the level without them.
class GetMoreBookStickersPopup final : public OverlayWindow {
public:
    static constexpr const char* AnimationOpenGetMoreStickers = "GetMoreStickersOpen";

    void Init(CoreContainer& core, StickerBookContainerBase& book);
    void OpenGetMoreBookStickersPopup(const StickerBookPicture& picture);
    void Close(Action onClose = {}) override;

private:
    friend void LayOut(GetMoreBookStickersPopup& popup, Ui ui);

    Routine OpenReward();

    Ref<Label> _countStickersText;
    Ref<ClipPlayer> _panelAnimations;
    Ref<SceneNode> _stickerHolderTransform;
    std::vector<Ref<Image>> _previews;
    Ref<PremiumOffer> _offer;

    Ref<CoreContainer> _coreContainer;
    Ref<StickerBookContainerBase> _stickerBookContainer;
    // Refilled on each opening; gives the previews, the count in the text and the icons that fly
    // out.
    std::vector<Sprite> _stickerVisuals;
    // True for the first 0.4 seconds after opening, and beyond that for a free offer.
    bool _isDisableClosing = false;
};

} // namespace game
