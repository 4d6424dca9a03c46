/*
 * Declares the menu screen, which keeps one flag between entry and exit to restore the top header.
 */
#pragma once

#include "game/core/screens/BaseGameState.h"

namespace game {

/// The level menu.
class MenuState final : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void OnStateEnter() override;
    void OnStateExit() override;
    std::string_view StateName() const override { return "Menu"; }

private:
    bool _topPanelState = true;
};

} // namespace game
