/*
 * Lists the JSON fields of a sticker and builds the result of an opened pack from lists that are
 * moved in.
 */
#include "game/collections/PackOpenResult.h"

#include <stdexcept>

#include "engine/json/JsonMapping.h"

namespace game {

void StickerDefinition::Describe(JsonFields& fields) {
    fields("id", Id);
    fields("collectionId", CollectionId);
    fields("setId", SetId);
    fields("rarity", Rarity);
}

PackOpenResult::PackOpenResult(game::PackId packId, std::vector<StickerDropEntry> droppedStickers,
                               std::vector<std::string> newStickerIds, std::vector<std::string> duplicateStickerIds,
                               int duplicateStarsGained)
    : PackId(packId), DroppedStickers(std::move(droppedStickers)), NewStickerIds(std::move(newStickerIds)),
      DuplicateStickerIds(std::move(duplicateStickerIds)), DuplicateStarsGained(duplicateStarsGained) {
    // The members are already filled here, so a throw discards them with the object. Zero passes,
    // as when a pack holds no duplicates.
    if (duplicateStarsGained < 0)
        throw std::out_of_range("duplicateStarsGained");
}

} // namespace game
