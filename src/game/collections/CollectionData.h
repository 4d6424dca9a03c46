#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/json/JsonForward.h"
#include "engine/render/Sprite.h"
#include "game/Prelude.h"
#include "game/collections/Rarity.h"

namespace game {

/// One sticker of the album. Its id is the key of ownership in the save, so it never changes once shipped.
struct StickerDefinition {
    std::string Id{};
    /// A sticker drops only while this is the current collection's id.
    std::string CollectionId{};
    std::string SetId{};
    game::Rarity Rarity{};
    /// The artwork with its distance field; not written to JSON.
    Sprite StickerSprite{};

    void Describe(JsonFields& fields);
};

/// One themed set of a collection, with the art of its button and its page.
struct CollectionSetData {
    /// Names the configured SetSetup that gives the set its rewards and its drop weight.
    std::string SetID{};
    /// In page order; the length is the set's size for progress and rewards.
    std::vector<StickerDefinition> Stickers{};
    std::string Name{};
    Sprite Icon{};
    /// The set's scenery, behind its page and its button.
    Sprite Background{};
    /// Tints the ribbon of its button and the page.
    engine::Color Color{};
};

/// The authored content of one configured collection.
struct CollectionData {
    std::string Id{};
    /// The order of the catalog's buttons and of the set indices of ordered drops.
    std::vector<CollectionSetData> Sets{};
};

/// Every collection that ships with the game.
std::vector<CollectionData> PackagedCollections();

} // namespace game
