#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "game/common/UiForward.h"

namespace game {

class SliderWithTextProgressBar;

/// The look that the entries of both tabs share: a framed picture beside a name and a state.
struct LevelPlate {
    void Show(std::string_view name, bool locked, bool completed) const;
    void ShowProgress(int merged, int total) const;
    /// An empty sprite takes the frame away. Plates lean in turn to the left and to the right, as in a scrapbook.
    void ShowPicture(const Sprite& picture, Vec2 size, int position) const;

    Ref<engine::Button> Button;
    Ref<Image> ButtonImage;
    Ref<Image> HeaderImage;
    Ref<Label> NameText;
    Ref<RectTransform> Frame;
    Ref<Image> FinalImage;
    Ref<SliderWithTextProgressBar> ProgressBar;
    Ref<SceneNode> LockText;
    Ref<SceneNode> CheckMark;
    Ref<ClipPlayer> ShowAnimation;
    /// The two halves, for what an entry adds of its own.
    Ref<SceneNode> PictureSide;
    Ref<SceneNode> TextSide;
};

void LayOut(LevelPlate& plate, Ui ui);

} // namespace game
