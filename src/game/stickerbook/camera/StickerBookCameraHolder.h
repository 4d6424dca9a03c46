#pragma once

#include "game/common/UiForward.h"

namespace game {

/// Carries the book's camera softly after a target, which the finishing clip swings.
class StickerBookCameraHolder final : public Component {
public:
    static constexpr const char* AnimationCompletedPictureName = "StickerBookPictureFinal";

    void PlayAnimationCompletedPicture() const;
    void Update() override;

    Ref<ClipPlayer> Animation;
    Ref<SceneNode> CameraHolder;
};

} // namespace game
