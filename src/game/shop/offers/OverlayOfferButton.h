#pragma once

#include "game/common/UiForward.h"

namespace game {

class BaseOfferController;

/// The HUD button of a running offer, with its countdown. A tap opens the offer's popup.
class OverlayOfferButton : public Component {
public:
    virtual void Init(Ref<BaseOfferController> offerController);
    void Update() override;
    virtual void Open();
    virtual void Close();
    /// Something has flown onto the button.
    virtual void OnArrivalComplete();

    bool IsShowed = false;
    Ref<engine::Button> Button;
    Ref<Label> TimerText;
    Ref<SceneNode> Animation;

protected:
    Ref<BaseOfferController> _controller;
};

} // namespace game
