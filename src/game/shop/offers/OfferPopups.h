#pragma once

#include <vector>

#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/timers/WaitActivityWrap.h"
#include "game/shop/offers/BaseOfferPopup.h"

namespace game {

class BaseShopCard;
class ItemVisualSpawner;
class PurchaseButton;
class PurchaseService;
class CellResource;

/// An offer's popup that shows the catalogue's products of one kind on its cards.
class CardOfferPopup : public BaseOfferPopup {
public:
    void UpdateOffer(std::span<const RecognizedProduct> products) override;
    bool HasOffer(std::span<const RecognizedProduct> products) const override;
    void Open(Action onOpen = {}) override;
    void Update() override;

    std::vector<Ref<BaseShopCard>> Cards;
    Ref<Label> TimerText;

protected:
    CardOfferPopup(RecognizedContentType contentType, CollectableInitiatorType initiator)
        : _contentType(contentType), _initiator(initiator) {}

    void InitRelay() override;
    virtual void AfterReported() {}
    void RefreshCards();

    std::vector<RecognizedProduct> _products;

private:
    RecognizedContentType _contentType;
    CollectableInitiatorId _initiator;
};

/// The first offer that a new player sees.
class WelcomeOfferPopup final : public CardOfferPopup {
public:
    WelcomeOfferPopup() : CardOfferPopup(RecognizedContentType::WelcomeOffer, CollectableInitiatorType::WelcomeOffer) {}

protected:
    void InitRelay() override;
};

/// The offer that follows the welcome offer and comes back every few levels.
class SpecialOfferPopup final : public CardOfferPopup {
public:
    SpecialOfferPopup() : CardOfferPopup(RecognizedContentType::SpecialOffer, CollectableInitiatorType::SpecialOffer) {}

    void UpdateOffer(std::span<const RecognizedProduct> products) override;

protected:
    void AfterReported() override { OpenedByPlayer = false; }
};

/// The seasonal farm pack, which closes once it is bought.
class HalloweenFarmPackOfferPopup final : public CardOfferPopup {
public:
    HalloweenFarmPackOfferPopup()
        : CardOfferPopup(RecognizedContentType::HalloweenFarmPackOffer,
                         CollectableInitiatorType::HalloweenFarmPackOfferPopup) {}

protected:
    void InitRelay() override;
    void AfterReported() override { UpdateOffer(_products); }
};

/// A HUD button that opens the special offer while its timer runs. Nothing binds one yet.
class SpecialOfferButton final : public Component {
public:
    void Init(Ref<SpecialOfferPopup> popup, Ref<OffersActivityWrap> timer);
    void Update() override;
    void Show() const;
    void Hide() const;
    bool InProgress() const;

    Ref<engine::Button> Button;
    Ref<Label> TimerText;

private:
    Ref<SpecialOfferPopup> _popup;
    Ref<OffersActivityWrap> _timer;
};

/// Offers the no-ads product for its gems and energy; it does not stop ads.
class NoAdsOfferPanel final : public OverlayWindow {
public:
    void Init(CoreContainer& core, RecognizedProduct product);
    void Open(Action onOpen = {}) override;

    /// Set by the HUD button before it opens the panel.
    bool OpenAsUser = false;
    Ref<PurchaseButton> BuyButton;
    std::vector<Ref<CellResource>> Cells;

private:
    void ShowPrice() const;
    std::vector<Content> Contents() const;
    void PayOut();

    Ref<CoreContainer> _container;
    Ref<PurchaseService> _purchaseService;
    Ref<ItemVisualSpawner> _itemVisualSpawner;
    std::optional<RecognizedProduct> _product;
    CollectableInitiatorId _initiator = CollectableInitiatorType::NoAdsOfferPanel;
};

void LayOut(WelcomeOfferPopup& popup, Ui ui);
void LayOut(SpecialOfferPopup& popup, Ui ui);
void LayOut(HalloweenFarmPackOfferPopup& popup, Ui ui);
void LayOut(NoAdsOfferPanel& panel, Ui ui);

} // namespace game
