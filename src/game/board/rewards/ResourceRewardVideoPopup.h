#pragma once

#include "game/board/popups/ItemPopup.h"

namespace game {

class RewardedVideoItem;

/// Offers what a video item holds for watching a video.
class ResourceRewardVideoPopup final : public ItemPopup {
public:
    void Init(CoreContainer& core, StickerSelectorController& selectorController);
    void Setup(RewardedVideoItem& item, float sizeSelector);

    void Open(Action onOpen = {}) override;
    void Close(Action onClose = {}) override;
    void Update() override;

private:
    void VideoUnlock();
    void Pay(const RewardedVideoItem& item) const;

    Ref<RewardedVideoItem> _rewardedVideoItem;
};

} // namespace game
