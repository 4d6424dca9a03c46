#pragma once

#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

class ItemVisualSpawner;

/// Warns of an interstitial, and pays a little for sitting through it.
class AdBreakPanel final : public OverlayWindow {
public:
    void Init(CoreContainer& core);
    void GetRewardBreak() const;

private:
    friend void LayOut(AdBreakPanel& panel, Ui ui);

    Ref<SceneNode> _reward;
    Ref<Image> _icon;
    Ref<Label> _textCount;
    Ref<ItemVisualSpawner> _visualSpawner;
    /// None pays nothing.
    ItemResourceType _rewardType = ItemResourceType::Hard;
    int _countBreakReward = 3;
};

} // namespace game
