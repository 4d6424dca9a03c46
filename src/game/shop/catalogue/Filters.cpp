/*
 * Decides which catalogue products are available, one rule per filter, from the product's
 * requirements and the state each filter was made with. Rules that compare one requirement's value
 * go through WhenRequired, while the cool-down and duration rules check for their units with
 * FirstOf and take the span from ProductExtensions. CompositeFilter joins filters into one, and
 * its Builder puts the list together.
 */
#include "game/shop/catalogue/Filters.h"

#include <algorithm>

#include "game/shop/catalogue/ProductValues.h"

namespace game {
namespace {

using ProductExtensions::Find;
using ValuesExtensions::As;

// The rules below pass a product that lacks their requirement, as one without a requirement list.
template <class Test>
bool WhenRequired(const Product& product, RequirementType type, Test test) {
    const Requirement* requirement = Find(product, type);
    return !requirement || test(*requirement);
}

long CountOf(const PurchaseHistory& history, const std::string& productId) {
    return std::ranges::count(history, productId, &Purchase::ProductId);
}

const Requirement* FirstOf(const Product& product, std::initializer_list<RequirementType> family) {
    // value_or makes a copy of the list that dies with this loop, so the result is looked up again
    // in the product itself; a pointer to the loop's element would dangle.
    for (const Requirement& requirement : product.Requirements.value_or(std::vector<Requirement>()))
        if (std::ranges::find(family, requirement.Type) != family.end())
            return Find(product, requirement.Type);
    return nullptr;
}

} // namespace

bool TagsFilter::Apply(const Product& product) const {
    return std::ranges::all_of(_tags, [&](ProductTag tag) { return product.HasTag(tag); });
}

bool PresenceFilter::Apply(const Product& product) const {
    return ProductExtensions::Has(product, _type);
}

bool SessionFilter::Apply(const Product& product) const {
    // A requirement of 5 passes sessions up to and including 5 and refuses session 6.
    return WhenRequired(product, RequirementType::Session,
                        [&](const Requirement& r) { return As<std::int32_t>(r) >= _session; });
}

bool LevelFilter::Apply(const Product& product) const {
    return WhenRequired(product, RequirementType::Level,
                        [&](const Requirement& r) { return As<std::int32_t>(r) >= _level; });
}

bool HardValueFilter::Apply(const Product& product) const {
    return WhenRequired(product, RequirementType::HardValue,
                        [&](const Requirement& r) { return _hard >= As<std::int32_t>(r); });
}

bool SoftValueFilter::Apply(const Product& product) const {
    return WhenRequired(product, RequirementType::SoftValue,
                        [&](const Requirement& r) { return _soft >= As<std::int32_t>(r); });
}

bool StockLimitFilter::Apply(const Product& product) const {
    return WhenRequired(product, RequirementType::StockLimit, [&](const Requirement& r) {
        // A limit of 2 passes with one purchase on record and fails with two.
        return CountOf(*_history, product.ProductId()) < As<std::int32_t>(r);
    });
}

bool DependencyFilter::Apply(const Product& product) const {
    return WhenRequired(product, RequirementType::Dependency,
                        [&](const Requirement& r) { return CountOf(*_history, As<std::string>(r)) > 0; });
}

bool DateFilter::Apply(const Product& product) const {
    const Requirement* start = Find(product, RequirementType::StartDate);
    const Requirement* end = Find(product, RequirementType::EndDate);
    return (!start || _now >= As<DateTime>(*start)) && (!end || _now <= As<DateTime>(*end));
}

bool RollbackFilter::Apply(const Product& product) const {
    using enum RequirementType;
    if (!FirstOf(product, {RollbackMinutes, RollbackHours, RollbackDays}))
        return true;
    // The history is not taken to be in order, so all of it is searched for the latest purchase.
    // Without one there is no cool-down to wait for.
    const Purchase* latest = nullptr;
    for (const Purchase& purchase : *_history)
        if (purchase.ProductId == product.ProductId() && (!latest || purchase.PurchasedAt > latest->PurchasedAt))
            latest = &purchase;
    return !latest || _now >= latest->PurchasedAt + ProductExtensions::Rollback(product);
}

bool DurationFilter::Apply(const Product& product) const {
    using enum RequirementType;
    if (!FirstOf(product, {DurationMinutes, DurationHours, DurationDays}))
        return true;
    const TimeSpan duration = ProductExtensions::Duration(product);
    if (!FirstOf(product, {RecurringMinutes, RecurringHours, RecurringDays}))
        return _now < _createdAt + duration;
    const double period = (duration + ProductExtensions::Recurring(product)).TotalSeconds();
    // Also keeps the division below from dividing by zero.
    if (period <= 0)
        return false;
    const double elapsed = (_now - _createdAt).TotalSeconds();
    // With a duration of 1 hour and a gap of 23, the period is 24 hours. At 50 hours after
    // creation, 50 / 24 truncates to 2, so the window began at hour 48 and closed at 49:
    // unavailable. At 48.5 hours the product passes.
    const double windows = std::clamp(std::trunc(elapsed / period), double{INT32_MIN}, double{INT32_MAX});
    const DateTime windowStart = _createdAt + TimeSpan::FromSeconds(period * windows);
    return _now >= windowStart && _now < windowStart + duration;
}

bool CompositeFilter::Apply(const Product& product) const {
    // An empty list passes every product. Entries are dereferenced unchecked, so Enable must not
    // be given null.
    return std::ranges::all_of(*_filters, [&](const FilterPtr& filter) { return filter->Apply(product); });
}

CompositeFilter::Builder& CompositeFilter::Builder::Enable(FilterPtr filter) {
    _filters->push_back(std::move(filter));
    return *this;
}

FilterPtr CompositeFilter::Builder::Build() const {
    // std::make_shared cannot reach the private constructor that takes the shared list, hence the
    // plain new.
    return std::shared_ptr<const CompositeFilter>(new CompositeFilter(_filters));
}

} // namespace game
