#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/collections/PackId.h"
#include "game/collections/Rarity.h"

namespace game {

struct RarityWeight {
    game::Rarity Rarity{};
    int Weight = 0;

    void Describe(JsonFields& fields);
};

/// The odds of one sticker of a pack.
struct SlotDefinition {
    std::vector<RarityWeight> RarityWeights{};
    std::optional<Rarity> MinRarity{};

    void Describe(JsonFields& fields);
};

/// A kind of sticker pack, as configured; it is checked when a pack is opened.
struct PackDefinition {
    PackId Id{};
    std::vector<SlotDefinition> Slots{};
    /// How many slots must give a sticker that the player lacks.
    int GuaranteeNewCount = 0;

    void Describe(JsonFields& fields);
};

} // namespace game
