#include "game/shop/catalogue/PurchaseService.h"

namespace game {

Task<> PurchaseService::WaitForNativeProductsInitialize() const {
    co_await Until([this] { return _products != nullptr; });
}

std::optional<RecognizedProduct> PurchaseService::GetProductByTag(ProductTag tag) const {
    for (const Product& product : *_products)
        if (product.Active && product.Tags && std::ranges::count(*product.Tags, tag) > 0)
            return RecognizedProduct{product.ProductIdAndroid};
    return std::nullopt;
}

Task<bool> PurchaseService::BuyProduct(std::string productId, CollectableInitiatorId, bool) const {
    PurchaseStarted.Raise();
    const bool known = std::ranges::count(*_products, productId, &Product::ProductIdAndroid) > 0;
    PurchaseEnded.Raise(known);
    co_return known;
}

} // namespace game
