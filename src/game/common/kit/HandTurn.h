#pragma once

#include <cstdint>
#include <span>

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace game {

/// Gives the pointing hands turns, so that a player is never shown two at once: of the hands that are out, only the one
/// whose turn it is can be seen, and the rest wait, invisible, where their features put them. A hand in an open window
/// comes first, since the window lies over all else; an idle hint comes last, since it only suggests; among equals the
/// hand that came out first keeps the turn until it goes. A hand whose fingertip a window covers waits too, since the
/// window takes the touch that it asks for.
class HandTurn final : public Component {
public:
    /// It only suggests something to do, and gives way to any other hand.
    bool IsIdleHint = false;

    /// Whether it is the one seen now; a hand that is not out has none.
    bool HasTurn() const;
    /// The hands that are out, seen or waiting, in the order they came out.
    static std::span<const Ref<HandTurn>> Out();
    /// Whether a face that is not its own, as a window's, lies over its fingertip now. It hit-tests the whole
    /// interface, so the hand itself looks only every few frames.
    bool IsCovered() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<HandTurn>(*this); }

private:
    int Rank() const;
    /// A hand inside another's turn goes with it.
    bool IsInsideAnother() const;

    std::uint64_t _outSince = 0;
    bool _covered = false;
    bool _justOut = false;
};

} // namespace game
