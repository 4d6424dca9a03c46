#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/async/Routine.h"
#include "engine/base/Signal.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/ItemResourceType.h"
#include "game/shop/catalogue/RecognizedProduct.h"

namespace game {

class CoreContainer;
class IStoreService;

/// The game's catalogue: once a game-scene load it lists every configured product through the store, recognises it,
/// and answers the lookups of the shop, the offers and the book. Until it is ready, wait for it before asking.
class PurchaseService final : public Component {
public:
    PurchaseService();
    ~PurchaseService() override;

    /// Builds the store over the configuration and the save, and initialises the catalogue once the store is ready.
    void StartCatalogue(CoreContainer& core);
    /// Lists and recognises in the background. A product that cannot be recognised is logged and left out.
    void Init(IStoreService& store);

    bool AreNativeProductsInitialized() const;
    Task<> WaitForNativeProductsInitialize() const;

    /// Empty until the catalogue is ready; then fixed for the rest of the scene.
    std::span<const RecognizedProduct> AllRecognizedProducts() const;
    /// The first active product with all the tags.
    std::optional<RecognizedProduct> GetProductByTag(std::span<const ProductTag> tags) const;
    std::optional<RecognizedProduct> GetProductByTag(ProductTag tag) const { return GetProductByTag({&tag, 1}); }
    Task<std::optional<RecognizedProduct>> GetProductAsync(std::string productId) const;
    /// Null for an unknown product.
    const std::vector<Content>* GetProductContent(std::string_view productId) const;
    /// The one mapping from a content's type to what it grants; None for one that grants no resource.
    static ItemResourceType GetItemResourceType(std::string_view contentType);

    /// There is no payment: this reports a purchase of a known product at once, and pays nothing out.
    Task<bool> BuyProduct(std::string productId, CollectableInitiatorId fromWindow, bool openedByUser) const;

    Signal<> PurchaseStarted;
    Signal<bool> PurchaseEnded;
    Signal<> OnStoreLoaded;
    Signal<std::string> OnStoreLoadFailed;

private:
    const RecognizedProduct* Find(std::string_view productId) const;
    Routine InitCatalogue();
    Routine Recognize();

    std::unique_ptr<IStoreService> _ownStore;
    IStoreService* _store = nullptr;
    std::optional<std::vector<RecognizedProduct>> _allRecognizedProducts;
};

} // namespace game
