#pragma once

#include "game/board/boosters/BoosterController.h"

namespace game {

class WaitActivityWrap;

/// While it runs, which is for a time on the device's clock, cards do not reload.
class TimeSkipBoosterController final : public IBoosterController {
public:
    TimeSkipBoosterController() : IBoosterController("TimeSkipBooster", game::ItemResourceType::TimeSkipBooster) {}

    void Init(CoreContainer& core) override;
    std::string GetTextBoostButton() const override;

private:
    void UpdateState() override;
    bool IsTimerRunning() const;

    Owned<WaitActivityWrap> _timer;
};

} // namespace game
