#pragma once

#include "engine/base/Signal.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/CompositeCollectable.h"

namespace game {

class ItemResourceManager;
class WaitActivityWrap;

/// Where an order keeps what has been invested for real.
class IOrderProperties {
public:
    virtual CompositeCollectable& InvestedCollectables() = 0;

protected:
    ~IOrderProperties() = default;
};

/// A bill of resources invested step by step: for real, and as the player sees it while icons fly. Each side reports
/// its completion once. Nothing in the game carries one yet; a quest that asks for resources would.
class CollectableOrder {
public:
    using Invested = Signal<const CompositeCollectable&, const CompositeCollectable&>;

    CollectableOrder(CompositeCollectable required, IOrderProperties& properties);
    CollectableOrder(CompositeCollectable required, CompositeCollectable invested);
    CollectableOrder(CompositeCollectable required, CompositeCollectable invested, IOrderProperties& properties);

    const CompositeCollectable& RequiredCollectables() const { return _required; }
    const CompositeCollectable& ActuallyInvestedCollectables() const { return _actuallyInvested; }
    const CompositeCollectable& VisuallyInvestedCollectables() const { return _visuallyInvested; }
    const CompositeCollectable& ActuallyRemainingCollectables() const;
    CompositeCollectable VisuallyRemainingCollectables() const;
    bool ActuallyEnough() const { return _actuallyInvested.Enough(_required); }
    bool VisuallyEnough() const { return _visuallyInvested.Enough(_required); }
    /// 1 for an order that asks for nothing.
    float VisuallyInvestProgress() const;
    float VisuallyUniformInvestProgress() const;
    const WaitActivityWrap* ActivityWrap() const { return _activityWrap; }

    void ActuallyInvest(const CompositeCollectable& delta) { Invest(delta, false); }
    void VisuallyInvest(const CompositeCollectable& delta) { Invest(delta, true); }
    void ActuallyAndVisuallyInvest(const CompositeCollectable& delta);
    void ActuallyInvest(const Collectable& delta) { ActuallyInvest(CompositeCollectable{delta}); }
    void VisuallyInvest(const Collectable& delta) { VisuallyInvest(CompositeCollectable{delta}); }
    void ActuallyAndVisuallyInvest(const Collectable& delta) { ActuallyAndVisuallyInvest(CompositeCollectable{delta}); }
    void InvestAll();
    void OnTimerStarted(const WaitActivityWrap& activityWrap);

    Invested ActuallyInvested;
    Invested VisuallyInvested;
    Signal<> ActuallyCompleted;
    Signal<> VisuallyCompleted;
    Signal<> TimerStarted;

private:
    CompositeCollectable Validated(const CompositeCollectable& delta) const;
    void Invest(const CompositeCollectable& delta, bool visually);

    CompositeCollectable _required;
    CompositeCollectable _actuallyInvested;
    CompositeCollectable _visuallyInvested;
    const WaitActivityWrap* _activityWrap = nullptr;
    IOrderProperties* _properties = nullptr;
    mutable std::optional<CompositeCollectable> _actuallyRemaining;
};

namespace CollectableOrderExtensions {

bool CanBeCompletelyFilled(const CollectableOrder& order, const ItemResourceManager& resources);
CompositeCollectable MissingCollectables(const CollectableOrder& order, const ItemResourceManager& resources);
/// Invests what the player has of each remaining type, and takes it from them. The resource reports the spend itself.
void Pay(CollectableOrder& order, ItemResourceManager& resources, CollectableInitiatorId targetInitiatorId);

} // namespace CollectableOrderExtensions

} // namespace game
