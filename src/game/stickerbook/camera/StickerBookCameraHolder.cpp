#include "game/stickerbook/camera/StickerBookCameraHolder.h"

#include "engine/base/Time.h"
#include "engine/motion/ClipPlayer.h"

namespace game {

void StickerBookCameraHolder::PlayAnimationCompletedPicture() const {
    Animation->Play(AnimationCompletedPictureName);
}

// The target is a sibling, so panning, which moves their parent, is not slowed.
void StickerBookCameraHolder::Update() {
    Node().SetLocalPosition(Lerp(Node().LocalPosition(), CameraHolder->LocalPosition(), 4 * Time::Delta()));
    Node().SetLocalRotation(
        glm::normalize(Lerp(Node().LocalRotation(), CameraHolder->LocalRotation(), 3 * Time::Delta())));
}

} // namespace game
