#pragma once

#include "game/common/windows/OverlayWindow.h"

namespace game {

class CoreContainer;
class Ui;

/// Offers a boost for a video.
class RewardedMessagePopup final : public OverlayWindow {
public:
    void Init(CoreContainer& core);

    Signal<> Rewarded;

    // Filled by the layout of the boost that it offers.
    Ref<Button> RewardButton;
};

/// A boost's offer: its title, picture and what it does.
void LayOut(RewardedMessagePopup& popup, Ui ui, const char* title, const char* icon, const char* text);

} // namespace game
