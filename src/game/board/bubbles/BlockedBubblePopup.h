#pragma once

#include "game/board/popups/ItemPopup.h"

namespace game {

class Bubble;

/// Shows a bubble's price and time, and unlocks it.
class BlockedBubblePopup final : public ItemPopup {
public:
    void Init(CoreContainer& core, StickerSelectorController& selectorController);
    void SetupBlockedBubble(Bubble& bubble, float sizeSelector);

    void Open(Action onOpen = {}) override;
    void Close(Action onClose = {}) override;
    void Update() override;

private:
    void HardBuyUnlock();
    void VideoUnlock();

    Ref<Bubble> _bubble;
    bool _isShowedRvButton = false;
};

} // namespace game
