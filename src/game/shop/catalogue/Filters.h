#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/shop/catalogue/Product.h"
#include "game/shop/catalogue/Purchase.h"

namespace game {

/// One availability rule of the catalogue. A filter keeps only what it was made with, and never changes the product.
/// A requirement value that does not parse throws out of Apply.
class IFilter {
public:
    virtual ~IFilter() = default;
    virtual bool Apply(const Product& product) const = 0;
};

using FilterPtr = std::shared_ptr<const IFilter>;
using PurchaseHistory = std::vector<Purchase>;

class EmptyFilter final : public IFilter {
public:
    bool Apply(const Product&) const override { return true; }
};

class ActiveFilter final : public IFilter {
public:
    bool Apply(const Product& product) const override { return product.Active; }
};

/// Every wanted tag is among the product's.
class TagsFilter final : public IFilter {
public:
    explicit TagsFilter(std::vector<ProductTag> tags) : _tags(std::move(tags)) {}
    bool Apply(const Product& product) const override;

private:
    std::vector<ProductTag> _tags;
};

/// Passes a product that has a requirement of the kind; AdsFilter and its three like are this.
class PresenceFilter : public IFilter {
public:
    explicit PresenceFilter(RequirementType type) : _type(type) {}
    bool Apply(const Product& product) const override;

private:
    RequirementType _type;
};

class AdsFilter final : public PresenceFilter {
public:
    AdsFilter() : PresenceFilter(RequirementType::Ads) {}
};

class ConsumableFilter final : public PresenceFilter {
public:
    ConsumableFilter() : PresenceFilter(RequirementType::Consumable) {}
};

class NonConsumableFilter final : public PresenceFilter {
public:
    NonConsumableFilter() : PresenceFilter(RequirementType::NonConsumable) {}
};

class FreeFilter final : public PresenceFilter {
public:
    FreeFilter() : PresenceFilter(RequirementType::Free) {}
};

/// Available up to the session that the requirement names.
class SessionFilter final : public IFilter {
public:
    explicit SessionFilter(std::int64_t session) : _session(session) {}
    bool Apply(const Product& product) const override;

private:
    std::int64_t _session;
};

/// Available up to the level that the requirement names.
class LevelFilter final : public IFilter {
public:
    explicit LevelFilter(int level) : _level(level) {}
    bool Apply(const Product& product) const override;

private:
    int _level;
};

/// Available while the player holds at least the requirement's gems.
class HardValueFilter final : public IFilter {
public:
    explicit HardValueFilter(int hard) : _hard(hard) {}
    bool Apply(const Product& product) const override;

private:
    int _hard;
};

/// Available while the player holds at least the requirement's soft value.
class SoftValueFilter final : public IFilter {
public:
    explicit SoftValueFilter(int soft) : _soft(soft) {}
    bool Apply(const Product& product) const override;

private:
    int _soft;
};

/// Available while the history holds fewer entries of the product than the requirement allows.
class StockLimitFilter final : public IFilter {
public:
    explicit StockLimitFilter(std::shared_ptr<const PurchaseHistory> history) : _history(std::move(history)) {}
    bool Apply(const Product& product) const override;

private:
    std::shared_ptr<const PurchaseHistory> _history;
};

/// Available once the history holds the product that the requirement names.
class DependencyFilter final : public IFilter {
public:
    explicit DependencyFilter(std::shared_ptr<const PurchaseHistory> history) : _history(std::move(history)) {}
    bool Apply(const Product& product) const override;

private:
    std::shared_ptr<const PurchaseHistory> _history;
};

/// Available between the start and the end date, both included.
class DateFilter final : public IFilter {
public:
    explicit DateFilter(DateTime now) : _now(now) {}
    bool Apply(const Product& product) const override;

private:
    DateTime _now;
};

/// Available again once the cool-down since the product's latest purchase is over.
class RollbackFilter final : public IFilter {
public:
    RollbackFilter(std::shared_ptr<const PurchaseHistory> history, DateTime now)
        : _history(std::move(history)), _now(now) {}
    bool Apply(const Product& product) const override;

private:
    std::shared_ptr<const PurchaseHistory> _history;
    DateTime _now;
};

/// Available in windows of the duration from the creation moment, repeating after each recurring gap.
class DurationFilter final : public IFilter {
public:
    DurationFilter(DateTime now, DateTime createdAt) : _now(now), _createdAt(createdAt) {}
    bool Apply(const Product& product) const override;

private:
    DateTime _now;
    DateTime _createdAt;
};

/// Passes what every one of its filters passes, asking them in order and stopping at the first that fails.
class CompositeFilter final : public IFilter {
public:
    class Builder;

    explicit CompositeFilter(std::vector<FilterPtr> filters)
        : _filters(std::make_shared<std::vector<FilterPtr>>(std::move(filters))) {}
    bool Apply(const Product& product) const override;

private:
    explicit CompositeFilter(std::shared_ptr<std::vector<FilterPtr>> filters) : _filters(std::move(filters)) {}

    std::shared_ptr<std::vector<FilterPtr>> _filters;
};

/// Makes a composite; what is built shares the builder's list, so later changes show in it.
class CompositeFilter::Builder {
public:
    Builder() = default;
    explicit Builder(const CompositeFilter& composite)
        : _filters(std::make_shared<std::vector<FilterPtr>>(*composite._filters)) {}

    Builder& Enable(FilterPtr filter);
    /// Removes every filter of exactly this type.
    template <class T>
    Builder& Disable() {
        std::erase_if(*_filters, [](const FilterPtr& filter) {
            const IFilter& held = *filter;
            return typeid(held) == typeid(T);
        });
        return *this;
    }
    FilterPtr Build() const;

private:
    std::shared_ptr<std::vector<FilterPtr>> _filters = std::make_shared<std::vector<FilterPtr>>();
};

} // namespace game
