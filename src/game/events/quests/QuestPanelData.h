/*
 * Plain values that carry one quest's progress, rewards and display options to the views that draw
 * them.
 */
#pragma once

#include <optional>
#include <vector>

#include "game/events/quests/Quest.h"

namespace game {

class CollectableOrder;

/// What an executor asks the quest panel to show.
struct QuestPanelData {
    // An absent option becomes no finger or zero tickets, so readers never have to test for one.
    QuestPanelData(float currentValue, float neededValue, std::vector<QuestReward> rewards,
                   CollectableOrder* requirements, std::optional<bool> showPanelFinger,
                   std::optional<int> gachaTicketsCount)
        : CurrentValue(currentValue), NeededValue(neededValue), Rewards(std::move(rewards)), Requirements(requirements),
          ShowPanelFinger(showPanelFinger.value_or(false)), GachaTicketsCount(gachaTicketsCount.value_or(0)) {}

    float CurrentValue;
    float NeededValue;
    std::vector<QuestReward> Rewards;
    // Not owned: copies of the data share this order.
    CollectableOrder* Requirements;
    bool ShowPanelFinger;
    int GachaTicketsCount;
};

} // namespace game
