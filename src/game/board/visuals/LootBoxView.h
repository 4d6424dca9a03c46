#pragma once

#include <array>

#include "game/board/visuals/BaseStickerVisual.h"

namespace game {

/// A loot box: step 0 is locked and 1 is ready. It is never dragged.
class LootBoxView final : public BaseStickerVisual {
public:
    int CountStickerSprites() const override { return 1; }
    void SetVisual(int index) override;
    void PlayMergeFeedback() override { SpriteScaleBounce(); }
    void SetDragging(bool) override {}
    void SetDraggingVisualType() override {}

    std::array<Ref<SpriteRenderer>, 2> SpriteRenderers;
};

} // namespace game
