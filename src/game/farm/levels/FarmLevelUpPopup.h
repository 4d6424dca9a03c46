#pragma once

#include <vector>

#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/config/FarmLevelConfig.h"

namespace game {

class FarmController;
class RewardItemView;

/// A new farm level: the plants that it opens in the shop, and its reward, paid when the window is closed.
class FarmLevelUpPopup final : public OverlayWindow {
public:
    void Init(CoreContainer& core, FarmController& farm);
    void Open(Action onOpen = {}) override;
    /// Shows and pays the reward of that level; `onClosed` runs once it is paid.
    void OpenLevel(int level, Action onClosed);

private:
    friend void LayOut(FarmLevelUpPopup& popup, Ui ui);

    RewardItemView& TakeCell();
    void GetRewards();

    Ref<SceneNode> _cellParent;
    Ref<Label> _title;
    Ref<Button> _claimButton;
    std::vector<Ref<RewardItemView>> _cells;
    LevelRewardData _reward;
    int _level = 0;
    Action _onClosed;
    Ref<CoreContainer> _core;
    Ref<FarmController> _farm;
    bool _bound = false;
};

} // namespace game
