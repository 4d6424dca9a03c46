/*
 * Tracks how much of a required set of resources has been invested, in two separate tallies: the
 * actual one, which is saved through the order's properties if it has them, and the visual one.
 * Every investment goes through Invest, which drops types that were not asked for, updates one
 * tally, signals the change and then signals completion if this call reached it. The remaining
 * amounts are derived from the tallies. The extension functions compare an order with the
 * resources held and pay from them.
 */
#include "game/events/quests/CollectableOrder.h"

#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"

namespace game {

// The saved amounts are copied in as the starting tally, and later actual investments are written
// back to the same properties.
CollectableOrder::CollectableOrder(CompositeCollectable required, IOrderProperties& properties)
    : CollectableOrder(std::move(required), properties.InvestedCollectables(), properties) {}

CollectableOrder::CollectableOrder(CompositeCollectable required, CompositeCollectable invested)
    : _required(required.RemoveEmpty()) {
    // Validation reads _required, so that has to be set first. Both tallies start equal: a
    // restored order has nothing left to catch up visually.
    _actuallyInvested = _visuallyInvested = Validated(invested.RemoveEmpty());
}

CollectableOrder::CollectableOrder(CompositeCollectable required, CompositeCollectable invested,
                                   IOrderProperties& properties)
    : CollectableOrder(std::move(required), std::move(invested)) {
    // Only the address is kept, so the properties must outlive the order's use of them.
    _properties = &properties;
}

// Over-investing is kept; only what the order does not ask for is refused.
CompositeCollectable CollectableOrder::Validated(const CompositeCollectable& delta) const {
    CompositeCollectable kept;
    // Refused types are logged one by one, and the rest of the delta still goes through.
    for (const Collectable& each : delta) {
        if (_required.OfType(each.Type()) > 0)
            kept = kept.Increase(each);
        else
            Logger::Error(fmt::format("{} invested, but not required", each.Type()));
    }
    return kept;
}

const CompositeCollectable& CollectableOrder::ActuallyRemainingCollectables() const {
    // Computed on first use and kept until an actual investment resets it, so a reference returned
    // earlier does not survive that investment.
    if (!_actuallyRemaining)
        _actuallyRemaining = (_required - _actuallyInvested).RemoveEmpty();
    return *_actuallyRemaining;
}

CompositeCollectable CollectableOrder::VisuallyRemainingCollectables() const {
    return (_required - _visuallyInvested).RemoveEmpty();
}

float CollectableOrder::VisuallyInvestProgress() const {
    const std::int64_t required = _required.TotalCount();
    // Weighs by count: with 10 of one type and 2 of another required, 5 and 0 invested give 5 /
    // 12, about 0.42. Over-investing can take it above 1.
    return required == 0 ? 1.0f : static_cast<float>(_visuallyInvested.TotalCount()) / static_cast<float>(required);
}

float CollectableOrder::VisuallyUniformInvestProgress() const {
    float sum = 0;
    int types = 0;
    for (const Collectable& each : _required) {
        // Weighs each type equally: the same 5 of 10 and 0 of 2 give (0.5 + 0) / 2 = 0.25. The
        // division relies on the constructor having removed empty amounts from _required.
        sum += static_cast<float>(_visuallyInvested.OfType(each.Type())) / static_cast<float>(each.Amount());
        ++types;
    }
    return types == 0 ? 1.0f : sum / static_cast<float>(types);
}

void CollectableOrder::ActuallyAndVisuallyInvest(const CompositeCollectable& delta) {
    // The actual side goes first, so its signals are raised before the visual ones.
    ActuallyInvest(delta);
    VisuallyInvest(delta);
}

void CollectableOrder::InvestAll() {
    ActuallyInvest(ActuallyRemainingCollectables());
    VisuallyInvest(VisuallyRemainingCollectables());
}

void CollectableOrder::OnTimerStarted(const WaitActivityWrap& activityWrap) {
    // Set before the signal, so that listeners can already read ActivityWrap. The order does not
    // own it.
    _activityWrap = &activityWrap;
    TimerStarted.Raise();
}

void CollectableOrder::Invest(const CompositeCollectable& delta, bool visually) {
    // Taken before the tally changes, so that completion is signalled by the investment that
    // crosses the line and not by later ones. An order restored as complete does not signal it
    // again.
    const bool wasEnough = visually ? VisuallyEnough() : ActuallyEnough();
    const CompositeCollectable valid = Validated(delta.RemoveEmpty());
    // An empty or wholly refused delta ends here, with no save and no signal.
    if (valid.Empty())
        return;
    if (visually) {
        _visuallyInvested = (_visuallyInvested + valid).RemoveEmpty();
        VisuallyInvested.Raise(valid, _visuallyInvested);
    } else {
        _actuallyInvested = (_actuallyInvested + valid).RemoveEmpty();
        // The cache and the saved copy are brought up to date before the signal, so listeners see
        // the new state.
        _actuallyRemaining.reset();
        if (_properties)
            _properties->InvestedCollectables() = _actuallyInvested;
        ActuallyInvested.Raise(valid, _actuallyInvested);
    }
    Logger::Verbose(fmt::format("Invest {}\n Visually: {}, ActuallyInvested: {}, VisuallyInvested: {}, "
                                "ActuallyRemaining: {}, VisuallyRemaining: {},",
                                delta.TotalCount(), visually, _actuallyInvested.AsVisualString(),
                                _visuallyInvested.AsVisualString(), ActuallyRemainingCollectables().AsVisualString(),
                                VisuallyRemainingCollectables().AsVisualString()));
    if (!wasEnough && !visually && ActuallyEnough())
        ActuallyCompleted.Raise();
    if (!wasEnough && visually && VisuallyEnough())
        VisuallyCompleted.Raise();
}

bool CollectableOrderExtensions::CanBeCompletelyFilled(const CollectableOrder& order,
                                                       const ItemResourceManager& resources) {
    // True also when nothing remains.
    return std::ranges::all_of(order.ActuallyRemainingCollectables(), [&](const Collectable& each) {
        return resources[each.Type()].ActualCount() >= each.Amount();
    });
}

CompositeCollectable CollectableOrderExtensions::MissingCollectables(const CollectableOrder& order,
                                                                     const ItemResourceManager& resources) {
    CompositeCollectable missing;
    // With 5 remaining and 3 held, 2 are missing; with 8 held the difference is floored at 0.
    for (const Collectable& each : order.ActuallyRemainingCollectables())
        missing = missing.RewriteCount(each.Type(),
                                       std::max<std::int64_t>(0, each.Amount() - resources[each.Type()].ActualCount()));
    return missing;
}

void CollectableOrderExtensions::Pay(CollectableOrder& order, ItemResourceManager& resources,
                                     CollectableInitiatorId targetInitiatorId) {
    // A copy, not a reference: investing inside the loop resets the cached amounts that a
    // reference would point to.
    const CompositeCollectable remaining = order.ActuallyRemainingCollectables();
    for (const Collectable& each : remaining) {
        ItemResource& held = resources[each.Type()];
        // Pays in part when short: 5 remaining and 3 held invest 3 and take 3. With none held the
        // amount is 0, which the order ignores.
        const std::int64_t amount = std::min<std::int64_t>(each.Amount(), held.ActualCount());
        order.ActuallyAndVisuallyInvest(Collectable(each.Type(), amount));
        held.AddTotalAmount(-static_cast<int>(amount), targetInitiatorId);
    }
}

} // namespace game
