/*
 * Shows a sticker's step by clamping it into a list and letting the subclass put up that entry,
 * either by swapping one renderer's sprite or by toggling child nodes.
 */
#include "game/board/visuals/ListStickerVisuals.h"

#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/common/Haptic.h"

namespace game {

void ListStickerVisual::SetVisual(int index) {
    BaseStickerVisual::SetVisual(index);
    // An empty list is left alone, because clamp needs an upper bound of at least 0. With three
    // entries, step 5 shows entry 2.
    if (Length() > 0)
        ShowEntry(std::clamp(index, 0, Length() - 1));
}

void ListStickerVisual::PlayMergeFeedback() {
    SpriteScaleBounce();
    Haptic::LightTenderImpact();
}

void SpritesStickerVisual::ShowEntry(int entry) {
    MainRenderer->Renderer().SetSprite(LevelSprites[entry]);
    SetShadowSprite(LevelSprites[entry]);
}

void SpritesStickerVisual::SetDragging(bool isDragging) {
    MainRenderer->Renderer().SetColor(GhostTint(isDragging));
    BaseStickerVisual::SetDragging(isDragging);
}

void SceneNodesStickerVisual::ShowEntry(int entry) {
    for (const Ref<SceneNode>& node : LevelSceneNodes)
        node->SetActive(node == LevelSceneNodes[entry]);
}

void SceneNodesStickerVisual::SetDragging(bool isDragging) {
    for (const Ref<SpriteRenderer>& renderer : SpriteRenderers)
        renderer->SetColor(GhostTint(isDragging));
}

void SceneNodesStickerVisual::Relink(const Twins& twins) {
    BaseStickerVisual::Relink(twins);
    // A copied visual holds the references of its source, so each one is exchanged for its twin.
    for (Ref<SceneNode>& node : LevelSceneNodes)
        twins.Relink(node);
    for (Ref<SpriteRenderer>& renderer : SpriteRenderers)
        twins.Relink(renderer);
}

} // namespace game
