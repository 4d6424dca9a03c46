#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/shop/offers/BaseOfferController.h"
#include "game/shop/offers/BaseOfferPopup.h"
#include "game/shop/window/ShopCards.h"

namespace game {

class GameManager;
class ResourceData;
class StoreWindow;
struct TreasureTrailOffer;
struct TreasureTrailProperties;

/// The trail's offer, which comes back by its repeat rule until every step is taken.
class TreasureTrailOfferController final : public BaseOfferController {
protected:
    void InitRelay() override;
    void RepeatOpeningTimerActivation() override;

private:
    Ref<class TreasureTrailOfferPopup> _popup;
};

/// One step of the trail on a card: free contents, or a product of the catalogue.
class TrailOfferButton final : public BaseShopCard {
public:
    /// How the reward cells sit for a number of them.
    struct CellSettings {
        Vec2 CellSize;
        int HorizontalMaxCount = 1;
        float Size = 1;
    };

    void SetDefaultCard() const;
    void SetBlockedCard() const;
    void SetEmptyCard() const;
    void SetIapCard() const;

    std::vector<CellSettings> Cells;
    Ref<GridLayout> Grid;
    std::vector<Ref<ResourceData>> RewardCells;
    Ref<engine::Image> Background;
    Sprite DefaultBackground;
    Sprite BlackBackground;
    Sprite PaidBackground;
    Ref<SceneNode> DefaultPanel;
    Ref<SceneNode> Blocked;
    Ref<SceneNode> Empty;
    Ref<SceneNode> Discount;
    std::vector<Ref<SceneNode>> AdditionalDiscounts;

protected:
    void InitRelay(CoreContainer& core) override;
    void UpdateVisual(bool canPurchase) override;

private:
    void SetLook(bool panel, bool blocked, bool empty, bool tappable, const Sprite& background) const;

    Ref<GameManager> _gameManager;
};

/// The trail's window: the next step on the first card, which alone can be taken, and the steps after it, locked.
class TreasureTrailOfferPopup final : public BaseOfferPopup {
public:
    void UpdateOffer(std::span<const RecognizedProduct> products) override;
    void Open(Action onOpen = {}) override;
    void Close(Action onClose = {}) override;
    void Update() override;
    bool IsAllProductPurchased() const;

    std::vector<Ref<TrailOfferButton>> Cards;
    Ref<Label> TimerText;

protected:
    void InitRelay() override;

private:
    void RefreshSteps();
    const RecognizedProduct* FindStepProduct(const std::vector<ProductTag>& tags) const;
    void OnStepTaken(int index);

    std::vector<RecognizedProduct> _products;
    CollectableInitiatorId _initiator = CollectableInitiatorType::TreasureTrailOffer;
    const TreasureTrailOffer* _trail = nullptr;
    TreasureTrailProperties* _progress = nullptr;
    std::vector<RecognizedProduct> _paidOnShow;
    /// The step on each card, in card order; none for an empty card.
    std::vector<std::optional<int>> _stepOnCard;
};

/// The trail's entry in the shop, while it runs.
class TreasureTrailOfferShop final : public BaseOfferPopup {
public:
    void Open(Action onOpen = {}) override;
    void Update() override;
    void ButtonOpenOffer();

    std::vector<Ref<engine::Button>> Buttons;
    Ref<Label> TimerText;

protected:
    void InitRelay() override;

private:
    Ref<StoreWindow> _storeWindow;
};

void LayOut(TreasureTrailOfferPopup& popup, Ui ui);
void LayOut(TreasureTrailOfferShop& panel, Ui ui);

} // namespace game
