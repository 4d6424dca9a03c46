#include "game/core/config/EventsSetup.h"

#include "engine/json/JsonMapping.h"
#include "game/core/config/NearestEntry.h"
#include "game/core/logging/Logger.h"

namespace game {

void BattlePassLevel::Describe(JsonFields& fields) {
    fields("targetStickers", TargetStickers);
    fields("freeContents", FreeContents);
    fields("paidContents", PaidContents);
}

void EventBattlePassConfig::Describe(JsonFields& fields) {
    fields("disable", Disable);
    fields("levels", Levels);
}

bool EventConfig::IsDelivery() const {
    return EventName == game::EventName::DeliveryMapEvent || EventName == game::EventName::DeliveryMapEventV2;
}

LevelId EventConfig::GetLevelForIndex(int index) const {
    return NearestEntry(LinkedLevels, index);
}

void EventConfig::Describe(JsonFields& fields) {
    fields("eventName", EventName);
    fields("linkedLevels", LinkedLevels);
    fields("mergesPerSticker", MergesPerStickerDrop);
    fields("keyStickerStepsCount", KeyStickerStepsCount);
    fields("enable", Enable);
    fields("battlePassConfig", BattlePassConfig);
    fields("repeat", Repeat);
    fields("eventDuration", EventDuration);
    fields("eventLevelActivation", EventLevelActivation);

    const LevelId singleLevel = fields.ReadOnly<LevelId>("linkedLevel").value_or(LevelId::None);
    if (LinkedLevels.empty() && singleLevel != LevelId::None) {
        LinkedLevels.push_back(singleLevel);
    }
}

void DeliveryEventConfig::Describe(JsonFields& fields) {
    fields("timerEventDelivery", TimerEventDelivery);
    fields("hardSkipTimerMultiplier", HardSkipTimerMultiplier);
}

void EventsSetup::Describe(JsonFields& fields) {
    fields("events", Events);
    fields("deliveryEventConfig", DeliveryEventConfig);
    fields("enableShowAllStickerEvent", EnableShowAllStickerEvent);
    if (!fields.IsReading()) {
        return;
    }

    // An event that cannot run is left off, and the rest of the game runs.
    for (EventConfig& event : Events) {
        const auto refuse = [&event](std::string_view why) {
            if (std::exchange(event.Enable, false))
                Logger::Error(fmt::format("[EventsSetup]: {} has {}, so it stays off", EnumName(event.EventName), why));
        };
        if (event.LinkedLevels.empty())
            refuse("no linked levels");
        // A pass that is switched off counts as none.
        if (event.EventName == EventName::SceneMapEvent &&
            (event.BattlePassConfig.Disable || event.BattlePassConfig.Levels.empty()))
            refuse("no pass");
        if (!event.IsDelivery())
            continue;
        if (DeliveryEventConfig.TimerEventDelivery.empty())
            refuse("no delivery timers");
        if (event.BattlePassConfig.Levels.empty())
            refuse("no reward table");
    }
}

} // namespace game
