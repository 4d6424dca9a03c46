/*
 * Ties each section of the document to its typed member. The keys must match the resolver's topic
 * table letter for letter, including the capital in BubblesSetup, since that table decides which
 * sections a remote layer may set.
 */
#include "game/core/config/Params.h"

#include "engine/json/JsonMapping.h"

namespace game {

void RemoteParamsWrapper::Describe(JsonFields& fields) {
    fields("levelsSetup", LevelsSetup);
    fields("BubblesSetup", BubblesSetup);
    fields("stoneSetup", StoneSetup);
    fields("generalSettingsSetup", GeneralSettingsSetup);
    fields("bookStickingSetup", BookStickingSetup);
    fields("store", Store);
    fields("itemDropSetup", ItemDropSetup);
    fields("waterDropSetup", WaterDropSetup);
    fields("softDropSetup", SoftDropSetup);
    fields("boostersSetup", BoostersSetup);
    fields("itemResourcesSetup", ItemResourcesSetup);
    fields("farmSetup", FarmSetup);
    fields("questsSetup", QuestsSetup);
    fields("eventsSetup", EventsSetup);
    fields("collectionsSetup", CollectionsSetup);
}

} // namespace game
