/*
 * Handles something held back from the board: whether it may go there, how it looks meanwhile, and
 * its spawning. Release checks nothing itself, so CanRelease has to be asked first. A regular
 * sticker depends on its level for both its look and its release; other kinds rely on the
 * factory's templates.
 */
#include "game/board/items/HeldContent.h"

#include "engine/physics/Collider.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/ItemTypeHelper.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/visuals/BaseStickerVisual.h"
#include "game/board/visuals/StickerPrefab.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {
namespace {

/// Empty unless the level is being played and has such a sticker.
Ref<LevelSceneParametres> LevelOf(const StickerId& id, const CoreContainer& core) {
    const Ref<LevelSceneParametres> level = core.GameManager->LevelsProvider->FindParameters(id.Id);
    // The index is bounded here because ShowUnder uses it to pick the art: with 5 unique stickers,
    // 0 to 4 pass.
    return level && id.StickerIndex >= 0 && id.StickerIndex < level->UniqueStickersOnLevelCount ? level : nullptr;
}

} // namespace

HeldContent HeldContent::Of(ItemType type, int step) {
    return {type, {.StickerType = ItemTypeHelper::ToStickerType(type), .StickerSpriteIndex = step}};
}

bool HeldContent::IsItem() const {
    return ItemTypeHelper::IsLootBox(Type) || ItemTypeHelper::IsColorSphere(Type);
}

bool HeldContent::CanRelease(const CoreContainer& core) const {
    if (IsItem())
        return true;
    // Release hands over only the identity of a sticker, so one that disagrees with Type would
    // spawn another kind than the one shown.
    if (Id.StickerIndex < 0 || Id.StickerSpriteIndex < 0 || Id.StickerType != ItemTypeHelper::ToStickerType(Type))
        return false;
    if (Type != ItemType::RegularSticker)
        return static_cast<bool>(core.GameManager->Factory->GetPrefab(Type));
    const Ref<LevelSceneParametres> level = LevelOf(Id, core);
    // Steps count from 0: with 4 current steps, 0 to 3 can be released.
    return level && !level->CompletedStickers().Contains(Id.StickerIndex) &&
           Id.StickerSpriteIndex < level->GetCurrentStickerSteps(Id.StickerIndex);
}

void HeldContent::ShowUnder(SceneNode& parent, CoreContainer& core) const {
    // The old look goes first, so a missing template leaves the parent empty.
    parent.DestroyChildren();
    Template<BaseStickerVisual> view = core.GameManager->Factory->GetPrefab(Type);
    // Without its level, a regular sticker falls back on the factory's view, if there is one.
    const Ref<LevelSceneParametres> level = Type == ItemType::RegularSticker ? LevelOf(Id, core) : nullptr;
    if (level) {
        const LevelSticker& art = level->Level->StickerVisuals[Id.StickerIndex];
        view = RegularStickerPrefab(art.Colored, art.Line).Visual;
    }
    if (!view)
        return;
    BaseStickerVisual& visual = view.Instantiate(parent);
    visual.Collider2D->SetEnabled(false);
    visual.Init(core);
    if (level)
        visual.SetStepsCount(level->GetCurrentStickerSteps(Id.StickerIndex));
    visual.SetVisual(IsItem() ? 0 : Id.StickerSpriteIndex);
}

void HeldContent::Release(const CoreContainer& core, const PositionProperties& position) const {
    ItemManager& items = *core.GameManager->ItemManager;
    if (IsItem())
        items.SpawnItem({.Type = Type, .Position = position});
    else
        items.SpawnStickerOnPosition(Id, position);
}

} // namespace game
