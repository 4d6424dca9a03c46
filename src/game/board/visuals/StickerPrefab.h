#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/board/items/StickerId.h"

namespace game {

class BaseStickerVisual;

/// Makes baked sticker art about 1.8 world units across.
inline constexpr float BoardArtScale = 0.33f;

/// The template of a level's sticker, with what can be known of it without making one.
struct StickerPrefab {
    Template<BaseStickerVisual> Visual;
    Sprite SdfSpriteColored;
    Sprite WhiteSprite;
    float CurrentVisualScale = BoardArtScale;

    explicit operator bool() const { return static_cast<bool>(Visual); }
};

/// A RegularStickerVisual as it lies on the board, where slim drawings are made a little longer than round ones.
StickerPrefab RegularStickerPrefab(Sprite colored, Sprite line, StickerId id = {});

/// For templates: gives a visual its main renderer, its shadow and a collider round the sprite.
void DressVisual(BaseStickerVisual& visual, const Sprite& sprite, float scale);
/// Shapes that collider to the sprite that is shown now.
void FitCollider(BaseStickerVisual& visual);

} // namespace game
