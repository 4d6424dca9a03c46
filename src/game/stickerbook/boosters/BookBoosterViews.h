#pragma once

#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/stickerbook/boosters/BookBoosterId.h"

namespace game {

/// A booster's button in the sticking panel.
class BookBoosterButtonView final : public Component {
public:
    /// Logical pixels: its side, and how far its centre stands above the tray's top edge.
    static constexpr float Side = 136;
    static constexpr float Rise = 14;

    void Init(Action clickHandler);
    void SetVisible(bool visible) const { Node().SetActive(visible); }
    void SetCount(int count) const;
    void SetBusy(bool busy) const { _glow->SetActive(busy); }
    void SetTutorialVisible(bool visible) const { _tutorialFinger->SetActive(visible); }

    BookBoosterId BoosterId{};

private:
    friend void LayOut(BookBoosterButtonView& view, Ui ui);

    Ref<Button> _button;
    Ref<Label> _countText;
    Ref<SceneNode> _plusPanel;
    Ref<SceneNode> _countPanel;
    Ref<SceneNode> _glow;
    Ref<SceneNode> _tutorialFinger;
};

/// Introduces a booster. Any closing but a forced one is reported.
class BookBoosterInfoPopup final : public OverlayWindow {
public:
    void Init(int startAmount, Action closeHandler);
    void Close(Action onClose = {}) override;

    BookBoosterId BoosterId{};

private:
    friend void LayOut(BookBoosterInfoPopup& popup, Ui ui);

    Ref<Label> _amountText;
    Action _closeHandler;
};

/// Sells a pack of one booster for gems.
class BookBoosterPopupView final : public OverlayWindow {
public:
    void Init(Action confirmHandler, Action closeHandler);
    void ShowPurchase(int buyHardPrice, int buyAmount);
    Vec2 GetRewardSpawnScreenPosition() const;

    BookBoosterId BoosterId{};

private:
    friend void LayOut(BookBoosterPopupView& popup, Ui ui);

    Ref<Button> _actionButton;
    Ref<Label> _amountText;
    Ref<Label> _priceText;
};

/// As the player reads it.
const char* BoosterName(BookBoosterId id);

} // namespace game
