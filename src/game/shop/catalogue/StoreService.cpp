/*
 * Lists the configured products that pass a filter and binds each to its entry in the platform's
 * store. The products come from a copy of the configuration, the history from the save. A caller
 * passes its own filter, passes null for the default rules, or passes tags to narrow those rules;
 * all of these end in the same filtering loop.
 */
#include "game/shop/catalogue/StoreService.h"

#include "engine/base/Global.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreBufferedStorage.h"
#include "game/core/save/CoreProperties.h"
#include "game/shop/catalogue/ProductValues.h"

namespace game {
namespace {

// Looks the store service up on each call, and a missing service gives the same nullopt as an
// unknown product.
std::optional<NativeStoreEntry> FindInStore(const std::string& productId) {
    const NativeStore* store = FindService<NativeStore>();
    return store ? store->FindEntry(productId) : std::nullopt;
}

} // namespace

DefaultProductsProvider::DefaultProductsProvider(const CoreContainer& core)
    : _products(core.ConfigParams().Store.Products) {}

Task<std::vector<Product>> DefaultProductsProvider::ProductsAsync() const {
    co_return _products;
}

Task<> DefaultFilterBaseProvider::RefreshAsync() {
    const CoreProperties& save = CoreContainer::Instance()->Save();
    _hard = save.GemCount;
    _soft = save.EnergyCount;
    co_return;
}

Task<const PurchaseHistory*> DefaultStorageProvider::PurchasesAsync() const {
    co_return &_storage->Storage().Purchases;
}

StoreService::StoreService(std::unique_ptr<IProductsProvider> products, DefaultStorageProvider history,
                           std::unique_ptr<IFilterBaseProvider> filterBase)
    : _products(std::move(products)), _history(history), _filterBase(std::move(filterBase)) {}

// Without a platform store there is nothing to wait for, so it counts as ready and the products
// are listed without store entries.
bool StoreService::Initialized() const {
    const NativeStore* store = FindService<NativeStore>();
    return !store || store->Initialized();
}

// The filter sees the product as configured, before its store entry is bound. The configured order
// is kept.
Task<std::vector<Product>> StoreService::ListAsync(FilterPtr filter) {
    if (!filter)
        filter = co_await DefaultFilterAsync();
    const std::vector<Product> configured = co_await _products->ProductsAsync();
    std::vector<Product> listed;
    for (const Product& product : configured)
        if (filter->Apply(product))
            listed.push_back(ProductExtensions::WithNative(product, FindInStore(product.ProductId()), &FindInStore));
    co_return listed;
}

Task<std::vector<Product>> StoreService::ListAsync(std::vector<ProductTag> tags) {
    const FilterPtr defaults = co_await DefaultFilterAsync();
    FilterPtr filter =
        std::make_shared<CompositeFilter>(std::vector<FilterPtr>{defaults, std::make_shared<TagsFilter>(tags)});
    std::vector<Product> listed = co_await ListAsync(std::move(filter));
    co_return listed;
}

// The filter is a snapshot: it holds its own copy of the history, so a purchase saved later does
// not change it. A missing history counts as an empty one.
Task<FilterPtr> StoreService::DefaultFilterAsync() {
    // Must come before the session and the creation moment are read below.
    co_await _filterBase->RefreshAsync();
    // One moment is shared by the date, rollback and duration rules, so they cannot disagree when
    // the clock moves on between them.
    const DateTime now = DateTime::Now();
    const PurchaseHistory* saved = co_await _history.PurchasesAsync();
    auto history = std::make_shared<const PurchaseHistory>(saved ? *saved : PurchaseHistory());
    co_return CompositeFilter::Builder()
        .Enable(std::make_shared<ActiveFilter>())
        .Enable(std::make_shared<SessionFilter>(_filterBase->Session()))
        .Enable(std::make_shared<DateFilter>(now))
        .Enable(std::make_shared<StockLimitFilter>(history))
        .Enable(std::make_shared<DependencyFilter>(history))
        .Enable(std::make_shared<RollbackFilter>(history, now))
        .Enable(std::make_shared<DurationFilter>(now, _filterBase->CreatedAt()))
        .Build();
}

} // namespace game
