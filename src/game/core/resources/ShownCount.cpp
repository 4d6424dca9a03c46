/*
 * Lets a counter follow its ledger while remembering units spent before their icons landed, so
 * that those late icons are not reported as a mismatch.
 */
#include "game/core/resources/ShownCount.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Numeric.h"
#include "game/Prelude.h"

namespace game {

void ShownCount::NoteSpend(int amount, int unshown) {
    const std::int64_t shown = std::int64_t{_value} + amount;
    if (shown < 0 && unshown > 0)
        _spentInAir = SaturatingAdd(_spentInAir, static_cast<int>(std::min<std::int64_t>(-shown, unshown)));
}

std::optional<int> ShownCount::Add(int amount, int ledger) {
    const int wanted = SaturatingAdd(_value, amount);
    std::optional<int> unexplained;
    if (wanted > ledger) {
        // With 3 shown of 10, a spend of 5 notes 2; when the 7 late units land on ledger 5, the
        // excess of 2 is excused.
        const int excused = std::min(wanted - ledger, _spentInAir);
        _spentInAir -= excused;
        if (wanted - excused > ledger)
            unexplained = wanted - excused;
    }
    _value = std::clamp(wanted, 0, ledger);
    return unexplained;
}

void ShownCount::Settle(int ledger) {
    _value = ledger;
    _spentInAir = 0;
}

} // namespace game
