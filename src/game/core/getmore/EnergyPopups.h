#pragma once

#include "game/core/getmore/GetMorePopup.h"

namespace game {

/// What the energy popups share: each buy raises the price, and leaving empty-handed lets the offers show themselves.
class EnergyPopup : public GetMorePopup {
public:
    void Close(Action onClose = {}) override;

protected:
    using GetMorePopup::GetMorePopup;

    void Buy(const OfferButton& from, GetMorePrice offer);
    void OnVideoAnswered(bool) override { _purchaseComplete = true; }
    int VideoReward() const override;
    virtual const std::vector<GetMorePrice>& Prices() const { return Setup().GetMoreEnergyPrices; }
    virtual int& BuyCounter() const;

    bool _purchaseComplete = false;
};

/// Sells one amount, at the price that the buys so far have reached.
class ClassicEnergyPopup : public EnergyPopup {
public:
    void Init(CoreContainer& core);
    void Open(Action onOpen = {}) override;

    /// For the layout to fill.
    OfferButton ForGems;

protected:
    using EnergyPopup::EnergyPopup;

private:
    GetMorePrice _price;
};

/// The classic popup for energy. While it is open it borrows the farm's button, as another way to spend the wait.
class GetMoreEnergyPanel final : public ClassicEnergyPopup {
public:
    GetMoreEnergyPanel();

    void Open(Action onOpen = {}) override;
    void Close(Action onClose = {}) override;

    Ref<SceneNode> FarmButtonAnchor;
};

/// The classic popup for event energy, with prices of its own.
class GetMoreEventEnergyPanel final : public ClassicEnergyPopup {
public:
    GetMoreEventEnergyPanel();

private:
    int VideoReward() const override { return ItemResourcesSetup::DefaultEnergyRVReward; }
    const std::vector<GetMorePrice>& Prices() const override { return Setup().GetMoreEventEnergyPrices; }
    int& BuyCounter() const override;
};

/// One price card.
struct EnergyCardPanel : OfferButton {
    Ref<SceneNode> Root;
};

/// Shows every energy price at once, as cards. The one for event energy differs only in what it pays.
class NewGetMoreEnergyPanel final : public EnergyPopup {
public:
    explicit NewGetMoreEnergyPanel(ItemResourceType resource);

    void Init(CoreContainer& core);
    void Open(Action onOpen = {}) override;

    /// For the layout to fill. Prices beyond these are not on sale.
    std::array<EnergyCardPanel, 5> Cards;

private:
    std::size_t CardCount() const { return std::min(Cards.size(), Prices().size()); }
    void UpdateFingers() const;
};

void LayOut(GetMoreEnergyPanel& popup, Ui ui);
void LayOut(GetMoreEventEnergyPanel& popup, Ui ui);
void LayOut(NewGetMoreEnergyPanel& popup, Ui ui, ItemResourceType resource);

} // namespace game
