#pragma once

#include "game/board/levels/LevelCyclicId.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"

namespace game {

class BackgroundEventTrigger;
class LevelSceneParametres;
class PopupButtonsGroup;
class WaitActivityWrap;

/// Offers to end a card's reload for gems or a video. It leaves the board free, and a touch there closes it.
class LevelReloadSkipPopup final : public OverlayWindow {
public:
    void Init(CoreContainer& core, BackgroundEventTrigger& backgroundEventTrigger);
    void Show(LevelSceneParametres& level, WaitActivityWrap& timer);
    /// Unless it is about another level.
    void Hide(LevelCyclicId id);

    void Open(Action onOpen = {}) override;
    void Close(Action onClose = {}) override;
    void Update() override;

private:
    friend void LayOut(LevelReloadSkipPopup& popup, Ui ui);

    float SecondsLeft() const;
    Routine FollowPrice();
    void SkipForHard();
    void SkipForVideo();

    Ref<Label> _timerText;
    Ref<PopupButtonsGroup> _buttonsGroup;
    Ref<Label> _nameLevelText;
    Ref<Image> _levelImage;

    Ref<CoreContainer> _core;
    Ref<WaitActivityWrap> _timedCartReloadsActivityWrap;
    Ref<LevelSceneParametres> _levelSceneParametres;
    RoutineHandle _priceLoop;
    bool _isShowedRvButton = false;
    int _currentHardPrice = 0;
    float _multiplierHardPrice = 1;
};

} // namespace game
