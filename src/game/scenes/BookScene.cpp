/*
 * Registers the two sticker books with Game as named builders, so that each can be built when
 * needed.
 */
#include "game/scenes/GameScene.h"
#include "game/stickerbook/book/StickerBookContainer.h"

namespace game {

void BuildStickerBooks(GameScene& scene) {
    scene.Game.StickerBookContainerReference = {"StickerBook", StickerBookContainer::Build};
    scene.Game.StickerEventContainerReference = {"StickerEventBook", StickerEventContainer::Build};
}

} // namespace game
