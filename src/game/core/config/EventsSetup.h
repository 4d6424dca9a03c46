#pragma once

#include "game/board/levels/LevelId.h"
#include "game/events/EventName.h"
#include "game/shop/catalogue/Product.h"

namespace game {

/// One level of the scene event's pass, or the reward of one delivery.
struct BattlePassLevel {
    int TargetStickers = 0;
    std::vector<Content> FreeContents{};
    std::vector<Content> PaidContents{};

    void Describe(JsonFields& fields);
};

struct EventBattlePassConfig {
    bool Disable = false;
    std::vector<BattlePassLevel> Levels{};

    void Describe(JsonFields& fields);
};

/// One live event.
struct EventConfig {
    game::EventName EventName{};
    std::vector<LevelId> LinkedLevels{};
    int MergesPerStickerDrop = 0;
    std::optional<int> KeyStickerStepsCount{};
    bool Enable = false;
    EventBattlePassConfig BattlePassConfig{};
    bool Repeat = false;
    /// Seconds; 0 for an event without a timer.
    float EventDuration = 0.0f;
    /// Distinct completed levels.
    int EventLevelActivation = 0;

    bool IsDelivery() const;
    /// None when the event has no level.
    LevelId LinkedLevel() const { return GetLevelForIndex(0); }
    /// The index is clamped to the list.
    LevelId GetLevelForIndex(int index) const;

    void Describe(JsonFields& fields);
};

/// The waits of the delivery button.
struct DeliveryEventConfig {
    /// Seconds after each send, taken in turn.
    std::vector<float> TimerEventDelivery{};
    float HardSkipTimerMultiplier = 0.0f;

    void Describe(JsonFields& fields);
};

/// The live events. An event with no level, or a delivery event with no timer or reward, reads as switched off.
struct EventsSetup {
    std::vector<EventConfig> Events{};
    game::DeliveryEventConfig DeliveryEventConfig{};
    bool EnableShowAllStickerEvent = false;

    void Describe(JsonFields& fields);
};

} // namespace game
