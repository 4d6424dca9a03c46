#pragma once

#include <optional>

namespace game {

/// What a counter shows of a ledger while reward icons still fly to it: it trails the ledger, never passes it and
/// never falls below 0.
class ShownCount {
public:
    explicit ShownCount(int count) : _value(count) {}

    int Value() const { return _value; }

    /// Before a spend of `amount` (below 0) is shown, with `unshown` the part of the ledger that is not shown yet. What
    /// the spend takes beyond the shown count comes out of icons still in the air, which will land on nothing.
    void NoteSpend(int amount, int unshown);

    /// Adds `amount`, kept within 0 and `ledger`. Answers the count it was driven to above the ledger, when no spend
    /// made while icons flew accounts for it.
    std::optional<int> Add(int amount, int ledger);

    /// For icons that will not land: the count shows the ledger at once.
    void Settle(int ledger);

private:
    int _value;
    /// Of what is still in the air, the units that were spent before they landed.
    int _spentInAir = 0;
};

} // namespace game
