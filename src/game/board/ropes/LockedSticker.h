#pragma once

#include "game/board/items/FieldObject.h"
#include "game/board/items/HeldContent.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace game {

/// A reward that hangs on a rope behind glass. It is neither registered nor saved: its rope makes it anew.
class LockedSticker final : public Component, public ILogic {
public:
    void Init(CoreContainer& core, const LockedId& id);
    void LinkView() const;
    /// Breaks the glass and puts the reward on the board.
    void Unlock() const;

    const LockedId& Id() const { return _id; }
    ItemType ContentType() const { return _id.ContentType; }
    HeldContent Content() const { return {_id.ContentType, _id.StickerId}; }
    PositionProperties Position() const { return FieldObject->GetPositionProperties(); }
    /// Where the reward is seen.
    PositionProperties ParentPosition() const;
    /// The world rectangle round its glass, which hangs below its node.
    Rect Glass() const;
    game::CollectableInitiatorId CollectableInitiatorId() const override { return {}; }

    Ref<game::FieldObject> FieldObject;

private:
    friend void LayOut(LockedSticker& locked);

    Ref<SceneNode> _viewParrent;
    Ref<SpriteRenderer> _glass;
    Ref<CoreContainer> _coreContainer;
    LockedId _id;
};

/// Makes the rewards that hang on ropes, and pays them.
class LockStickersManager final : public Component {
public:
    void Init(CoreContainer& core);
    /// Without an identity, the reward is one of no level at that step.
    LockedSticker& SpawnLockedSticker(ItemType itemType, std::optional<PositionProperties> position, int step,
                                      std::optional<StickerId> stickerId = {}) const;
    void RewardLocked(const LockedSticker& locked) const {
        locked.Content().Release(*_coreContainer, locked.ParentPosition());
    }

private:
    Ref<CoreContainer> _coreContainer;
};

} // namespace game
