/*
 * Finds the keys on either side of a time by binary search and eases between their values with the
 * later key's Arrival.
 */
#include "engine/motion/Curve.h"

#include "engine/base/Math.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    // The first key strictly later than `time`, so the two keys used below never share a time and
    // the span between them is not zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin())
        return next->Value;
    const Key& last = next[-1];
    if (next == _keys.end())
        return last.Value;
    return LerpUnclamped(last.Value, next->Value, Eased(next->Arrival, InverseLerp(last.Time, next->Time, time)));
}

} // namespace engine
