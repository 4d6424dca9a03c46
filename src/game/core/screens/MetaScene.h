/*
 * Declares the farm screen, which gives out stickers as the board does but, unlike it, does not
 * override AllowDrag.
 */
#pragma once

#include "game/core/screens/BaseGameState.h"

namespace game {

/// The farm.
class MetaScene final : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void OnStateEnter() override;
    void OnStateExit() override;
    std::string_view StateName() const override { return "Farm"; }
    std::vector<Ref<Sticker>> GetStateStickers() const override;
};

} // namespace game
