#pragma once

#include "game/core/screens/BaseGameState.h"

namespace game {

/// The board as the scene-map event uses it: only that event's stickers, and its own energy.
class SceneEventState final : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void OnStateEnter() override;
    void OnStateExit() override;
    std::string_view StateName() const override { return "EventMergeGame"; }
    bool AllowDrag() const override { return true; }
    std::vector<Ref<Sticker>> GetStateStickers() const override;
};

} // namespace game
