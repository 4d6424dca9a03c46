/*
 * Ties each StickerId field to its JSON key; renaming a key breaks the match with JSON that
 * already exists.
 */
#include "game/board/items/StickerId.h"

#include "engine/json/JsonMapping.h"

namespace game {

void StickerId::Describe(JsonFields& fields) {
    fields("stickerType", StickerType);
    fields("id", Id);
    fields("stickerIndex", StickerIndex);
    fields("stickerSpriteIndex", StickerSpriteIndex);
    fields("parentEvent", ParentEvent);
    fields("puzzleId", PuzzleId);
}

} // namespace game
