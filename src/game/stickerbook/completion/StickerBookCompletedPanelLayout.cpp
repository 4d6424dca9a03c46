/*
 * Builds the completion panel's widgets in code and binds them to the panel's fields, so the panel
 * can drive them later. The title sits at the top, and the reward row, the buttons and the
 * progress strip are placed up from the bottom edge. The strip starts hidden.
 */
#include "game/collections/album/ProgressPoint.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/stickerbook/completion/StickerBookCompletedPanel.h"

namespace game {

using namespace kit;

void LayOut(StickerBookCompletedPanel& panel, Ui ui) {
    Element title = Picture("ui/button-yellow")
                        .Size(820, 150)
                        .At(Anchor::Top, {0, -300})
                        .Add<Entrance>()
                        .With(Heading(panel._textLevelComplete, Theme::TitleText + 8, Theme::Yellow.Lip)
                                  .Stretch({Theme::Gap, 0, Theme::Gap, Theme::Lip}));
    // Both "Continue" buttons register in CloseButtons but are bound to separate fields, so the
    // panel can address them apart while they close it alike.
    Element buttons = Row(VideoButton(panel._videoRewardButton, panel._videoText).Add<Entrance>(),
                          PlainButton(panel.CloseButtons, "Continue").Bind(panel._tapToContinueText),
                          PlainButton(panel.CloseButtons, "Continue").Bind(panel._greenContinueButton));
    constexpr int Points = 5;
    constexpr float PointSpacing = 150;
    Element points = Row().Gap(PointSpacing).Bind(panel._progressPointsParent);
    for (int i = 0; i < Points; ++i)
        points.With(Part<ProgressPoint>(panel._progressPoints));
    // Handed to the panel so that it works with the same distance as the row. Five points have
    // four gaps, which take 600 of the strip's 900 units.
    panel._pointsSpacing = PointSpacing;
    Element strip = Stack(ProgressBar(panel._progressSlider).Size(900, Theme::BarHeight), points)
                        .Size(900, 220)
                        .At(Anchor::Bottom, {0, 640})
                        .Bind(panel._progressPanel)
                        .Hidden();
    ui.Become(Stack(title, strip, Row().Height(Theme::CellSize).At(Anchor::Bottom, {0, 380}).Bind(panel._rewardParent),
                    buttons.At(Anchor::Bottom, {0, 160}))
                  .Stretch()
                  .Add<SafeArea>());
}

} // namespace game
