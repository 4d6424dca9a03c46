#pragma once

#include "engine/base/Random.h"
#include "game/common/collections/WeightedPicker.h"

namespace game {

/// The pack roll's chance: the game's one seedable source, so that a seeded run rolls the same packs.
class NimbeRng final : public IRng {
public:
    int NextInt(int minInclusive, int maxExclusive) override { return Chance().Range(minInclusive, maxExclusive); }
};

} // namespace game
