#pragma once

#include <vector>

#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/ItemResourceData.h"
#include "game/events/StagedTutorialPopup.h"
#include "game/shop/catalogue/Product.h"

namespace game {

class BaseDeliveryMapEventController;
struct BattlePassLevel;

/// Shows what an arrived pack holds, and pays it once: as it is when closed, or twice after a video.
class DeliveryEventRewardPopup final : public OverlayWindow {
public:
    static constexpr const char* DoubleRewardPlacement = "ad_rewarded_delivery_double_reward";

    void Init(CoreContainer& core);
    /// A missing level shows no reward, and closing it still deals the pack.
    void ShowRewardPopup(BaseDeliveryMapEventController& controller, const BattlePassLevel* level, int countStickers);
    void Open(Action onOpen = {}) override;
    /// Pays the single reward, unless this showing has paid already.
    void Close(Action onClose = {}) override;

    const std::vector<ItemResourceData>& Rewards() const { return _rewards; }

private:
    friend void LayOut(DeliveryEventRewardPopup& popup, Ui ui);

    void ResolveRewards();
    void ShowCells() const;
    void GetRewards(bool isDouble);
    void DoubleClick();

    Ref<Button> _doubleRvButton;
    std::vector<Ref<Image>> _resourceIcons;
    std::vector<Ref<Label>> _resourceCounts;
    std::vector<Ref<SceneNode>> _resources;
    Ref<Label> _stickersData;

    Ref<CoreContainer> _core;
    Ref<BaseDeliveryMapEventController> _controller;
    std::vector<Content> _contents;
    std::vector<ItemResourceData> _rewards;
    CollectableInitiatorId _initiator{CollectableInitiatorType::Bubble};
    /// Counts the showings, so that an answer for an earlier one pays nothing.
    int _showing = 0;
    bool _paid = true;
};

} // namespace game
