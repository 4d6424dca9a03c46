#pragma once

#include "engine/scene/SceneNode.h"
#include "game/board/items/ItemIds.h"
#include "game/core/save/PositionProperties.h"

namespace game {

class CoreContainer;

/// What a bubble or a rope holds until it is set free.
struct HeldContent {
    /// Something of no level, at a step.
    static HeldContent Of(ItemType type, int step);

    /// Loot boxes and colour spheres, which have no use for the identity.
    bool IsItem() const;
    /// False when the board would not take it, as for a sticker that is complete or whose level has gone.
    bool CanRelease(const CoreContainer& core) const;
    /// Makes its look, which touches nothing, the only child of `parent`. There is none when its art is unknown.
    void ShowUnder(SceneNode& parent, CoreContainer& core) const;
    void Release(const CoreContainer& core, const PositionProperties& position) const;

    ItemType Type = ItemType::None;
    StickerId Id;
};

} // namespace game
