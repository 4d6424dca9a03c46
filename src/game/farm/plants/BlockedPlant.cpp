/*
 * Shows the coming plant's sprite on one renderer and tints the others, leaving the sprite's own
 * colour alone.
 */
#include "game/farm/plants/BlockedPlant.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void BlockedPlant::Setup(Sprite sprite) {
    CultureSprite->SetSprite(std::move(sprite));
}

void BlockedPlant::SetColor(Color color) {
    for (const Ref<SpriteRenderer>& sprite : OtherSprites)
        if (sprite)
            sprite->SetColor(color);
}

} // namespace game
