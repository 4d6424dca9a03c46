#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "game/board/items/ItemIds.h"
#include "game/core/save/PositionProperties.h"

namespace game {

class Bubble;
struct BubbleConfigData;
class CoreContainer;
class Sticker;

/// Decides when a bubble may appear, makes and restores bubbles, and pays out those that are unlocked.
class BubbleManager final : public Component {
public:
    void Init(CoreContainer& core);

    /// A copy of a sticker that has just merged, if its rule, chance and the cooldown allow one; else empty.
    Ref<Bubble> SpawnBubbleRegularSticker(const StickerId& mergedStickerId, int step);
    /// A dropped item; empty when there is no rule for it.
    Ref<Bubble> SpawnBubble(ItemType itemType, int step);
    void RewardBubble(const Bubble& bubble) const;
    /// Bursts, unpaid, those that hold a level sticker at whatever step.
    void RemoveAllBubbles(const Sticker& sticker) const;

    Template<Bubble> DefaultBubble;
    /// For level stickers.
    Template<Bubble> BigBubble;
    bool EnableChances = true;

private:
    const BubbleConfigData* RuleFor(ItemType type, int step) const;
    Bubble& InstantiateBubble(const BubbleId& id, const BubbleConfigData& rule,
                              const PositionProperties& position) const;

    Ref<CoreContainer> _coreContainer;
    /// The game time at which each rule's cooldown ends.
    std::map<const BubbleConfigData*, double> _lastBubbleTimers;
};

} // namespace game
