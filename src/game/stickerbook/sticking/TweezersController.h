/*
 * Declares tweezers that are built once on a node, then shown for a sticker and hidden again.
 */
#pragma once

#include "game/common/UiForward.h"

namespace game {

/// The tweezers that hold a carried sticker.
class TweezersController final : public Component {
public:
    static constexpr const char* AnimationShowName = "ShowTweezers";
    static constexpr const char* AnimationHideName = "HideTweezers";

    static TweezersController& Build(SceneNode& node, int sortingOrder);

    void ShowTweezers(SceneNode& stickerTransform);
    void HideTweezers();
    void LateUpdate() override;

private:
    Ref<ClipPlayer> _animation;
    // Set from show to hide; while empty, nothing is followed and hiding does nothing.
    Ref<SceneNode> _stickerTransform;
};

} // namespace game
