#pragma once

#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "game/common/UiForward.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/ItemResourceData.h"
#include "game/shop/catalogue/RecognizedProduct.h"

namespace game {

class GameManager;
class InterstitialsController;
class ItemResource;
class ItemVisualSpawner;
class PurchaseButton;
class PurchaseService;
class ResourceData;

/// A card of the shop or of an offer: one product's contents and the one button that gets them, free, paid, for a
/// video or for gems. There is no payment: its paid button pays the contents out at once, each time it is pressed.
class BaseShopCard : public Component {
public:
    /// More height that the card takes in a list beside its own.
    virtual float CurrentHeightOffset() const { return 0; }

    void Init(CoreContainer& core);
    /// Shows a product of the catalogue.
    void Show(const RecognizedProduct& product, bool actuallyShown, CollectableInitiatorId initiatorId);
    /// Shows contents to take for free, with no product.
    void ShowFree(std::vector<Content> contents, CollectableInitiatorId initiatorId);
    void Hide();
    void OnClicked();
    virtual void GetReward();

    const std::optional<RecognizedProduct>& Product() const { return _product; }

    bool IsShowing = true;
    bool LoadResourceIcons = false;
    /// The contents as resources, in order; a content with no count is left out.
    std::vector<ItemResourceData> ItemResourceDatas;
    /// Raised with true after every payout.
    Signal<bool> OnPurchased;

    // For the layout to fill; each button may be absent.
    Ref<Button> _panelButton;
    Ref<PurchaseButton> _buyButton;
    Ref<Button> _getForRvButton;
    Ref<Button> _getForCoinsButton;
    Ref<Label> _coinsPrice;
    Ref<SceneNode> _attentionMark;

protected:
    virtual void InitRelay(CoreContainer& core) = 0;
    virtual void UpdateVisual(bool canPurchase) = 0;
    /// What a card pays and shows of a resource, from what the product says.
    virtual int GetCount(ItemResourceType, int configured) const { return configured; }

    void UpdateView();
    /// Resources of the shown contents with their counts through GetCount.
    void PayOut();

    Ref<CoreContainer> _core;
    Ref<PurchaseService> _purchaseService;
    Ref<ItemVisualSpawner> _itemVisualSpawner;
    Ref<InterstitialsController> _interstitials;
    CollectableInitiatorId _initiator = CollectableInitiatorType::ShopCard;

private:
    void ShowContents();
    void UpdateContentData();
    void EnableButtonByType() const;
    void BindButtons();
    bool TakeCoinsPrice() const;

    std::optional<RecognizedProduct> _product;
    std::vector<Content> _contents;
    RecognizedRequirementType _requirementType = RecognizedRequirementType::Free;
};

/// A pack of one resource, such as gems or energy.
class CurrencyShopCard : public BaseShopCard {
public:
    Ref<Label> _countText;
    std::string _countFormat = "+{0}";
    float _discountAmount = 2;
    Ref<Label> _discountCountText;
    Ref<Label> _discountXCountText;
    Ref<SceneNode> _discountObjects;
    std::vector<Ref<SceneNode>> _discountAdditionalObjects;

protected:
    void InitRelay(CoreContainer&) override {}
    void UpdateVisual(bool canPurchase) override;
    void ShowCount(int count) const;
};

/// A pack of a farm resource, whose amount follows the farm's progress.
class DynamicShopCard final : public CurrencyShopCard {
protected:
    void UpdateVisual(bool canPurchase) override;
    int GetCount(ItemResourceType type, int configured) const override;
};

/// A pack of several resources, a slot each.
class MultiPackShopCard : public BaseShopCard {
public:
    std::vector<Ref<ResourceData>> _slots;
    Ref<SceneNode> _discountObjects;
    std::vector<Ref<SceneNode>> _discountAdditionalObjects;

protected:
    void InitRelay(CoreContainer&) override {}
    void UpdateVisual(bool canPurchase) override;
    int GetCount(ItemResourceType type, int configured) const override;
    virtual void SetSlotCount(const ResourceData& slot, int count) const;
};

/// The farm pack of the seasonal offer, whose farm amounts are multiplied.
class HalloweenMultiPackShopCard final : public MultiPackShopCard {
protected:
    void InitRelay(CoreContainer& core) override;
    int GetCount(ItemResourceType type, int configured) const override;
    void SetSlotCount(const ResourceData& slot, int count) const override;

private:
    int _modificator = 1;
};

/// Gold packs for the album, and the packs that the player holds, to open here.
class AlbumPackShopCard final : public CurrencyShopCard {
public:
    void OpenPack();

    Ref<SceneNode> _openPack;
    Ref<SceneNode> _purchasePanel;
    Ref<Button> _openButton;
    Ref<Label> _remainText;

protected:
    void InitRelay(CoreContainer& core) override;
    void UpdateVisual(bool canPurchase) override;

private:
    void ShowHeld(int count);

    ItemResource* _goldPacks = nullptr;
    Ref<GameManager> _gameManager;
};

} // namespace game
