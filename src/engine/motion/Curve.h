#pragma once

#include <initializer_list>
#include <vector>

#include "engine/motion/Ease.h"

namespace engine {

/// A value over time, given by keys in rising order: `Curve{{0, 0}, {0.2f, 1.1f, Ease::OutQuad}, {0.3f, 1}}`.
/// It holds its first value before the first key and its last after the last; with no keys it is 0.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        /// How the value gets here from the key before.
        Ease Arrival = Ease::InOutSine;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    /// From (0, 0) to (1, 1).
    static Curve Linear() { return {{0, 0}, {1, 1, Ease::Linear}}; }
    static Curve EaseInOut() { return {{0, 0}, {1, 1}}; }

    float Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().Time; }

private:
    std::vector<Key> _keys;
};

} // namespace engine
