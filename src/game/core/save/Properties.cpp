/*
 * Maps the older player record to and from JSON and adds or replaces single activities in its
 * builder.
 */
#include "game/core/save/Properties.h"

#include <algorithm>

#include "engine/json/JsonMapping.h"

namespace game {

void Models::Properties::Describe(JsonFields& fields) {
    fields("sessionStartAt", SessionStartAt);
    fields("customersRandomInternal", CustomersRandomInternal);
    fields("activitiesInternal", ActivitiesInternal);
    fields("introSceneShowed", IntroSceneShowed);
    fields("vibrationsDisabled", VibrationsDisabled);
    fields("soundsDisabled", SoundsDisabled);
    fields("ambientSoundsDisabled", AmbientSoundsDisabled);
    fields("playerName", PlayerName);
}

Models::Properties::Builder& Models::Properties::Builder::Activity(const game::Activity& activity) {
    // Matches by id alone, so an activity whose other values differ still counts as the same one.
    const auto same = std::ranges::find(_record.ActivitiesInternal, activity.Id, &game::Activity::Id);
    if (same == _record.ActivitiesInternal.end())
        _record.ActivitiesInternal.push_back(activity);
    else
        *same = activity;
    return *this;
}

} // namespace game
