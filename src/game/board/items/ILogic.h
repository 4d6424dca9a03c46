#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "game/board/items/SerializedStickerId.h"
#include "game/core/resources/CollectableInitiatorId.h"

// What the logic of a board object can be asked. The logic is a component, which owns whatever of these it implements.
namespace game {

class CoreContainer;

/// Every board object's logic.
class ILogic {
public:
    virtual ~ILogic() = default;
    /// The cause to name when the object pays or costs something.
    virtual game::CollectableInitiatorId CollectableInitiatorId() const = 0;
};

/// Logic that the factory sets up as soon as it is made.
class ISetupableLogic {
public:
    virtual ~ISetupableLogic() = default;
    virtual void SetupFromFactory(CoreContainer& core, int visualIndex, std::optional<SerializedStickerId> id) = 0;
};

/// Reacts to a tap.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void OnClick() = 0;
};

/// Reacts to a hard hit, given how far the object moved in the last frame.
class IBounceFeedback {
public:
    virtual ~IBounceFeedback() = default;
    virtual void PlayBounceFeedback(float deltaPositionMagnitude) = 0;
};

/// Reacts to the stone-breaking wave of a merge at `position`.
class IBreakStoneInteraction {
public:
    virtual ~IBreakStoneInteraction() = default;
    virtual void BreakStoneInteraction(Vec3 position) = 0;
};

/// Reacts to a merge anywhere on the board.
class IMergeInteraction {
public:
    virtual ~IMergeInteraction() = default;
    virtual void OnMerge(Vec3 position) = 0;
};

} // namespace game
