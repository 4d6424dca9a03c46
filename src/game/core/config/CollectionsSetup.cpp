#include "game/core/config/CollectionsSetup.h"

#include "engine/json/JsonMapping.h"

namespace game {

void CollectionsSetup::Describe(JsonFields& fields) {
    fields("enableCollections", EnableCollections);
    fields("enableOrderedCollections", EnableOrderedCollections);
    fields("enableMergePack", EnableMergePack);
    fields("enableStars", EnableStars);
    fields("mergesToNewPack", MergesToNewPack);
    fields("enableOnLevel", EnableOnLevel);
    fields("collections", Collections);
    fields("packs", Packs);
}

} // namespace game
