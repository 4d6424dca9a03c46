#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/shop/catalogue/Product.h"

namespace game {

// TODO(shop): the recognised entry, with the store's price.
struct RecognizedProduct {
    std::string ProductId;
    std::string Price = "Buy";
};

// TODO(shop): the recognised and filtered catalogue. Until then it answers from the configured products as they stand.
class PurchaseService final : public Component {
public:
    void Init(const std::vector<Product>& products) { _products = &products; }

    Task<> WaitForNativeProductsInitialize() const;
    /// The first active product with the tag.
    std::optional<RecognizedProduct> GetProductByTag(ProductTag tag) const;
    /// True for a known product. Paying out is the caller's.
    Task<bool> BuyProduct(std::string productId, CollectableInitiatorId fromWindow, bool openedByUser) const;

    Signal<> PurchaseStarted;
    Signal<bool> PurchaseEnded;

private:
    const std::vector<Product>* _products = nullptr;
};

} // namespace game
