/*
 * Maps the album's switches, merge count and two lists to JSON keys, and bounds the count and the
 * lists.
 */
#include "game/core/config/CollectionsSetup.h"

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {

void CollectionsSetup::Describe(JsonFields& fields) {
    fields("enableCollections", EnableCollections);
    fields("enableOrderedCollections", EnableOrderedCollections);
    fields("enableMergePack", EnableMergePack);
    fields("enableStars", EnableStars);
    // Zero is allowed here, so code that divides by this count must handle it.
    fields.AtLeast("mergesToNewPack", MergesToNewPack, 0);
    fields("enableOnLevel", EnableOnLevel);
    fields.AtMost("collections", Collections, ConfigBounds::Entries);
    fields.AtMost("packs", Packs, ConfigBounds::Entries);
}

} // namespace game
