/*
 * Keeps a colored and a white sprite and selects between them by step. SetStepsCount has to come
 * before SetVisual, since the count decides which step is the last and so shown in color. OnCreate
 * fetches the configured looks that the earlier steps use.
 */
#pragma once

#include "game/board/visuals/BaseStickerVisual.h"
#include "game/board/visuals/RegularStickerVisualType.h"

namespace game {

struct StickerStateVisualConfig;

/// A level's sticker: one artwork, in another material at each step and in colour at the last.
class RegularStickerVisual final : public BaseStickerVisual {
public:
    RegularStickerVisual(Sprite colored, Sprite white)
        : SdfSpriteColored(std::move(colored)), WhiteSprite(std::move(white)) {}

    int CountStickerSprites() const override { return _countStickerSprites; }
    void SetStepsCount(int count) override { _countStickerSprites = count; }
    Sprite GetLastSDFSpritePair() const override { return SdfSpriteColored; }
    float CurrentVisualScale() const override;

    void SetVisual(int index) override;
    void SetVisualByType(RegularStickerVisualType type);
    RegularStickerVisualType GetStickerVisualTypeByIndex(int index) const;

    void PlayMergeFeedback() override { SpriteScaleBounce(); }
    void SetDragging(bool isDragging) override;
    void SetDraggingVisualType() override { LiftMainRenderer(); }

    using BaseStickerVisual::SetBookStickerVisual;
    void SetBookStickerVisual(int indexVisual) override;
    void SetBookCompletedVisual(bool isOutline) override;
    void SetHintVisual(bool state) override;

    void OnCreate() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RegularStickerVisual>(*this); }

    Sprite SdfSpriteColored;
    /// The line art.
    Sprite WhiteSprite;

private:
    // While this is 0, no step from 0 up is the last one, so each goes through the table of looks.
    int _countStickerSprites = 0;
    // Points into the core's config and is not owned. Clones copy the pointer.
    const StickerStateVisualConfig* _stickerStateVisualConfig = nullptr;
};

} // namespace game
