/*
 * Declares the board screen, which allows dragging, asks for minimized quests and hands out the
 * field's stickers.
 */
#pragma once

#include "game/core/screens/BaseGameState.h"

namespace game {

/// The merge board.
class GameState final : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void OnStateEnter() override;
    void OnStateExit() override;
    std::string_view StateName() const override { return "MergeGame"; }
    bool AllowDrag() const override { return true; }
    bool MinimizeQuests() const override { return true; }
    std::vector<Ref<Sticker>> GetStateStickers() const override;
};

} // namespace game
