#pragma once

#include "engine/base/Random.h"
#include "engine/render/Look.h"
#include "game/board/levels/Level.h"
#include "game/common/UiForward.h"

namespace engine {
class SpriteMask;
}

namespace game {

class RegularStickerVisual;
class StickerBookContainerBase;

/// The number on an empty slot.
class StickerIndexPanel final : public Component {
public:
    void SetIndex(int index, Vec3 position, std::optional<float> fontSize);
};

/// A slot of the picture: the place of one sticker, empty or finished. A finished one stays so.
class StickerPicture final : public Component {
public:
    /// A sticker's visual as it lies in a picture, at its parent's origin.
    static RegularStickerVisual& CreateVisual(SceneNode& parent, const LevelSticker& art);

    /// On a level that fills with colour as it is stuck, `generator` picks the shape of this slot's patch.
    void Init(CoreContainer& core, StickerBookContainerBase& book, const LevelSticker& art, Random generator,
              bool isChapterLevel);

    const LevelSticker& Art() const { return _art; }
    RegularStickerVisual& StickerVisual() const { return *_stickerVisual; }

    void SetStartVisual() const;
    /// The raised look or the plain one, as the configuration has it.
    void SetFinishedVisual();
    void SetCompletedVisual(bool isOutline);
    void SetCompletedVisual(const Look& newMaterial);
    void SetHintVisual(bool state) const;
    void PlayCompletedFeedback() const;
    void StickingAnimation(bool state) { IsStickingAnimation = state; }
    void AddStickerIndexPanel(StickerIndexPanel& panel) { IndexPanel = panel; }

    int Index = 0;
    bool IsCompleted = false;
    /// While the label is rolling onto it.
    bool IsStickingAnimation = false;
    Ref<StickerIndexPanel> IndexPanel;

private:
    void AddMask(Random generator);
    void Complete();

    LevelSticker _art;
    Ref<StickerBookContainerBase> _stickerBookContainer;
    Ref<RegularStickerVisual> _stickerVisual;
    Ref<SceneNode> _mask;
};

} // namespace game
