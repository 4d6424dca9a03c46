/*
 * Hangs a reward on a rope behind glass, and on Unlock puts it on the board and removes the
 * holder. SpawnLockedSticker builds one in a fixed order: place the node, then Init for the
 * identity, then LinkView, which needs that identity to show the content.
 */
#include "game/board/ropes/LockedSticker.h"

#include "engine/render/SpriteRenderer.h"
#include "game/board/effects/ParticlesHolder.h"
#include "game/board/geometry/PositionHelper.h"
#include "game/board/items/ItemFactory.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

void LockedSticker::Init(CoreContainer& core, const LockedId& id) {
    _coreContainer = core;
    _id = id;
    FieldObject->Init(core);
}

void LockedSticker::LinkView() const {
    const StickerType type = _id.StickerId.StickerType;
    // Items are shown whatever they are, but of the stickers only the hard, energy and regular
    // ones; for the rest nothing is put under the view node.
    if (Content().IsItem() || type == StickerType::Hard || type == StickerType::Energy || type == StickerType::Regular)
        Content().ShowUnder(*_viewParrent, *_coreContainer);
}

PositionProperties LockedSticker::ParentPosition() const {
    // The place comes from the view node and the rotation from the field object, so a released
    // reward appears where it was seen hanging.
    return {_viewParrent->Position().x, _viewParrent->Position().y, Position().ZRotation};
}

Rect LockedSticker::Glass() const {
    return _glass->Bounds();
}

void LockedSticker::Unlock() const {
    // The reward and the particles both take their place from the view node, so the object is
    // destroyed last.
    _coreContainer->GameManager->LockedStickerManager->RewardLocked(*this);
    _coreContainer->ParticlesHolder->EmitParticleByType(ParticleType::RopeLockedGlassExplosion,
                                                        _viewParrent->Position(), _viewParrent->Rotation());
    FieldObject->DestroyFieldObject();
}

void LockStickersManager::Init(CoreContainer& core) {
    _coreContainer = core;
}

LockedSticker& LockStickersManager::SpawnLockedSticker(ItemType itemType, std::optional<PositionProperties> position,
                                                       int step, std::optional<StickerId> stickerId) const {
    const GameManager& game = *_coreContainer->GameManager;
    LockedSticker& locked = *game.Factory->CreateFieldObject(ItemType::LockedStickerRope)->LogicAs<LockedSticker>();
    locked.Node().SetPosition(position ? PositionPropertiesHelpers::ToVector3(*position)
                                       : game.PositionHelper->GetNonOverlappingSpawnPosition());
    // A given sticker identity wins over the one derived from type and step, so step has no effect
    // on the result then.
    locked.Init(*_coreContainer, {itemType, stickerId.value_or(HeldContent::Of(itemType, step).Id)});
    locked.LinkView();
    return locked;
}

} // namespace game
