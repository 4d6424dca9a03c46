#pragma once

#include <optional>

#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/ItemResourceType.h"
#include "game/shop/catalogue/RecognizedProduct.h"

namespace game {

class ItemVisualSpawner;
class PurchaseButton;
class PurchaseService;

/// One amount of a pack panel.
class CellResource final : public Component {
public:
    game::ItemResourceType ResourceType = ItemResourceType::None;
    Ref<engine::Image> Image;
    Ref<Label> Text;
};

/// Shows each content that grants a resource in the first cell of that resource, and hides the cells left over.
void FillCells(const std::vector<Ref<CellResource>>& cells, const std::vector<Content>& contents);
/// Pays each content that grants a resource, passing over the others, such as "noAds".
void PayOutContents(ItemVisualSpawner& spawner, const std::vector<Content>& contents, Vec2 from,
                    CollectableInitiatorId initiator);

/// A panel at the top of the shop with the one product of its tag, which its buttons pay out.
class ShopPackPanel : public OverlayWindow {
public:
    void Init(CoreContainer& core);
    /// Reports the opening unless it is -1, and shows the price.
    void UpdateState(int openedByPlayer);
    /// Once the catalogue is known, a pack without a product that pays something stays closed.
    void Open(Action onOpen = {}) override;

    std::vector<Ref<CellResource>> Cells;
    Ref<PurchaseButton> BuyButton;
    Ref<Button> PanelButton;

protected:
    ShopPackPanel(ProductTag tag, CollectableInitiatorType initiator) : _tag(tag), _initiator(initiator) {}

    virtual void OnPaidOut() {}

    Ref<CoreContainer> _core;

private:
    Routine SetUpProduct();
    void PayOut();

    ProductTag _tag;
    CollectableInitiatorId _initiator;
    Ref<ItemVisualSpawner> _itemVisualSpawner;
    Ref<PurchaseService> _purchaseService;
    std::optional<RecognizedProduct> _product;
    bool _isCatalogueKnown = false;
};

/// Energy and gems in one pack.
class ShopLuckyPack final : public ShopPackPanel {
public:
    ShopLuckyPack() : ShopPackPanel(ProductTag::LuckyPack, CollectableInitiatorType::ShopLuckyPack) {}
};

/// The no-ads product, for its gems and energy.
class ShopNoAdsPack final : public ShopPackPanel {
public:
    ShopNoAdsPack() : ShopPackPanel(ProductTag::NoAds, CollectableInitiatorType::NoAdsShop) {}

    Ref<SceneNode> RebuildableLayout;

protected:
    void OnPaidOut() override;
};

void LayOut(ShopLuckyPack& panel, Ui ui);
void LayOut(ShopNoAdsPack& panel, Ui ui);

} // namespace game
