/*
 * Drives the pack panels: it waits for the catalogue, finds the product of the panel's tag, shows
 * its amounts and price, and pays the contents out on a click. Init needs a laid-out panel and
 * starts the wait; until that ends there is no product, and both UpdateState and PayOut return at
 * once.
 */
#include "game/shop/window/ShopPacks.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/shop/catalogue/ProductValues.h"
#include "game/shop/catalogue/PurchaseService.h"
#include "game/shop/window/PurchaseButton.h"
#include "game/shop/window/StoreWindow.h"

namespace game {

void FillCells(const std::vector<Ref<CellResource>>& cells, const std::vector<Content>& contents) {
    // Hiding all cells first clears what an earlier call showed. With 50 of Hard as the only
    // content, the Hard cell comes back with "50" and the Energy cell stays hidden.
    for (const Ref<CellResource>& cell : cells)
        cell->Node().SetActive(false);
    for (const Content& content : contents) {
        const ItemResourceType type = PurchaseService::GetItemResourceType(content.Type);
        const auto cell =
            std::ranges::find_if(cells, [type](const Ref<CellResource>& each) { return each->ResourceType == type; });
        const std::optional<int> count = ProductExtensions::ContentCount(content);
        if (type == ItemResourceType::None || cell == cells.end() || !count)
            continue;
        (*cell)->Text->SetText(std::to_string(*count));
        (*cell)->Node().SetActive(true);
    }
}

void PayOutContents(ItemVisualSpawner& spawner, const std::vector<Content>& contents, Vec2 from,
                    CollectableInitiatorId initiator) {
    for (const Content& content : contents) {
        const ItemResourceType type = PurchaseService::GetItemResourceType(content.Type);
        const std::optional<int> count = ProductExtensions::ContentCount(content);
        if (type != ItemResourceType::None && count)
            spawner.CreateItemsVisual(type, *count, from, initiator);
    }
}

void ShopPackPanel::Init(CoreContainer& core) {
    InitOverlayWindow();
    _core = core;
    _itemVisualSpawner = core.GameManager->UIHolder->ItemVisualSpawner;
    _purchaseService = core.PurchaseService;
    // The panel button is optional, the buy button is not.
    if (PanelButton)
        PanelButton->OnClick.Subscribe(*this, &ShopPackPanel::PayOut);
    BuyButton->Button->OnClick.Subscribe(*this, &ShopPackPanel::PayOut);
    Start(*this, SetUpProduct());
}

Routine ShopPackPanel::SetUpProduct() {
    // The loading panel stays up until UpdateState has a price to show.
    BuyButton->SetActiveLoadingPanel(true);
    co_await _purchaseService->WaitForNativeProductsInitialize();
    _product = _purchaseService->GetProductByTag(_tag);
    // A product without contents would be a pack that pays nothing.
    if (_product && _product->RawProduct.Contents.empty())
        _product.reset();
    // Set whether or not a product was found: from here on Open turns away a panel without one,
    // while before this it lets the panel open and load.
    _isCatalogueKnown = true;
    if (!_product) {
        ForceClose();
        co_return;
    }
    // Minus one shows the price without reporting an opening, as no player opened anything here.
    UpdateState(-1);
    FillCells(Cells, _product->RawProduct.Contents);
}

void ShopPackPanel::Open(Action onOpen) {
    if (_isCatalogueKnown && !_product)
        return;
    OverlayWindow::Open(std::move(onOpen));
}

void ShopPackPanel::UpdateState(int openedByPlayer) {
    if (!_product)
        return;
    if (openedByPlayer != -1)
        YebKitTrack::TrackTagEvent("iap_offer", _product->ProductId(), openedByPlayer, 0, _initiator.AsLogString(), "");
    BuyButton->SetText(_product->Price());
    BuyButton->SetActiveLoadingPanel(false);
}

void ShopPackPanel::PayOut() {
    if (!_product)
        return;
    PayOutContents(*_itemVisualSpawner, _product->RawProduct.Contents, ScreenPointOf(BuyButton->Node()), _initiator);
    OnPaidOut();
}

void ShopNoAdsPack::OnPaidOut() {
    // Marked before the call below, because UpdateScrollRect starts by rebuilding pending layouts:
    // the panel is then settled before the list around it is laid out.
    if (RebuildableLayout)
        MarkForLayout(RectOf(RebuildableLayout));
    _core->GameManager->UIHolder->WindowsStore->UpdateScrollRect();
}

} // namespace game
