/*
 * Turns the store's product list into the scene's catalogue and serves lookups from it.
 * StartCatalogue builds the store and waits for it, Init keeps a pointer to it, and Recognize
 * lists and recognises the products in a background routine. The optional vector it fills is what
 * the lookups share: without a value the catalogue is not ready, while an empty vector is a ready
 * catalogue with no products.
 */
#include "game/shop/catalogue/PurchaseService.h"

#include <fmt/format.h>

#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/shop/catalogue/StoreService.h"

namespace game {
namespace {

struct ContentResource {
    std::string_view Type;
    ItemResourceType Resource;
};

// Compared whole and with case, so "hard" gives Hard but "Hard" matches no row.
constexpr ContentResource ContentResources[] = {
    {"energy", ItemResourceType::Energy},
    {"hard", ItemResourceType::Hard},
    {"soft", ItemResourceType::Soft},
    {"water", ItemResourceType::Water},
    {"event_energy", ItemResourceType::EventEnergy},
    {"power_booster", ItemResourceType::PowerBooster},
    {"skip_timer_booster", ItemResourceType::TimeSkipBooster},
    {"auto_merge_booster", ItemResourceType::AutoMergeBooster},
    {"energy_loot_box", ItemResourceType::EnergyLootBox},
    {"hard_loot_box", ItemResourceType::HardLootBox},
    {"color_sphere", ItemResourceType::ColorSphere},
    {"puzzle", ItemResourceType::PuzzleItem},
    {"AlbumGoldPack", ItemResourceType::AlbumGoldPack},
};

} // namespace

// Defined here because the header only declares IStoreService, and the unique_ptr needs the full
// type to delete the store.
PurchaseService::PurchaseService() = default;
PurchaseService::~PurchaseService() = default;

// The store keeps a pointer to the buffered storage, so the core's storage must outlive this
// component's store.
void PurchaseService::StartCatalogue(CoreContainer& core) {
    _ownStore = std::make_unique<StoreService>(std::make_unique<DefaultProductsProvider>(core),
                                               DefaultStorageProvider(core.GetCoreBufferedStorage()),
                                               std::make_unique<DefaultFilterBaseProvider>());
    Start(*this, InitCatalogue());
}

Routine PurchaseService::InitCatalogue() {
    co_await Until([this] { return _ownStore->Initialized(); });
    Init(*_ownStore);
}

void PurchaseService::Init(IStoreService& store) {
    _store = &store;
    Start(*this, Recognize());
}

// An explicit filter is passed because a null one would bring in the default availability rules.
// If the listing throws, the catalogue gets no value: readiness does not change, and listeners get
// OnStoreLoadFailed in place of OnStoreLoaded.
Routine PurchaseService::Recognize() {
    std::vector<Product> listed;
    try {
        listed = co_await _store->ListAsync(std::make_shared<EmptyFilter>());
    } catch (const std::exception& failure) {
        Logger::Debug(fmt::format("Store.Init failed: {}", failure.what()));
        OnStoreLoadFailed.Raise(failure.what());
        co_return;
    }
    std::vector<RecognizedProduct> recognized;
    for (Product& product : listed) {
        // Copied before the product is moved away, since the catch below still needs the id for
        // its message.
        const std::string id = product.ProductId();
        try {
            recognized.push_back(RecognizedProduct::RecognizeProduct(std::move(product)));
        } catch (const std::exception& failure) {
            Logger::ErrorBy(*this, fmt::format("Product {} is left out: {}", id, failure.what()));
        }
    }
    // Set in one step after the loop, and before the signal, so no lookup sees a half-filled list
    // and listeners can query at once.
    _allRecognizedProducts = std::move(recognized);
    OnStoreLoaded.Raise();
}

bool PurchaseService::AreNativeProductsInitialized() const {
    return _store && _store->Initialized() && _allRecognizedProducts;
}

Task<> PurchaseService::WaitForNativeProductsInitialize() const {
    co_await Until([this] { return AreNativeProductsInitialized(); });
}

std::span<const RecognizedProduct> PurchaseService::AllRecognizedProducts() const {
    if (!_allRecognizedProducts)
        return {};
    return *_allRecognizedProducts;
}

// Gives a copy, which stays valid apart from the catalogue. Before the catalogue is ready the span
// is empty, so the answer is nullopt, the same as for no match.
std::optional<RecognizedProduct> PurchaseService::GetProductByTag(std::span<const ProductTag> tags) const {
    const CompositeFilter filter(
        {std::make_shared<TagsFilter>(std::vector(tags.begin(), tags.end())), std::make_shared<ActiveFilter>()});
    for (const RecognizedProduct& product : AllRecognizedProducts())
        if (filter.Apply(product.RawProduct))
            return product;
    return std::nullopt;
}

// The id is taken by value because the coroutine still reads it after the wait, when a caller's
// string could be gone.
Task<std::optional<RecognizedProduct>> PurchaseService::GetProductAsync(std::string productId) const {
    co_await WaitForNativeProductsInitialize();
    const RecognizedProduct* found = Find(productId);
    co_return found ? std::optional(*found) : std::nullopt;
}

// The pointer leads into the catalogue's own vector, so it holds only as long as that vector is
// not replaced.
const std::vector<Content>* PurchaseService::GetProductContent(std::string_view productId) const {
    if (const RecognizedProduct* found = Find(productId))
        return &found->RawProduct.Contents;
    Logger::Debug(fmt::format("Неизвестный продукт {}", productId));
    return nullptr;
}

const RecognizedProduct* PurchaseService::Find(std::string_view productId) const {
    for (const RecognizedProduct& product : AllRecognizedProducts())
        if (product.ProductId() == productId)
            return &product;
    return nullptr;
}

ItemResourceType PurchaseService::GetItemResourceType(std::string_view contentType) {
    for (const ContentResource& known : ContentResources)
        if (known.Type == contentType)
            return known.Resource;
    Logger::Debug(fmt::format("Logic for product '{}' not found", contentType));
    return ItemResourceType::None;
}

// Both signals are raised for an unknown id too, with false in the second, so a listener that
// reacts to the start also gets its end.
Task<bool> PurchaseService::BuyProduct(std::string productId, CollectableInitiatorId, bool) const {
    PurchaseStarted.Raise();
    const bool known = Find(productId) != nullptr;
    PurchaseEnded.Raise(known);
    co_return known;
}

} // namespace game
