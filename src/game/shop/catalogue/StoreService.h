#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "game/shop/catalogue/Filters.h"

namespace game {

class CoreBufferedStorage;
class CoreContainer;

/// Where the configured products come from.
class IProductsProvider {
public:
    virtual ~IProductsProvider() = default;
    virtual Task<std::vector<Product>> ProductsAsync() const = 0;
};

/// The configuration's products, as they were when it was made.
class DefaultProductsProvider final : public IProductsProvider {
public:
    explicit DefaultProductsProvider(const CoreContainer& core);
    Task<std::vector<Product>> ProductsAsync() const override;

private:
    std::vector<Product> _products;
};

/// The player's values that the default rules compare with.
class IFilterBaseProvider {
public:
    virtual ~IFilterBaseProvider() = default;
    virtual std::int64_t Session() const = 0;
    virtual int HardValue() const = 0;
    virtual int SoftValue() const = 0;
    virtual DateTime CreatedAt() const = 0;
    virtual Task<> RefreshAsync() = 0;
};

/// The session stays 0 and the creation moment the least date, so a duration without a recurrence never passes.
class DefaultFilterBaseProvider final : public IFilterBaseProvider {
public:
    std::int64_t Session() const override { return 0; }
    int HardValue() const override { return _hard; }
    /// The energy count, as the rules have always read it.
    int SoftValue() const override { return _soft; }
    DateTime CreatedAt() const override { return {}; }
    Task<> RefreshAsync() override;

private:
    int _hard = 0;
    int _soft = 0;
};

/// The saved purchase history; nothing in the game adds to it.
class DefaultStorageProvider final {
public:
    explicit DefaultStorageProvider(CoreBufferedStorage& storage) : _storage(&storage) {}
    Task<const PurchaseHistory*> PurchasesAsync() const;

private:
    CoreBufferedStorage* _storage;
};

/// The store as the catalogue needs it: whether it is ready, and the products through the availability rules, each
/// bound to its price in the platform's store.
class IStoreService {
public:
    virtual ~IStoreService() = default;
    virtual bool Initialized() const = 0;
    /// Without a filter, the default rules.
    virtual Task<std::vector<Product>> ListAsync(FilterPtr filter) = 0;
    virtual Task<std::vector<Product>> ListAsync(std::vector<ProductTag> tags) = 0;
    /// Built anew from the player's present values, the clock and the history.
    virtual Task<FilterPtr> DefaultFilterAsync() = 0;
};

class StoreService final : public IStoreService {
public:
    StoreService(std::unique_ptr<IProductsProvider> products, DefaultStorageProvider history,
                 std::unique_ptr<IFilterBaseProvider> filterBase);

    bool Initialized() const override;
    Task<std::vector<Product>> ListAsync(FilterPtr filter) override;
    Task<std::vector<Product>> ListAsync(std::vector<ProductTag> tags) override;
    Task<FilterPtr> DefaultFilterAsync() override;

private:
    std::unique_ptr<IProductsProvider> _products;
    DefaultStorageProvider _history;
    std::unique_ptr<IFilterBaseProvider> _filterBase;
};

} // namespace game
