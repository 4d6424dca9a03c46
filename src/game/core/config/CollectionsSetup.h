/*
 * Groups the album's switches and its lists of collections and packs in one section, whose single
 * Describe ties the fields to their JSON keys.
 */
#pragma once

#include "game/collections/CollectionDefinition.h"
#include "game/collections/PackDefinition.h"

namespace game {

/// The album's collections and packs.
struct CollectionsSetup {
    bool EnableCollections = false;
    bool EnableOrderedCollections = false;
    bool EnableMergePack = false;
    bool EnableStars = false;
    int MergesToNewPack = 0;
    /// Completed levels.
    int EnableOnLevel = 0;
    std::vector<CollectionDefinition> Collections{};
    std::vector<PackDefinition> Packs{};

    void Describe(JsonFields& fields);
};

} // namespace game
