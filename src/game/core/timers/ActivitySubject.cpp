/*
 * Maps each kind of timer subject to its fields in the save. One Describe serves both reading and
 * writing, so the keys are the save format: after a change of key, the values in existing saves
 * would no longer be found.
 */
#include "game/core/timers/ActivitySubject.h"

#include "engine/json/JsonMapping.h"
#include "game/core/save/LevelIdMigrator.h"

namespace game {

void BoosterTasksActivitySubject::Describe(JsonFields& fields) {
    fields("itemResourceType", ItemResourceType);
}

void FieldPlantTasksActivitySubject::Describe(JsonFields& fields) {
    fields("index", Index);
}

void FieldInitPlantTasksActivitySubject::Describe(JsonFields& fields) {
    fields("index", Index);
    fields("prefix", Prefix);
}

void LootboxReloadTasksActivitySubject::Describe(JsonFields& fields) {
    // The item type is saved under a key that does not match the field's name.
    fields("levelIndex", StickerType);
    fields("index", Index);
}

void OffersTasksActivitySubject::Describe(JsonFields& fields) {
    fields("nameOffer", NameOffer);
}

void StringTasksActivitySubject::Describe(JsonFields& fields) {
    fields("name", NameOffer);
}

void TimedCartReloadTasksActivitySubject::Describe(JsonFields& fields) {
    fields("id", Id);
    // The rest checks and converts what was read, so writing ends here.
    if (!fields.IsReading())
        return;
    // The zero id is written as nothing, which the oldest saves meant as their first level; so that timer is dropped.
    if (fields.Has("id") && Id == LevelCyclicId())
        throw JsonError("The timer names no level.", "id");
    // A save without an id names the level by a number, which is converted here and not written
    // back.
    if (!fields.Has("id"))
        Id = LevelIdMigrator::Migrate(fields.ReadOnly<int>("levelIndex"));
}

void TimedTasksActivitySubject::Describe(JsonFields& fields) {
    fields("timerType", TimerType);
}

} // namespace game
