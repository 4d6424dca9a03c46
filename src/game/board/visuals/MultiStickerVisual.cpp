/*
 * Looks up the sprite and material of a step, hands them to the shadow and the main renderer, and
 * then refits the collider.
 */
#include "game/board/visuals/MultiStickerVisual.h"

#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/board/visuals/StickerPrefab.h"
#include "game/common/Haptic.h"

namespace game {

float MultiStickerVisual::CurrentVisualScale() const {
    return MainRenderer->Node().LocalScale().x;
}

void MultiStickerVisual::SetVisual(int index) {
    BaseStickerVisual::SetVisual(index);
    if (Levels.empty())
        return;
    // The unsigned comparison turns a step of -1 into a huge number, so it shows the last entry
    // too.
    const LevelData& level = Levels[std::min<std::size_t>(index, Levels.size() - 1)];
    SetVisualByType(level.VisualType, level.Sprite);
    _lastSdfSpritePair = level.SDFSprite;
    // Comes last because the fit reads the sprite that the renderer holds by then.
    FitCollider(*this);
}

void MultiStickerVisual::SetVisualByType(RegularStickerVisualType type, const Sprite& sprite) {
    SetShadowSprite(sprite);
    MainRenderer->ShowSpriteAs(type, sprite);
}

void MultiStickerVisual::PlayMergeFeedback() {
    SpriteScaleBounce();
    Haptic::LightTenderImpact();
}

void MultiStickerVisual::SetDragging(bool isDragging) {
    MainRenderer->ChangeColorSpriteRenderer(GhostTint(isDragging));
    BaseStickerVisual::SetDragging(isDragging);
}

} // namespace game
