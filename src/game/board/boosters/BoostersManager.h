#pragma once

#include "game/board/boosters/MergeBoosterController.h"
#include "game/board/boosters/PowerBoosterController.h"
#include "game/board/boosters/TimeSkipBoosterController.h"

namespace game {

/// Holds the board's three boosters.
class BoostersManager final : public Component {
public:
    void Init(CoreContainer& core);
    /// Empty for a type that is no booster.
    Ref<IBoosterController> GetBoosterController(ItemResourceType type) const;
    /// One of those that are unlocked, or None.
    ItemResourceType GetRandomAvailableBoosterType() const;

    Ref<game::PowerBoosterController> PowerBoosterController;
    Ref<game::MergeBoosterController> MergeBoosterController;
    Ref<game::TimeSkipBoosterController> TimeSkipBoosterController;

private:
    std::array<Ref<IBoosterController>, 3> All() const {
        return {PowerBoosterController, MergeBoosterController, TimeSkipBoosterController};
    }
};

} // namespace game
