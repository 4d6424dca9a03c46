/*
 * Switches an icon between its plain look and a silhouette with a question mark, and lays out both
 * together with a tick and a label.
 */
#include "game/board/cards/LevelCardImage.h"

#include "game/common/kit/Kit.h"

namespace game {

void LevelCardImage::SetActiveChapterVisual(bool active) const {
    // The whole Look is replaced, so a Saturation set on the image earlier is lost.
    Image->Looks = active
                       ? Look{.Fill = true, .Outline = true, .MainColor = Theme::Ink, .OutlineWidth = Look::DieCutWidth}
                       : Look{};
    QuestionMarkImage->SetActive(active);
    // The tick goes in both cases. A caller that wants it must turn it on after this call.
    CompleteImage->SetActive(false);
}

void LayOut(LevelCardImage& icon, Ui ui) {
    using namespace kit;
    constexpr float Size = 140;
    ui.Become(Stack(Icon(icon.Image, Size).Stretch(),
                    Heading("?", Theme::TitleText).Stretch().Hidden().Bind(icon.QuestionMarkImage),
                    Picture("ui/round-green")
                        .Size(56)
                        .At(Anchor::TopRight, {-16, -22})
                        .With(Picture("ui/tick").Stretch({12, 9, 12, 15}))
                        .Hidden()
                        .Bind(icon.CompleteImage),
                    Heading(icon.Text, Theme::SmallText).Size(160, 40).At(Anchor::Bottom, {0, -8}))
                  .Size(Size));
}

} // namespace game
