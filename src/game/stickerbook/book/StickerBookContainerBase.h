#pragma once

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"
#include "game/stickerbook/book/BookStateType.h"

namespace game {

class CoreContainer;
class LevelSceneParametres;

// TODO(stickerbook): the book itself.
class StickerBookContainerBase : public Component {
public:
    void Init(CoreContainer&) {}
    void OpenStickerBook(BookStateType, Ref<LevelSceneParametres>) {}
    void Exit() {}
    bool IsBlockMoveCamera() const { return false; }
    void CloseStickerBook() { Node().SetActive(false); }
};

} // namespace game
