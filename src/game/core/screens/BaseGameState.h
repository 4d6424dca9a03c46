#pragma once

#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/core/screens/StateMachine.h"

namespace game {

class CoreContainer;
class GameManager;
class GameStateMachine;
class Sticker;
class StickerBookContainerBase;
class UIHolder;

/// A screen of the game scene. It decides what is shown while it is current, and reports how long the player stayed.
class BaseGameState : public BaseState<GameManager> {
public:
    BaseGameState(CoreContainer& core, GameManager& context, GameStateMachine& stateMachine)
        : BaseState(context), Core(core), Machine(stateMachine) {}

    void OnStateEnter() override { EnterLocation(); }
    void OnStateExit() override { ExitLocation(); }

    /// Its name in analytics.
    virtual std::string_view StateName() const = 0;
    virtual bool AllowDrag() const { return false; }
    /// Whether the quest panel folds itself away here.
    virtual bool MinimizeQuests() const { return false; }
    virtual std::vector<Ref<Sticker>> GetStateStickers() const { return {}; }
    virtual Ref<StickerBookContainerBase> GetStickerBookContainerBase() const { return nullptr; }

    void EnterLocation() { _enterTime = DateTime::UtcNow(); }
    void ExitLocation() const;

protected:
    UIHolder& Hud() const;

    CoreContainer& Core;
    GameStateMachine& Machine;

private:
    DateTime _enterTime;
};

} // namespace game
