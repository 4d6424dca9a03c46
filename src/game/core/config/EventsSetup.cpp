/*
 * Maps the live events to JSON and, after reading, switches off those that lack something they
 * need. EventsSetup reads the events and the shared delivery timers first, because the checks that
 * follow compare one with the other. A refused event stays in the list with Enable set to false,
 * so code that uses the list must look at that flag.
 */
#include "game/core/config/EventsSetup.h"

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"
#include "game/core/config/NearestEntry.h"
#include "game/core/logging/Logger.h"

namespace game {

void BattlePassLevel::Describe(JsonFields& fields) {
    fields.AtLeast("targetStickers", TargetStickers, 0);
    fields.AtMost("freeContents", FreeContents, ConfigBounds::Parts);
    fields.AtMost("paidContents", PaidContents, ConfigBounds::Parts);
}

void EventBattlePassConfig::Describe(JsonFields& fields) {
    fields("disable", Disable);
    fields.AtMost("levels", Levels, ConfigBounds::Entries);
}

bool EventConfig::IsDelivery() const {
    return EventName == game::EventName::DeliveryMapEvent || EventName == game::EventName::DeliveryMapEventV2;
}

LevelId EventConfig::GetLevelForIndex(int index) const {
    // With three linked levels, index 7 gives the third and index -1 the first.
    return NearestEntry(LinkedLevels, index);
}

void EventConfig::Describe(JsonFields& fields) {
    fields("eventName", EventName);
    fields.AtMost("linkedLevels", LinkedLevels, ConfigBounds::Parts);
    fields.AtLeast("mergesPerSticker", MergesPerStickerDrop, 1);
    fields.AtLeast("keyStickerStepsCount", KeyStickerStepsCount, 1);
    fields("enable", Enable);
    fields("battlePassConfig", BattlePassConfig);
    fields("repeat", Repeat);
    fields.AtLeast("eventDuration", EventDuration, 0);
    fields("eventLevelActivation", EventLevelActivation);

    // A single level under its own key is accepted as a short form and becomes a list of one. This
    // has to follow the reading of linkedLevels, since a list that has entries takes precedence.
    const LevelId singleLevel = fields.ReadOnly<LevelId>("linkedLevel").value_or(LevelId::None);
    if (LinkedLevels.empty() && singleLevel != LevelId::None) {
        LinkedLevels.push_back(singleLevel);
    }
}

void DeliveryEventConfig::Describe(JsonFields& fields) {
    // The same key is described twice on purpose: the first call limits how many timers there are,
    // the second how small each may be.
    fields.AtMost("timerEventDelivery", TimerEventDelivery, ConfigBounds::Parts);
    fields.AtLeast("timerEventDelivery", TimerEventDelivery, 0);
    fields.AtLeast("hardSkipTimerMultiplier", HardSkipTimerMultiplier, 0);
}

void EventsSetup::Describe(JsonFields& fields) {
    fields.AtMost("events", Events, ConfigBounds::Parts);
    fields("deliveryEventConfig", DeliveryEventConfig);
    fields("enableShowAllStickerEvent", EnableShowAllStickerEvent);
    // The checks below change Enable, so they are confined to reading; writing leaves the events
    // as they are.
    if (!fields.IsReading()) {
        return;
    }

    // An event that cannot run is left off, and the rest of the game runs.
    for (EventConfig& event : Events) {
        const auto refuse = [&event](std::string_view why) {
            // The exchange makes the first reason the only one logged, and keeps an event that was
            // already off silent. An enabled event with neither levels nor merges reports just its
            // missing levels.
            if (std::exchange(event.Enable, false))
                Logger::Error(fmt::format("[EventsSetup]: {} has {}, so it stays off", EnumName(event.EventName), why));
        };
        if (event.LinkedLevels.empty())
            refuse("no linked levels");
        // A board event drops its sticker after so many merges; without them it would drop one at every merge.
        if (event.EventName != EventName::SceneMapEvent && event.MergesPerStickerDrop < 1)
            refuse("no merges per sticker");
        // A pass that is switched off counts as none.
        if (event.EventName == EventName::SceneMapEvent &&
            (event.BattlePassConfig.Disable || event.BattlePassConfig.Levels.empty()))
            refuse("no pass");
        if (!event.IsDelivery())
            continue;
        // The timers are shared, so an empty list turns off every delivery event.
        if (DeliveryEventConfig.TimerEventDelivery.empty())
            refuse("no delivery timers");
        // Unlike the scene event's check, this one ignores the pass's Disable flag: a delivery
        // takes its rewards from these levels.
        if (event.BattlePassConfig.Levels.empty())
            refuse("no reward table");
    }
}

} // namespace game
