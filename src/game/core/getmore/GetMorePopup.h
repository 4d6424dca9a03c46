#pragma once

#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/config/ItemResourcesSetup.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

/// One way to get more: a button with what it gives and what it costs. A layout fills the parts that it has.
struct OfferButton {
    /// Shows "x100" or "+100", and the price or else that it is free.
    void Show(char sign, GetMorePrice offer) const;

    Ref<engine::Button> Button;
    Ref<SceneNode> Finger;
    Ref<Label> CountText;
    Ref<Label> ButtonCountText;
    Ref<SceneNode> FreePanel;
    Ref<SceneNode> PricePanel;
};

/// The base of the popups that offer more of a resource, for gems or for a video.
class GetMorePopup : public OverlayWindow {
public:
    struct Terms {
        ItemResourceType Resource;
        CollectableInitiatorType Initiator;
        const char* PlaceId;
        /// Keeps the taps that emptied the resource from also closing the popup.
        float CloseBlockSeconds = 0.6f;
    };

    /// Ignored for a moment after opening.
    void Close(Action onClose = {}) override;

    /// For the layout to fill.
    OfferButton Video;

protected:
    explicit GetMorePopup(Terms terms) : _terms(terms) {}

    void InitOffer(CoreContainer& core);
    /// Opens the window, starts the closing block and reports the video on offer.
    void OpenOffer(Action onOpen);
    bool IsClosingBlocked() const;
    const ItemResourcesSetup& Setup() const;
    bool CanAfford(int price) const;
    /// Points at `buy` when the player can pay for it, and else at the video.
    void PointAt(const OfferButton& buy, int price) const;
    /// Short of gems it opens the shop instead, and answers false.
    bool TryBuy(const OfferButton& from, GetMorePrice offer) const;

    virtual int VideoReward() const = 0;
    virtual void OnVideoAnswered(bool /*earned*/) {}

    Ref<CoreContainer> _core;

private:
    void WatchVideo();
    void PayOut(const OfferButton& from, int count) const;

    Terms _terms;
    double _closeBlockedUntil = 0;
};

} // namespace game
