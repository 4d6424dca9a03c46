/*
 * Activates the renderer of step 0 or 1 and hides the other; a different step switches neither.
 */
#include "game/board/visuals/LootBoxView.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void LootBoxView::SetVisual(int index) {
    BaseStickerVisual::SetVisual(index);
    if (index != 0 && index != 1)
        return;
    SpriteRenderers[index]->Node().SetActive(true);
    SpriteRenderers[1 - index]->Node().SetActive(false);
    SetShadowSprite(SpriteRenderers[index]->GetSprite());
}

} // namespace game
