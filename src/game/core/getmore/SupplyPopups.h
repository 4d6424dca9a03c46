#pragma once

#include "game/core/getmore/GetMorePopup.h"

namespace game {

class TutorialFinger;

/// Offers coins.
class GetMoreSoftPopup final : public GetMorePopup {
public:
    GetMoreSoftPopup();

    void Init(CoreContainer& core);
    void Open(Action onOpen = {}) override;

private:
    friend void LayOut(GetMoreSoftPopup& popup, Ui ui);

    GetMorePrice Offer() const;
    int VideoReward() const override;

    OfferButton _forGems;
};

/// Offers a few gems for a video. The gem counter leads to the shop instead, so no scene has one.
class GetMoreHardPanel final : public GetMorePopup {
public:
    GetMoreHardPanel();

    void Init(CoreContainer& core);
    void Open(Action onOpen = {}) override { OpenOffer(onOpen); }

private:
    int VideoReward() const override { return 25; }
};

void LayOut(GetMoreHardPanel& popup, Ui ui);

/// Tells the farmer that the water has run out, and that the board is where more is found.
class WaterMessagePopup final : public GetMorePopup {
public:
    WaterMessagePopup();

    void Init(CoreContainer& core);
    void Open(Action onOpen = {}) override;
    /// However it closes, its hand goes with it and the farm's own hints come back.
    void Close(Action onClose = {}) override;
    void ForceClose() override;

private:
    friend void LayOut(WaterMessagePopup& popup, Ui ui);

    GetMorePrice Offer() const;
    int VideoReward() const override;
    void OnVideoAnswered(bool earned) override;
    void Buy();
    void Play();
    void ShowFinger(bool show) const;
    bool& IsNeedShown() const;
    int& TutorialState() const;

    OfferButton _forGems;
    Ref<Button> _playButton;
    Ref<TutorialFinger> _playFinger;
};

} // namespace game
