/*
 * Builds tweezers that swing and fade in over a carried node, copy its position in `LateUpdate`,
 * and fade out when let go. The node is inactive except between a show and the end of the hiding
 * clip.
 */
#include "game/stickerbook/sticking/TweezersController.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

TweezersController& TweezersController::Build(SceneNode& node, int sortingOrder) {
    auto& tweezers = node.SetActive(false).Add<TweezersController>();
    auto& art = node.AddChild("Art").Add<SpriteRenderer>(Sprite::Named("book/tweezers"), sortingOrder);
    tweezers._animation = node.Add<ClipPlayer>();
    tweezers._animation->Add(AnimationShowName, 0.2f)
        .Fade(art, {{0, 0}, {0.2f, 1}})
        .Angle(art, {{0, 50}, {0.2f, 25, Ease::OutBack}});
    tweezers._animation->Add(AnimationHideName, 0.2f).Fade(art, {{0, 1}, {0.2f, 0}}).Angle(art, {{0, 25}, {0.2f, 50}});
    return tweezers;
}

void TweezersController::ShowTweezers(SceneNode& stickerTransform) {
    _stickerTransform = stickerTransform;
    Node().SetActive(true);
    _animation->Play(AnimationShowName);
}

// Clearing the target first makes a repeated call do nothing, and leaves the tweezers where they
// are while they fade.
void TweezersController::HideTweezers() {
    if (std::exchange(_stickerTransform, nullptr).IsSet())
        _animation->Play(AnimationHideName, {*this, [this] { Node().SetActive(false); }});
}

void TweezersController::LateUpdate() {
    if (_stickerTransform)
        Node().SetPosition(_stickerTransform->Position());
}

} // namespace game
